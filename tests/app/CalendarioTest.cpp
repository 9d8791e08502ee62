// The date picker and its table of callers.
#include <QCalendarWidget>

#include "app/TfrmCalendario.h"
#include "common/Clock.h"
#include "support/AppTest.h"

namespace {

// Fixes the clock at 5 March 2027, 09:30, so "today" is known. openWithTag writes the caller tag
// into lblMemory before activating the dialog.
class CalendarioTest : public AppTest {
protected:
  CalendarioTest() { Clock::setForTests([] { return QDateTime(QDate(2027, 3, 5), QTime(9, 30)); }); }
  void openWithTag(TfrmCalendario &dialog, const QString &tag) {
    dialog.lblMemory->setText(tag);
    drive::activate(&dialog);
  }
};

// Checks the captions, the preselected date of today, and that the tag label stays hidden.
TEST_F(CalendarioTest, OpensOnToday) {
  TfrmCalendario dialog;
  openWithTag(dialog, "ddt_data");
  EXPECT_EQ(dialog.windowTitle(), " Importazione data");
  EXPECT_EQ(dialog.lblCampo001->text(), "Importare una data:");
  EXPECT_EQ(dialog.btnImportaData->text(), "Importa");
  EXPECT_EQ(dialog.btnAnnulla->text(), "Annulla");
  EXPECT_EQ(dialog.calAppuntamenti->selectedDate(), QDate(2027, 3, 5));
  EXPECT_FALSE(dialog.lblMemory->isVisible());
}

// Checks both order and size: seven entries, each tag naming its form and its date field.
TEST_F(CalendarioTest, EachCallerTagNamesItsFormAndDateField) {
  struct Entry {
    QString tag, form, control;
  };
  const std::vector<Entry> expected = {
      {"preventivi_data", "frmPreventivi", "txtData"},
      {"ddt_data", "frmDDT", "txtData"},
      {"fatturexml_data", "frmFattureXML", "txtData"},
      {"fatturexml_dataddt", "frmFattureXML", "txtDataDDT"},
      {"ricevutepne_data", "frmRicevutePne", "txtData"},
      {"depositopne_datasca", "frmDepositoPne", "txtDataSca"},
      {"dataddt_pb", "frmDDTBrevi", "txtData"},
  };
  ASSERT_EQ(DestinazioniData().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const DestinazioneData &entry = DestinazioniData()[i];
    EXPECT_EQ(entry.tag, expected[i].tag);
    EXPECT_EQ(entry.form, expected[i].form);
    EXPECT_EQ(entry.control, expected[i].control);
  }
}

// Importa closes the dialog for every tag in the table and shows no message.
TEST_F(CalendarioTest, ImportaWithAKnownTagCloses) {
  for (const DestinazioneData &entry : DestinazioniData()) {
    SCOPED_TRACE(entry.tag);
    TfrmCalendario dialog;
    openWithTag(dialog, entry.tag);
    drive::click(dialog.btnImportaData);
    EXPECT_FALSE(dialog.isVisible());
  }
  EXPECT_TRUE(messages.shown.empty());
}

// Tags are compared as they are: blanks and letter case count.
TEST_F(CalendarioTest, ImportaWithAnUnknownTagDoesNothingUntilAnnulla) {
  // The empty tag, padded tags, changed case and prefixes are all unknown. Importa is pressed
  // twice to show that a repeated press still leaves the dialog open; only Annulla closes it.
  for (const QString tag : {"", "ddt_data ", " ddt_data", "Fatturexml_data", "DDT_DATA", "fatturexml", "ddt"}) {
    SCOPED_TRACE(tag.toStdString());
    TfrmCalendario dialog;
    openWithTag(dialog, tag);
    drive::click(dialog.btnImportaData);
    drive::click(dialog.btnImportaData);
    EXPECT_TRUE(dialog.isVisible());
    drive::click(dialog.btnAnnulla);
    EXPECT_FALSE(dialog.isVisible());
  }
  EXPECT_TRUE(messages.shown.empty());
}

// ScegliData opens the picker modally as a child of the caller, with the tag in lblMemory and
// today selected. modal.script records these while the dialog is shown.
TEST_F(CalendarioTest, CallersOpenItWithTheirTag) {
  Form caller;
  QString tagSeen;
  QDate dateSeen;
  modal.script<TfrmCalendario>([&](TfrmCalendario &dialog) {
    EXPECT_EQ(dialog.parentWidget(), &caller);
    tagSeen = dialog.lblMemory->text();
    dateSeen = dialog.calAppuntamenti->selectedDate();
  });
  ScegliData(&caller, "fatturexml_dataddt");
  EXPECT_EQ(modal.shownClasses, std::vector<QString>{"TfrmCalendario"});
  EXPECT_EQ(tagSeen, "fatturexml_dataddt");
  EXPECT_EQ(dateSeen, QDate(2027, 3, 5));
}

}  // namespace
