// The row of a work sheet, the find dialog and the list of vehicles not yet returned:
// which sheets they list, in which order, and the sheet a double-click loads.
#include "LavoroFixtures.h"
#include "support/ReportDoubles.h"
#include "support/Tabulazione.h"
#include "worksheets/ListeLavoro.h"
#include "worksheets/RigaLavoro.h"

namespace {

// A sheet with its number and the given fields.
TSchedaLavoro Foglio(const char *numero, std::initializer_list<std::pair<L::Campo, const char *>> campi = {}) {
  TSchedaLavoro scheda = Scheda<TSchedaLavoro>(campi);
  scheda.ScriviCampo(L::NumScheda, QString::fromUtf8(numero));
  return scheda;
}

QString Riga(const TSchedaLavoro &scheda) {
  const ArchiveType archive = ArchiveType::Of<TSchedaLavoro>(QString());
  return CostruisciRigo(RigaLavoro(), archive.reader(scheda));
}

// The sheet numbers of rows "Scheda n. 12 del ...".
QStringList Numeri(const QStringList &rows) {
  QStringList numeri;
  for (const QString &row : rows) numeri << row.mid(10).section(' ', 0, 0);
  return numeri;
}

TEST(RigaLavoro, TheRowOfASheetIsOneLineOfFixedColumns) {
  const TSchedaLavoro esempio =
      Foglio("12", {{L::Data, "05/03/2020"}, {L::Cliente, "Dudor Ezazi"}, {L::Recapito, "333 1234567"},
                    {L::Marca, "Fiat Panda"}, {L::Targa, "AB123CD"}, {L::TotFattura, "150,00"}});
  const QString row = Riga(esempio);
  EXPECT_EQ(row, QString::fromUtf8("Scheda n. 12 del 05/03/2020         Dudor Ezazi                   Tel. 333 "
                                   "1234567     Fiat Panda                Targa: AB123CD       Tot. € 150,00"));
  EXPECT_EQ(row.size(), 147);

  // Values are trimmed and cut to their columns; the total is whole, however long.
  const TSchedaLavoro lunga = Foglio(" 7 ", {{L::Data, " 01/01/2020 "},
                                            {L::Cliente, "Abcdefghijklmnopqrstuvwxyz0123456789"},
                                            {L::TotFattura, "1234567,89"}});
  const QString cut = Riga(lunga);
  EXPECT_EQ(cut.mid(10, 26), "7 del 01/01/2020          ");
  EXPECT_EQ(cut.mid(36, 28), "Abcdefghijklmnopqrstuvwxyz01");
  EXPECT_TRUE(cut.endsWith(QString::fromUtf8("  Tot. € 1234567,89")));
  EXPECT_EQ(cut.size(), 141 + 10);
  // No number, no date: the joining text stays.
  EXPECT_TRUE(Riga(TSchedaLavoro()).startsWith("Scheda n.  del " + QString(19, ' ') + "  "));
}

class ListeLavoroTest : public LavoroTest {
protected:
  void scrivi(const std::vector<TSchedaLavoro> &schede) { Accoda(archivio().toUtf8().constData(), schede); }
  // Runs the find dialog from the editor with these filters, then plays `poi`.
  QStringList trova(std::initializer_list<std::pair<const char *, const char *>> filtri,
                    std::function<void(TfrmTrovaLavoro &)> poi = {}) {
    QStringList rows;
    modal.script<TfrmTrovaLavoro>([&](TfrmTrovaLavoro &dialog) {
      EXPECT_EQ(dialog.lblMemory->text(), "lavoro");
      for (const auto &[name, text] : filtri) dialog.filterField(name)->setText(QString::fromUtf8(text));
      drive::click(dialog.btnCerca);
      rows = dialog.lstRecords->rowTexts();
      if (poi) poi(dialog);
    });
    drive::click(f.cmdTrova);
    return rows;
  }
  // The rows of the list of vehicles not yet returned, opened from the editor.
  QStringList riconsegnare(std::function<void(TfrmDaRiconsegnare &)> poi = {}) {
    QStringList rows;
    modal.script<TfrmDaRiconsegnare>([&](TfrmDaRiconsegnare &dialog) {
      rows = dialog.lstRecords->rowTexts();
      if (poi) poi(dialog);
    });
    drive::click(f.cmdRiconsegnati);
    return rows;
  }
};

TEST_F(ListeLavoroTest, FindListsTheSheetsHoldingEveryFilterInTextOrder) {
  scrivi({Foglio("312"), Foglio("12", {{L::Cliente, "Rossi Mario"}}), Foglio("21"), Foglio("120"),
          Foglio("112", {{L::Cliente, "Bianchi"}}), Foglio("13")});
  QString counter;
  bool listPage = false;
  EXPECT_EQ(Numeri(trova({{"txtNumScheda", "12"}},
                         [&](TfrmTrovaLavoro &dialog) {
                           counter = dialog.lblTrovate->text();
                           listPage = dialog.panContainer->isVisible() && !dialog.panAvvio->isVisible();
                         })),
            (QStringList{"112", "12", "120", "312"}));
  EXPECT_EQ(counter, "Il presente elenco contiene 4 schede.");
  EXPECT_TRUE(listPage);

  // Both filters must be found; a blank filter is not one.
  EXPECT_EQ(Numeri(trova({{"txtNumScheda", "12"}, {"txtCliente", "ROSSI"}})), QStringList{"12"});
  EXPECT_EQ(Numeri(trova({{"txtNumScheda", "12"}, {"txtCliente", "Verdi"}})), QStringList{});
  EXPECT_EQ(Numeri(trova({{"txtNumScheda", "12"}, {"txtCliente", " "}, {"txtTarga", "  "}})).size(), 4);
  // No filter: every sheet, sheet 120 before 13 and 21.
  EXPECT_EQ(Numeri(trova({})), (QStringList{"112", "12", "120", "13", "21", "312"}));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ListeLavoroTest, SheetTenStandsBeforeSheetNine) {
  scrivi({Foglio("9"), Foglio("10")});
  EXPECT_EQ(Numeri(trova({})), (QStringList{"10", "9"}));
}

// The archive is the one the editor names (trimmed) when the dialog is created.
TEST_F(ListeLavoroTest, FindReadsTheYearTheEditorHasOpen) {
  scrivi({Foglio("1")});
  const QString altro = programFile("2019.lav");
  Accoda(altro.toUtf8().constData(), std::vector<TSchedaLavoro>{Foglio("77")});
  f.lblFile->setText("  " + altro + " ");
  EXPECT_EQ(Numeri(trova({})), QStringList{"77"});
}

// Two sheets with the same row: the clicked one is loaded with its position, whichever
// the filters listed, and the detail panel stays hidden.
TEST_F(ListeLavoroTest, DoubleClickLoadsTheClickedSheetAndItsPosition) {
  scrivi({Foglio("5", {{L::Marca, "Fiat"}, {L::Lavori, "primo"}, {L::Riconsegnato, "No"}}),
          Foglio("5", {{L::Marca, "Fiat"}, {L::Lavori, "secondo"}, {L::Garanzia, "Sì"}}),
          Foglio("6", {{L::Marca, "Opel"}})});
  for (int clicked : {1, 2}) {
    SCOPED_TRACE(clicked);
    f.AzzeraScheda();
    f.btnDettagliClick();
    bool closed = false;
    trova({{"txtMarca", "fiat"}}, [&](TfrmTrovaLavoro &dialog) {
      ASSERT_EQ(dialog.lstRecords->count(), 2);
      DoubleClick(dialog.lstRecords, RowOf(dialog.lstRecords, clicked));
      closed = !dialog.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(f.txtLavori->text(), clicked == 1 ? "primo" : "secondo");
    EXPECT_EQ(f.chkGaranzia->isChecked(), clicked == 2);
    EXPECT_EQ(f.lblPosizione->text(), QString::number(clicked));
    EXPECT_FALSE(f.panDettagli->isVisible());
  }
}

TEST_F(ListeLavoroTest, AnotherCallerTagOrNoRowLoadsNothing) {
  scrivi({Foglio("5", {{L::Marca, "Fiat"}})});
  modal.script<TfrmTrovaLavoro>([](TfrmTrovaLavoro &dialog) {
    drive::click(dialog.btnCerca);
    DoubleClick(dialog.lstRecords, 0);
  });
  OpenWithTag<TfrmTrovaLavoro>(&f, "x");
  EXPECT_EQ(f.txtMarca->text(), "");
  EXPECT_EQ(f.lblPosizione->text(), "");

  // A double-click below the rows, none selected: the dialog closes, nothing loaded.
  modal.script<TfrmTrovaLavoro>([](TfrmTrovaLavoro &dialog) {
    drive::click(dialog.btnCerca);
    DoubleClick(dialog.lstRecords, -1);
  });
  drive::click(f.cmdTrova);
  EXPECT_EQ(f.txtMarca->text(), "");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ListeLavoroTest, AnUnreadableArchiveKeepsTheFilterPage) {
  QDir(folder.path()).mkdir("2020.lav");
  bool filterPage = false;
  trova({}, [&](TfrmTrovaLavoro &dialog) { filterPage = dialog.panAvvio->isVisible(); });
  EXPECT_TRUE(filterPage);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kErroreArchivio});
}

TEST_F(ListeLavoroTest, QuickFindAndPrintout) {
  scrivi({Foglio("1", {{L::Cliente, "Rossi"}}), Foglio("2", {{L::Cliente, "Bianchi"}}),
          Foglio("3", {{L::Cliente, "Rossini"}})});
  ScriptedPrintUi printing;
  std::vector<int> selected;
  trova({}, [&](TfrmTrovaLavoro &dialog) {
    drive::type(dialog.txtTrova, "ROSS");
    for (int i = 0; i < 3; ++i) {
      drive::click(dialog.btnTrova);
      selected.push_back(dialog.lstRecords->selectedRow());
    }
    drive::click(dialog.btnStampa);
  });
  EXPECT_EQ(selected, (std::vector<int>{0, 2, 0}));
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  const report::PreparedPage &page = printing.printDialogs[0].pages.at(0);
  EXPECT_EQ(page.find("txtTitolo")->text(), "Riepilogo Schede di Lavoro emesse");
  EXPECT_EQ(Numeri(page.find("txtRiepilogo")->lines), (QStringList{"1", "2", "3"}));
}

// --- vehicles not yet returned ------------------------------------------------------------

TEST_F(ListeLavoroTest, PendingListsTheSheetsMarkedNoInArchiveOrder) {
  scrivi({Foglio("9", {{L::Riconsegnato, " No "}}), Foglio("8", {{L::Riconsegnato, "no"}}),
          Foglio("10", {{L::Riconsegnato, "No"}}), Foglio("7", {{L::Riconsegnato, "Sì"}}),
          Foglio("6"), Foglio("2", {{L::Riconsegnato, "No"}})});
  bool counted = true;
  QString caption;
  const QStringList rows = riconsegnare([&](TfrmDaRiconsegnare &dialog) {
    counted = dialog.lblTrovate->isVisible();
    caption = dialog.windowTitle();
  });
  EXPECT_EQ(Numeri(rows), (QStringList{"9", "10", "2"}));
  EXPECT_FALSE(counted);
  EXPECT_EQ(caption, " Riepilogo veicoli non riconsegnati");
  EXPECT_TRUE(messages.shown.empty());
}

// The clicked pending sheet is loaded, not a later returned sheet with the same row.
TEST_F(ListeLavoroTest, PendingDoubleClickLoadsTheClickedSheet) {
  scrivi({Foglio("4", {{L::Riconsegnato, "No"}, {L::Lavori, "in attesa"}}),
          Foglio("4", {{L::Riconsegnato, "Sì"}, {L::Lavori, "riconsegnato"}})});
  ScriptedPrintUi printing;
  riconsegnare([](TfrmDaRiconsegnare &dialog) {
    drive::click(dialog.btnStampa);
    DoubleClick(dialog.lstRecords, 0);
  });
  EXPECT_EQ(f.txtLavori->text(), "in attesa");
  EXPECT_FALSE(f.chkRiconsegnato->isChecked());
  EXPECT_EQ(f.lblPosizione->text(), "1");
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  EXPECT_EQ(printing.printDialogs[0].pages.at(0).find("txtTitolo")->text(), "Riepilogo veicoli non riconsegnati");
}

TEST_F(ListeLavoroTest, PendingListOfAMissingYearCreatesItEmpty) {
  ASSERT_FALSE(QFileInfo::exists(archivio()));
  const QStringList rows = riconsegnare([](TfrmDaRiconsegnare &dialog) {
    drive::click(dialog.btnTrova);
  });
  EXPECT_TRUE(rows.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(archivio()));
  EXPECT_EQ(schedeInArchivio(), 0);
  EXPECT_EQ(shownTexts(),
            std::vector<QString>{QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")});
}

TEST_F(ListeLavoroTest, PendingListOfAnUnreadableArchiveShowsNothingButTheMessage) {
  QDir(folder.path()).mkdir("2020.lav");
  EXPECT_TRUE(riconsegnare().isEmpty());
  EXPECT_EQ(shownTexts(), std::vector<QString>{kErroreArchivio});
}

// Tab on the find dialog's filter page: the ten filters, "Chiudi", "Cerca"; on its list page
// the find, the list, "Stampa" before "Chiudi". The pending list has an order of its own.
TEST_F(ListeLavoroTest, TabFollowsTheOrderOfEachPage) {
  std::vector<QString> filtri, elenco, sospese;
  trova({}, [&](TfrmTrovaLavoro &d) { elenco = Tabulazione(d.txtTrova, 6); });
  modal.script<TfrmTrovaLavoro>([&](TfrmTrovaLavoro &d) { filtri = Tabulazione(d.filterFields.front(), 13); });
  drive::click(f.cmdTrova);
  riconsegnare([&](TfrmDaRiconsegnare &d) { sospese = Tabulazione(d.txtTrova, 6); });
  EXPECT_EQ(filtri, (std::vector<QString>{"txtNumScheda", "txtData", "txtCliente", "txtIndirizzoRes", "txtMarca",
                                          "txtTarga", "txtMeccanico", "txtStato", "txtLavori", "txtAnnotazioni",
                                          "btnAnnulla", "btnCerca", "txtNumScheda"}));
  EXPECT_EQ(elenco, (std::vector<QString>{"txtTrova", "btnTrova", "lstRecords", "btnStampa", "btnChiudi", "txtTrova"}));
  EXPECT_EQ(sospese, (std::vector<QString>{"txtTrova", "lstRecords", "btnStampa", "btnTrova", "btnChiudi", "txtTrova"}));
}

}  // namespace
