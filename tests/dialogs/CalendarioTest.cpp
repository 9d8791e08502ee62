// The date picker and its table of callers.
#include <QCalendarWidget>
#include <QTableView>

#include "common/Clock.h"
#include "common/Dates.h"
#include "app/Forms.h"
#include "dialogs/TfrmCalendario.h"
#include "einvoice/TfrmFattureXML.h"
#include "salesdocs/TfrmDDT.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "salesdocs/TfrmPreventivi.h"
#include "support/AppTest.h"
#include "tyres/TfrmDepositoPne.h"
#include "tyres/TfrmRicevutePne.h"

namespace {

class CalendarioTest : public AppTest {
protected:
  CalendarioTest() { Clock::setForTests([] { return QDateTime(QDate(2027, 3, 5), QTime(9, 30)); }); }
  void openWithTag(TfrmCalendario &dialog, const QString &tag) {
    dialog.lblMemory->setText(tag);
    drive::activate(&dialog);
  }
  // Keys a person goes on typing once the picker is open reach the calendar's own
  // keyboard date entry, which Enter completes.
  static void digitaNelCalendario(TfrmCalendario &dialog, const QString &keys) {
    QWidget *giorni = dialog.calAppuntamenti->findChild<QTableView *>();
    giorni->setFocus();
    drive::type(giorni, keys);
    drive::press(giorni, Qt::Key_Return);
  }
  // Empty, or a real date of 1900 to 2099 as "dd/mm/yyyy".
  static bool dataAmmessa(const QString &text) {
    if (text.isEmpty()) return true;
    const std::optional<QDate> date = ParseDate(text);
    return text.size() == 10 && date && date->year() >= 1900 && date->year() <= 2099;
  }
};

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

// The picker reaches a caller's date field by its name in the caller's window: the name
// must lead to the very field the caller shows as its date, not to another of that name.
TEST_F(CalendarioTest, EachCallerTagReachesTheDateFieldItsFormShows) {
  const std::vector<std::pair<const char *, Edit *>> campi = {
      {"preventivi_data", forms().frmPreventivi->campo("txtData")},
      {"ddt_data", forms().frmDDT->campo("txtData")},
      {"fatturexml_data", forms().frmFattureXML->txtData},
      {"fatturexml_dataddt", forms().frmFattureXML->txtDataDDT},
      {"ricevutepne_data", forms().frmRicevutePne->txtData},
      {"depositopne_datasca", forms().frmDepositoPne->txtDataSca},
      {"dataddt_pb", forms().frmDDTBrevi->txtData},
  };
  ASSERT_EQ(DestinazioniData().size(), campi.size());
  for (size_t i = 0; i < campi.size(); ++i) {
    SCOPED_TRACE(campi[i].first);
    EXPECT_STREQ(DestinazioniData()[i].tag, campi[i].first);
    ASSERT_NE(campi[i].second, nullptr);
    EXPECT_EQ(DestinazioniData()[i].campo(), campi[i].second);
  }
}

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

// Whatever is typed into the calendar, it holds only dates of 1900 to 2099, and
// "Importa" writes nothing but such a date into any of the seven callers' fields.
TEST_F(CalendarioTest, KeysTypedIntoTheCalendarNeverImportADateOutOfRange) {
  const char *const typed[] = {"5/04/2027", "15042027", "31/12/9999", "00/00/0000", "1/1/1", "99999999"};
  for (const DestinazioneData &entry : DestinazioniData()) {
    for (const char *keys : typed) {
      SCOPED_TRACE(std::string(entry.tag) + " " + keys);
      Edit *campo = entry.campo();
      campo->setText(QString());
      QDate held;
      modal.script<TfrmCalendario>([&](TfrmCalendario &dialog) {
        digitaNelCalendario(dialog, QString::fromLatin1(keys));
        held = dialog.calAppuntamenti->selectedDate();
        drive::click(dialog.btnImportaData);
      });
      ScegliData(campo->window(), QString::fromLatin1(entry.tag));
      EXPECT_TRUE(held.isValid());
      EXPECT_GE(held, QDate(1900, 1, 1));
      EXPECT_LE(held, QDate(2099, 12, 31));
      EXPECT_TRUE(dataAmmessa(campo->text())) << campo->text().toStdString();
    }
  }
}

// The tyre deposit's next-work date typed as a date: the first key opens the picker, the
// rest reach the calendar; the field gets a date of the range or stays empty.
TEST_F(CalendarioTest, ADateTypedIntoThePickerFieldImportsNoAbsurdDate) {
  TfrmDepositoPne &deposito = *forms().frmDepositoPne;
  drive::activate(&deposito);
  deposito.txtDataSca->setText(QString());
  modal.script<TfrmCalendario>([&](TfrmCalendario &dialog) {
    digitaNelCalendario(dialog, "5/04/2027");
    drive::click(dialog.btnImportaData);
  });
  drive::focus(deposito.txtDataSca);
  drive::type(deposito.txtDataSca, "1");
  EXPECT_EQ(modal.shownClasses, std::vector<QString>{"TfrmCalendario"});
  EXPECT_TRUE(dataAmmessa(deposito.txtDataSca->text())) << deposito.txtDataSca->text().toStdString();
}

// A selected date outside the range that reaches "Importa" anyway is not written.
TEST_F(CalendarioTest, ImportaWritesNoDateOutsideTheRange) {
  Edit *campo = forms().frmDepositoPne->txtDataSca;
  campo->setText("01/02/2025");
  TfrmCalendario dialog;
  openWithTag(dialog, "depositopne_datasca");
  dialog.calAppuntamenti->setDateRange(QDate(-4714, 11, 25), QDate(9999, 12, 31));
  for (const QDate &date : {QDate(-4714, 11, 25), QDate(1899, 12, 31), QDate(2100, 1, 1)}) {
    dialog.calAppuntamenti->setSelectedDate(date);
    drive::click(dialog.btnImportaData);
    EXPECT_EQ(campo->text(), "01/02/2025");
    EXPECT_TRUE(dialog.isVisible());
  }
  dialog.calAppuntamenti->setSelectedDate(QDate(2099, 12, 31));
  drive::click(dialog.btnImportaData);
  EXPECT_EQ(campo->text(), "31/12/2099");
}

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
