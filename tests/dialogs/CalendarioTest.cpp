// The date picker and its table of callers.
#include <QCalendarWidget>
#include <QTableView>
#include <QTest>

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
  // The first day cell of the shown page that reads `day` (for a day up to 20, the shown
  // month's), clicked as a person clicks it.
  static void clickDay(TfrmCalendario &dialog, int day) {
    auto *giorni = dialog.calAppuntamenti->findChild<QTableView *>();
    const QAbstractItemModel *model = giorni->model();
    for (int row = 0; row < model->rowCount(); ++row) {
      for (int column = 0; column < model->columnCount(); ++column) {
        const QModelIndex cell = model->index(row, column);
        if (cell.data().toString() != QString::number(day)) continue;
        QTest::mouseClick(giorni->viewport(), Qt::LeftButton, {}, giorni->visualRect(cell).center());
        return;
      }
    }
    ADD_FAILURE() << "no day " << day << " on the shown page";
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
  EXPECT_FALSE(dialog.lblDigitata->isVisible());  // nothing typed
}

TEST_F(CalendarioTest, EachCallerTagNamesItsFormAndDateField) {
  struct Entry {
    QString tag, form, control;
  };
  const std::vector<Entry> expected = {
      // The rows of each application, in the order of the applications.
      {"ricevutepne_data", "frmRicevutePne", "txtData"},
      {"depositopne_datasca", "frmDepositoPne", "txtDataSca"},
      {"preventivi_data", "frmPreventivi", "txtData"},
      {"ddt_data", "frmDDT", "txtData"},
      {"dataddt_pb", "frmDDTBrevi", "txtData"},
      {"fatturexml_data", "frmFattureXML", "txtData"},
      {"fatturexml_dataddt", "frmFattureXML", "txtDataDDT"},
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
      {"ricevutepne_data", forms().frmRicevutePne->txtData},
      {"depositopne_datasca", forms().frmDepositoPne->txtDataSca},
      {"preventivi_data", forms().frmPreventivi->campo("txtData")},
      {"ddt_data", forms().frmDDT->campo("txtData")},
      {"dataddt_pb", forms().frmDDTBrevi->txtData},
      {"fatturexml_data", forms().frmFattureXML->txtData},
      {"fatturexml_dataddt", forms().frmFattureXML->txtDataDDT},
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

const QString kDataNonValida = QString::fromUtf8(
    "Attenzione: la data digitata non è valida.\n\r\n\r"
    "Digitare giorno, mese e anno (gg/mm/aaaa) di una data dal 01/01/1900 al 31/12/2099, "
    "oppure scegliere un giorno sul calendario.");

// A date typed into any of the seven callers' fields: the first key opens the picker,
// the others are typed into it, then "Importa" or Enter. A whole valid date of the range
// is selected on the calendar and written exactly; any other text leaves the calendar
// on today, writes nothing, keeps the picker open and says why.
TEST_F(CalendarioTest, ATypedDateIsWrittenExactlyOrNothingIsWritten) {
  struct Caso {
    const char *keys;
    const char *written;  // null: not a whole valid date of the range
  };
  const Caso casi[] = {
      {"15/04/2027", "15/04/2027"}, {"1/5/2027", "01/05/2027"}, {"01/05/2027", "01/05/2027"},
      {"1/1/1900", "01/01/1900"},   {"31/12/2099", "31/12/2099"}, {"31/02/2027", nullptr},
      {"15/04", nullptr},           {"99/99/9999", nullptr},      {"31/12/1899", nullptr},
      {"1/1/2100", nullptr},        {"15042027", nullptr},        {"1/1/1", nullptr},
      {"00/00/0000", nullptr},      {" 1/5/2027", nullptr},       {"a", nullptr},
  };
  enum class Conferma { Importa, Invio };
  for (const DestinazioneData &entry : DestinazioniData()) {
    for (const Caso &caso : casi) {
      for (const Conferma conferma : {Conferma::Importa, Conferma::Invio}) {
        SCOPED_TRACE(std::string(entry.tag) + " " + caso.keys + (conferma == Conferma::Invio ? " Enter" : " Importa"));
        const QString keys = QString::fromLatin1(caso.keys);
        Edit *campo = entry.campo();
        campo->setText("01/02/2025");
        messages.shown.clear();
        QDate selected;
        QString shown;
        bool openAfter = false;
        modal.script<TfrmCalendario>([&](TfrmCalendario &dialog) {
          drive::type(drive::keyboardTarget(&dialog), keys.mid(1));
          selected = dialog.calAppuntamenti->selectedDate();
          shown = dialog.lblDigitata->isVisible() ? dialog.lblDigitata->text() : QString();
          if (conferma == Conferma::Importa)
            drive::click(dialog.btnImportaData);
          else
            drive::press(drive::keyboardTarget(&dialog), Qt::Key_Return);
          openAfter = dialog.isVisible();
        });
        drive::focus(campo);
        drive::type(campo, keys.left(1));
        ASSERT_EQ(modal.shownClasses.size(), 1u);
        modal.shownClasses.clear();
        EXPECT_EQ(shown, keys);
        if (caso.written) {
          EXPECT_EQ(campo->text(), QString::fromLatin1(caso.written));
          EXPECT_EQ(selected, ParseDate(QString::fromLatin1(caso.written)));
          EXPECT_FALSE(openAfter);
          EXPECT_TRUE(messages.shown.empty());
        } else {
          EXPECT_EQ(campo->text(), "01/02/2025");
          EXPECT_EQ(selected, QDate(2027, 3, 5));
          EXPECT_TRUE(openAfter);
          ASSERT_EQ(messages.shown.size(), 1u);
          EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
          EXPECT_EQ(messages.shown[0].text, kDataNonValida);
        }
      }
    }
  }
}

// A click on a day replaces whatever was typed, a click on the day already selected
// too: "Importa" writes the clicked day.
TEST_F(CalendarioTest, AClickOnADayReplacesTheTypedText) {
  struct Caso {
    const char *keys;
    int day;
    const char *written;
  };
  const Caso casi[] = {
      {"15/04", 20, "20/03/2027"}, {"15/04/2027", 20, "20/04/2027"}, {"99/99/9999", 20, "20/03/2027"},
      {"15/04", 5, "05/03/2027"}};
  Edit *campo = forms().frmRicevutePne->txtData;
  for (const Caso &caso : casi) {
    SCOPED_TRACE(std::string(caso.keys) + " " + std::to_string(caso.day));
    const QString keys = QString::fromLatin1(caso.keys);
    campo->setText(QString());
    bool shownAfterClick = true;
    modal.script<TfrmCalendario>([&](TfrmCalendario &dialog) {
      drive::type(drive::keyboardTarget(&dialog), keys.mid(1));
      clickDay(dialog, caso.day);
      shownAfterClick = dialog.lblDigitata->isVisible();
      drive::click(dialog.btnImportaData);
    });
    drive::focus(campo);
    drive::type(campo, keys.left(1));
    EXPECT_FALSE(shownAfterClick);
    EXPECT_EQ(campo->text(), QString::fromLatin1(caso.written));
  }
  EXPECT_TRUE(messages.shown.empty());
}

// Backspace takes back the last typed key. With every key taken back nothing typed is
// left, and "Importa" writes the calendar's date.
TEST_F(CalendarioTest, BackspaceTakesBackTheLastTypedKey) {
  Edit *campo = forms().frmDepositoPne->txtDataSca;
  const auto digitata = [](TfrmCalendario &dialog) {
    return dialog.lblDigitata->isVisible() ? dialog.lblDigitata->text() : QString();
  };
  campo->setText(QString());
  modal.script<TfrmCalendario>([&](TfrmCalendario &dialog) {
    QWidget *tastiera = drive::keyboardTarget(&dialog);
    drive::type(tastiera, "/5/20277");
    drive::click(dialog.btnImportaData);
    EXPECT_TRUE(dialog.isVisible());
    drive::press(drive::keyboardTarget(&dialog), Qt::Key_Backspace);
    EXPECT_EQ(digitata(dialog), "1/5/2027");
    EXPECT_EQ(dialog.calAppuntamenti->selectedDate(), QDate(2027, 5, 1));
    drive::click(dialog.btnImportaData);
  });
  drive::focus(campo);
  drive::type(campo, "1");
  EXPECT_EQ(campo->text(), "01/05/2027");
  EXPECT_EQ(shownTexts(), std::vector<QString>{kDataNonValida});

  modal.script<TfrmCalendario>([&](TfrmCalendario &dialog) {
    QWidget *tastiera = drive::keyboardTarget(&dialog);
    drive::type(tastiera, "5/04");
    for (int i = 0; i < 5; ++i) drive::press(tastiera, Qt::Key_Backspace);
    EXPECT_EQ(digitata(dialog), "");
    drive::click(dialog.btnImportaData);
  });
  drive::type(campo, "1");
  EXPECT_EQ(campo->text(), "05/03/2027");
  EXPECT_EQ(messages.shown.size(), 1u);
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
