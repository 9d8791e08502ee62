// The due and overdue lists, their row, the card a double-click loads, the cards they
// cannot read, and the find dialog. Today is 10/03/2025.
#include <QDir>

#include "TyresFixtures.h"
#include "engines/CallerTags.h"
#include "schedule/Scadenze.h"
#include "tyres/ListePneumatici.h"

namespace {

class ListePneumaticiTest : public DepositoTest {
protected:
  // What a list dialog of the editor shows when opened by its command: its rows, and
  // the texts of the boxes shown while it opened.
  template <class Dialog>
  QStringList righe(PictureButton *command) {
    QStringList rows;
    modal.script<Dialog>([&](Dialog &dialog) {
      rows = dialog.lstRecords->rowTexts();
      EXPECT_TRUE(dialog.lblTrovate->isHidden());  // no count line
    });
    drive::click(command);
    return rows;
  }
  static QStringList targhe(const QStringList &rows) {
    QStringList plates;
    for (const QString &row : rows) plates << row.mid(98, 10).trimmed();
    return plates;
  }
};

// (date, notice, done) against 10/03/2025: listed as due, as overdue, and whether a
// value the list needed could not be read (the notice in the due list only).
TEST(Interventi, DueAndOverdueAgainstToday) {
  const struct {
    const char *data, *preavviso, *effettuata;
    bool inScadenza, scaduto, preavvisoIlleggibile, dataIlleggibile;
  } cases[] = {
      {"10/03/2025", "0", "No", true, false, false, false},   // due today, not overdue yet
      {"09/03/2025", "0", "No", true, true, false, false},    // yesterday: both
      {"20/03/2025", "10", "No", true, false, false, false},  // ten days ahead, ten days' notice
      {"20/03/2025", "9", "No", false, false, false, false},  // nine days' notice: not yet
      {"01/01/2024", "0", "\x53\xC3\xAC", false, false, false, false},  // done ("Sì")
      {"01/01/2024", "0", "", false, false, false, false},     // an empty flag counts as done
      {"01/01/2024", "0", "no", false, false, false, false},   // only "No" exactly is pending
      {"10/03/2025", "x", "No", true, false, true, false},     // a notice that is no number counts 0
      {"10/03/2025", "", "No", true, false, true, false},
      {"31/02/2025", "3", "No", false, false, false, true},    // no such date
      {"", "3", "No", false, false, false, true},
      {"31/02/2025", "x", "\x53\xC3\xAC", false, false, false, false},  // done: never looked at
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.data) + " " + c.preavviso + " " + c.effettuata);
    TPneumaticoDeposito scheda;
    scheda.ScriviCampo(P::DataSca, c.data);
    scheda.ScriviCampo(P::Preavviso, c.preavviso);
    scheda.ScriviCampo(P::Effettuata, QString::fromUtf8(c.effettuata));
    const RowDecision dovuto = Interventi::InScadenza(scheda, kOggi);
    const RowDecision scaduto = Interventi::Scaduto(scheda, kOggi);
    EXPECT_EQ(dovuto.choice == RowChoice::List, c.inScadenza);
    EXPECT_EQ(scaduto.choice == RowChoice::List, c.scaduto);
    EXPECT_EQ(dovuto.notANumber, c.preavvisoIlleggibile || c.dataIlleggibile);
    EXPECT_EQ(scaduto.notANumber, c.dataIlleggibile);
  }
}

TEST_F(ListePneumaticiTest, TheRowPutsTheDateAtCharacter143) {
  schede({Intervento("09/03/2025", "0",
                     {{P::Marca, "Bridgestone Blizzak"}, {P::Modello, "LM005 DriveGuard"},
                      {P::Proprietario, QString(25, 'R')}, {P::MarcaVeicolo, "Fiat Tipo"},
                      {P::Targa, "AB123CD"}, {P::TipoInt, "Cambio stagionale"}})});
  const QStringList rows = righe<TfrmScadenzePne>(f.cmdScadenze);
  ASSERT_EQ(rows.size(), 1);
  const QString expected = QString("Bridgestone Blizzak LM005") + "  -  " + QString(25, 'R') + "  Mezzo: " +
                           QString("Fiat Tipo").leftJustified(25) + "  Targa: " + "AB123CD   " + "  " +
                           QString("Cambio stagionale").leftJustified(24) + "  Scad. 09/03/2025";
  EXPECT_EQ(rows[0], expected);
  EXPECT_EQ(rows[0].indexOf("09/03/2025"), 142);
  EXPECT_EQ(rows[0], CostruisciRigo(RigaDeposito(), [&](int field) {
              return scheda(1).LeggiCampo(PneumaticoFields::Campo(field));
            }));
}

TEST_F(ListePneumaticiTest, EachListShowsItsPendingJobsSorted) {
  schede({
      Intervento("20/03/2025", "10", {{P::Marca, "Pirelli"}, {P::Targa, "DUE10"}}),
      Intervento("09/03/2025", "0", {{P::Marca, "michelin"}, {P::Targa, "IERI"}}),
      Intervento("10/03/2025", "0", {{P::Marca, "Goodyear"}, {P::Targa, "OGGI"}}),
      Intervento("20/03/2025", "9", {{P::Marca, "Nokian"}, {P::Targa, "NOVE"}}),
      Intervento("01/01/2024", "0", {{P::Marca, "Avon"}, {P::Targa, "FATTA"}, {P::Effettuata, SiNo(true)}}),
      Intervento("01/01/2024", "0", {{P::Marca, "Barum"}, {P::Targa, "VUOTA"}, {P::Effettuata, ""}}),
  });
  EXPECT_EQ(targhe(righe<TfrmScadenzePne>(f.cmdScadenze)), (QStringList{"OGGI", "IERI", "DUE10"}));
  EXPECT_EQ(targhe(righe<TfrmScadutiPne>(f.cmdScadute)), QStringList{"IERI"});
  EXPECT_TRUE(messages.shown.empty());
}

// A card whose date cannot be read is left out and the list goes on; a notice that is no
// number counts as 0. Afterwards the user is told how many cards were affected.
TEST_F(ListePneumaticiTest, UnreadableCardsAreToldAndTheListGoesOn) {
  schede({
      Intervento("31/02/2025", "0", {{P::Targa, "ROTTA"}}),
      Intervento("10/03/2025", "x", {{P::Targa, "ICS"}}),
      Intervento("01/03/2025", "0", {{P::Targa, "DOPO"}}),
  });
  EXPECT_EQ(targhe(righe<TfrmScadenzePne>(f.cmdScadenze)), (QStringList{"DOPO", "ICS"}));  // sorted
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(messages.shown[0].text, Scadenze::AvvisoSchedeIlleggibili(2));

  messages.shown.clear();
  EXPECT_EQ(targhe(righe<TfrmScadutiPne>(f.cmdScadute)), QStringList{"DOPO"});
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, Scadenze::AvvisoSchedeIlleggibili(1));
}

TEST_F(ListePneumaticiTest, AnUnreadableArchiveGivesTheArchiveMessageAndNoRows) {
  ASSERT_TRUE(QDir().mkdir(archivio()));  // a folder where the archive should be
  EXPECT_TRUE(righe<TfrmScadenzePne>(f.cmdScadenze).isEmpty());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, ArchiveFailureMessage);
}

// Equal rows: the clicked card is loaded, with its position, and the list closes.
TEST_F(ListePneumaticiTest, EqualRowsLoadTheClickedCard) {
  schede({Completa({{P::DataSca, "01/03/2025"}, {P::Note, "prima"}}),
          Completa({{P::DataSca, "01/03/2025"}, {P::Note, "seconda"}, {P::Deposito, "Montato"}})});
  for (int row : {0, 1}) {
    modal.script<TfrmScadutiPne>([row](TfrmScadutiPne &dialog) {
      ASSERT_EQ(dialog.lstRecords->count(), 2);
      EXPECT_EQ(dialog.lstRecords->text(0), dialog.lstRecords->text(1));
      dialog.lstRecords->setCurrentRow(row);
      dialog.lstRecordsDblClick();
      EXPECT_FALSE(dialog.isVisible());
    });
    drive::click(f.cmdScadute);
    EXPECT_EQ(f.txtNote->text(), row == 0 ? "prima" : "seconda");
    EXPECT_EQ(f.lblPosizione->text(), QString::number(row + 1));
    EXPECT_EQ(f.chkDeposito->isChecked(), row == 0);
  }
}

TEST_F(ListePneumaticiTest, FindMatchesAnyCaseAndLoadsUnderItsTag) {
  schede({Completa({{P::Marca, "Abcd"}, {P::Targa, "UNO"}}), Completa({{P::Marca, "XABCX"}, {P::Targa, "DUE"}}),
          Completa({{P::Marca, "Pirelli"}, {P::Targa, "TRE"}, {P::Effettuata, SiNo(true)}})});
  QStringList rows;
  QString counter;
  modal.script<TfrmTrovaPneumatici>([&](TfrmTrovaPneumatici &dialog) {
    EXPECT_EQ(dialog.windowTitle(), " Trova pneumatici in archivio");
    EXPECT_EQ(dialog.lblMemory->text(), "depositopne");
    dialog.filterField("txtMarca")->setText("abc");
    dialog.btnCercaClick();
    rows = dialog.lstRecords->rowTexts();
    counter = dialog.lblTrovate->text();
    dialog.lstRecords->setCurrentRow(1);
    dialog.lstRecordsDblClick();
  });
  drive::click(f.cmdTrova);
  EXPECT_EQ(targhe(rows), (QStringList{"UNO", "DUE"}));
  EXPECT_EQ(counter, "Il presente riepilogo contiene 2 schede.");
  EXPECT_EQ(f.txtTarga->text(), "DUE");
  EXPECT_EQ(f.lblPosizione->text(), "2");

  // All filters empty: every card, done or not.
  modal.script<TfrmTrovaPneumatici>([&](TfrmTrovaPneumatici &dialog) {
    dialog.btnCercaClick();
    counter = dialog.lblTrovate->text();
  });
  drive::click(f.cmdTrova);
  EXPECT_EQ(counter, "Il presente riepilogo contiene 3 schede.");

  // Another tag loads nothing.
  f.AzzeraScheda();
  modal.script<TfrmTrovaPneumatici>([](TfrmTrovaPneumatici &dialog) {
    dialog.btnCercaClick();
    dialog.lstRecords->setCurrentRow(0);
    dialog.lstRecordsDblClick();
  });
  OpenWithTag<TfrmTrovaPneumatici>(&f, "DepositoPne");
  EXPECT_EQ(f.txtTarga->text(), "");
  EXPECT_EQ(f.lblPosizione->text(), "");
}

}  // namespace
