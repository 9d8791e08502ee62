// The article picker of the work sheets: the search, the clicked row that chooses the
// article, the two imports into the line of the tag, and the stock discharge that
// writes only the chosen record and leaves the archive untouched on any failure.
#include <QTest>

#include "LavoroFixtures.h"
#include "common/ArticoloRecord.h"
#include "worksheets/TfrmImportaMagazzinoDoc.h"

namespace {

using A = ArticoloFields;

// Every article shares the description "Pastiglie freno" and the price "40,00". Only code, stock,
// cost and notes vary, and the cost defaults to "2,5", the figure the stock values below are
// multiplied by.
TArticolo Articolo(const char *codice, const char *giacenza, const char *costo = "2,5", const char *note = "") {
  return Scheda<TArticolo>({{A::Codice, codice},
                            {A::Descrizione, "Pastiglie freno"},
                            {A::Prezzo, "40,00"},
                            {A::Giacenza, giacenza},
                            {A::Costo, costo},
                            {A::Note, note}});
}

// Clicks the centre of the row's rectangle on the viewport, so the row is selected the way a
// user's click selects it, not through setCurrentRow.
void Click(RowList *list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->rowRect(row).center());
}

class ImportaMagazzinoTest : public LavoroTest {
protected:
  // Archive positions 1 to 5 hold A1 (stock 4), B2 (7), P9 (10), C3 (stock "abc", not a number)
  // and P9 again (10). The detail panel is opened so that the line's stock buttons can be clicked.
  ImportaMagazzinoTest() {
    // Positions 3 and 5 show the same row; only their notes differ.
    Accoda(ArchivioMagazzino, std::vector<TArticolo>{Articolo("A1", "4"), Articolo("B2", "7"),
                                                    Articolo("P9", "10", "2,5", "tre"), Articolo("C3", "abc"),
                                                    Articolo("P9", "10", "2,5", "cinque")});
    drive::click(f.btnDettagli);
  }
  // The whole stock archive as bytes, for before-and-after comparisons.
  QByteArray magazzino() const { return FileBytes(programFile(ArchivioMagazzino)); }
  // Opens the picker of line 07, searches everything and plays the rest.
  void apri(const std::function<void(TfrmImportaMagazzinoDoc &)> &play) {
    // Searching everything first fills the list with all five articles before the test's own
    // steps.
    modal.script<TfrmImportaMagazzinoDoc>([&](TfrmImportaMagazzinoDoc &d) {
      drive::click(d.btnCerca);
      play(d);
    });
    drive::click(f.impMag[6]);
  }
};

TEST_F(ImportaMagazzinoTest, DischargeWritesOnlyTheClickedRecordAndFillsTheLine) {
  // The line holds a padded quantity; the picker receives it trimmed, while the line itself keeps
  // it as typed.
  f.txtQuant[6]->setText(" 2,5 ");
  // Read before the discharge, so the twin at position 5 can be shown to be untouched.
  const TArticolo twin = LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 5);
  QString tag, quantity, count, row;
  bool open = true;
  apri([&](TfrmImportaMagazzinoDoc &d) {
    tag = d.lblMemory->text();
    quantity = d.txtQuant->text();
    count = d.lblTrovate->text();
    // RowOf turns archive position 3 into its row in the sorted list; the click must choose
    // position 3 even though position 5 shows the same text.
    Click(d.lstRecords, RowOf(d.lstRecords, 3));
    row = d.lblCodice->text() + "|" + d.lblGiacenza->text();
    drive::click(d.btnAggiorna);
    open = d.isVisible();
  });
  EXPECT_EQ(tag, "lav_art_07");
  EXPECT_EQ(quantity, "2,5");
  EXPECT_EQ(count, "Il presente elenco contiene 5 schede.");
  EXPECT_EQ(row, "P9|10");
  EXPECT_FALSE(open);
  const TArticolo scaricato = LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 3);
  // Stock 10 minus 2,5 gives 7,5, and the value is stock times cost: 7,5 × 2,5 = 18,75.
  EXPECT_EQ(scaricato.LeggiCampo(A::Giacenza), "7,5");
  EXPECT_EQ(scaricato.LeggiCampo(A::Valore), "18,75");
  EXPECT_EQ(LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 5).bytes(), twin.bytes());
  EXPECT_EQ(f.txtCodice[6]->text(), "P9");
  EXPECT_EQ(f.txtDescrizione[6]->text(), "Pastiglie freno");
  EXPECT_EQ(f.txtPrezzo[6]->text(), "40,00");
  EXPECT_EQ(f.txtQuant[6]->text(), " 2,5 ");
  EXPECT_TRUE(messages.shown.empty());
}

// Sorted by code, the rows come out A1, B2, C3, P9, P9. Each row is the code padded to 30, the
// description padded to 45 and the price padded to 15, joined by two spaces and labels, with the
// stock unpadded at the end.
TEST_F(ImportaMagazzinoTest, ListRowsAreSortedAndPrintable) {
  QStringList rows;
  apri([&](TfrmImportaMagazzinoDoc &d) { rows = d.lstRecords->rowTexts(); });
  const QString p9 = QString("P9").leftJustified(30) + "  " + QString("Pastiglie freno").leftJustified(45) +
                     "  Prezzo: " + QString("40,00").leftJustified(15) + "  Giacenza: 10";
  ASSERT_EQ(rows.size(), 5);
  EXPECT_TRUE(rows[0].startsWith("A1 "));
  EXPECT_TRUE(rows[2].startsWith("C3 "));
  EXPECT_EQ(rows[3], p9);
  EXPECT_EQ(rows[4], p9);
}

// Every refusal warns, keeps the dialog open and writes nothing, in the archive or the line.
TEST_F(ImportaMagazzinoTest, RefusedDischargesLeaveEverythingAsItWas) {
  // The refusal shown when nothing is selected.
  const QString nessuna = QStringLiteral(
      "Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di importazione.");
  // "more than the stock" asks 4,01 of A1's stock of 4, and "stock no number" clicks C3 at
  // position 4.
  const struct {
    const char *name;
    int clicked;  // position clicked, 0: none
    const char *quantity;
    bool archiveFails;
    QString message;
  } cases[] = {
      {"no row", 0, "1", false, nessuna},
      {"more than the stock", 1, "4,01", false, TfrmImportaMagazzinoDoc::kQuantitaSuperiore},
      {"blank quantity", 1, "", false, TfrmImportaMagazzinoDoc::kQuantitaNonValida},
      {"comma quantity", 1, ",,", false, TfrmImportaMagazzinoDoc::kQuantitaNonValida},
      {"stock no number", 4, "1", false, TfrmImportaMagazzinoDoc::kGiacenzaNonValida},
      {"archive failure", 1, "1", true, kErroreArchivio},
  };
  // Taken once: no case may write, so each case must leave the archive exactly as it was at the
  // start.
  const QByteArray before = magazzino();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, since the whole list of shown texts is compared.
    messages.shown.clear();
    bool open = false;
    apri([&](TfrmImportaMagazzinoDoc &d) {
      if (c.clicked) Click(d.lstRecords, RowOf(d.lstRecords, c.clicked));
      d.txtQuant->setText(c.quantity);
      if (c.archiveFails) {
        // Writes fail only while this object lives, so only the failing click is affected and the
        // reads afterwards work.
        FileWritesFail diskFull;
        drive::click(d.btnAggiorna);
      } else {
        drive::click(d.btnAggiorna);
      }
      open = d.isVisible();
    });
    EXPECT_EQ(shownTexts(), std::vector<QString>{c.message});
    EXPECT_TRUE(open);
    EXPECT_EQ(magazzino(), before);
    EXPECT_EQ(f.txtCodice[6]->text(), "");
  }
}

// However the row was selected, its own record is the one discharged and imported: found
// with "Trova" alone, or after a click on another row (which keeps its stock).
TEST_F(ImportaMagazzinoTest, DischargeTakesTheRowFoundWithTrova) {
  // The cases share the archive without a reset. "found only" takes 2 from B2's 7, leaving 5
  // (value 5 × 2,5 = 12,50). The second case then takes 1,5 from those 5, leaving 3,5 (value
  // 8,75).
  const struct {
    const char *name;
    int clicked;  // position clicked before the find, 0: none
    const char *quantity, *stock, *value;
  } cases[] = {{"found only", 0, "2", "5", "12,50"}, {"found after a click on A1", 1, "1,5", "3,5", "8,75"}};
  // A1 is read first, to show that clicking it before the find does not discharge it.
  const TArticolo a1 = LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 1);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied so that the code checked after each case comes from that case's import.
    f.txtCodice[6]->setText("");
    QString shown;
    bool open = true;
    apri([&](TfrmImportaMagazzinoDoc &d) {
      if (c.clicked) Click(d.lstRecords, RowOf(d.lstRecords, c.clicked));
      // The lower-case "b2" still finds B2.
      d.txtTrova->setText("b2");
      drive::click(d.btnTrova);
      d.txtQuant->setText(c.quantity);
      drive::click(d.btnAggiorna);
      shown = d.lblCodice->text();
      open = d.isVisible();
    });
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(open);
    EXPECT_EQ(shown, "B2");
    const TArticolo b2 = LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 2);
    EXPECT_EQ(b2.LeggiCampo(A::Giacenza), c.stock);
    EXPECT_EQ(b2.LeggiCampo(A::Valore), c.value);
    EXPECT_EQ(LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 1).bytes(), a1.bytes());
    EXPECT_EQ(f.txtCodice[6]->text(), "B2");
    EXPECT_EQ(f.txtDescrizione[6]->text(), "Pastiglie freno");
    EXPECT_EQ(f.txtPrezzo[6]->text(), "40,00");
  }
}

// A refusal speaks of the article on view: the selected row's own, shown before the
// quantity is checked, even when another row was clicked before "Trova".
TEST_F(ImportaMagazzinoTest, ARefusedQuantityShowsTheArticleFoundWithTrova) {
  QString shown;
  apri([&](TfrmImportaMagazzinoDoc &d) {
    Click(d.lstRecords, RowOf(d.lstRecords, 1));
    d.txtTrova->setText("b2");
    drive::click(d.btnTrova);
    // ",," is refused as a quantity, yet the label already shows the article that was found.
    d.txtQuant->setText(",,");
    drive::click(d.btnAggiorna);
    shown = d.lblCodice->text();
  });
  EXPECT_EQ(shownTexts(), std::vector<QString>{TfrmImportaMagazzinoDoc::kQuantitaNonValida});
  EXPECT_EQ(shown, "B2");
}

TEST_F(ImportaMagazzinoTest, EqualStockPassesAndANegativeQuantityPutsStockBack) {
  // A1 with stock 4, discharged by 4, reaches 0 with value "0,00". B2 with stock 7 and quantity -2
  // gets 9 back, valued 9 × 2,5 = 22,50.
  const struct {
    int position;
    const char *quantity, *stock, *value;
  } cases[] = {{1, "4", "0", "0,00"}, {2, "-2", "9", "22,50"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.quantity);
    apri([&](TfrmImportaMagazzinoDoc &d) {
      Click(d.lstRecords, RowOf(d.lstRecords, c.position));
      d.txtQuant->setText(c.quantity);  // no key nor paste makes a negative one: only code
      drive::click(d.btnAggiorna);
    });
    const TArticolo record = LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), c.position);
    EXPECT_EQ(record.LeggiCampo(A::Giacenza), c.stock);
    EXPECT_EQ(record.LeggiCampo(A::Valore), c.value);
  }
  // Checked once, after both cases: neither of them warned.
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ImportaMagazzinoTest, ImportWithoutDischargeTakesTheSelectedRowAndWritesNothing) {
  const QByteArray before = magazzino();
  apri([&](TfrmImportaMagazzinoDoc &d) {
    // Selecting the row in code, without a click, is enough for the import without discharge.
    d.lstRecords->setCurrentRow(RowOf(d.lstRecords, 2));
    drive::click(d.btnNonAggiornare);
  });
  EXPECT_EQ(f.txtCodice[6]->text(), "B2");
  EXPECT_EQ(magazzino(), before);

  // A failed read warns and keeps the dialog open.
  ASSERT_TRUE(QFile::remove(programFile(ArchivioMagazzino)));
  bool open = false;
  apri([&](TfrmImportaMagazzinoDoc &d) {
    // The injected row points at position 0, which cannot be read once the archive is gone.
    d.lstRecords->setRows({{"fantasma", 0}});
    d.lstRecords->setCurrentRow(0);
    drive::click(d.btnNonAggiornare);
    open = d.isVisible();
  });
  EXPECT_EQ(shownTexts(), std::vector<QString>{kErroreArchivio});
  EXPECT_TRUE(open);
}

TEST_F(ImportaMagazzinoTest, QuantityFieldKeysAndExitRule) {
  const struct {
    const char *typed, *shown;
  } cases[] = {{"2,50", "2,5"}, {"3", "3"}, {",", "0"}, {"1,,2", "0"}, {"", ""}};
  apri([&](TfrmImportaMagazzinoDoc &d) {
    for (const auto &c : cases) {
      SCOPED_TRACE(c.typed);
      d.txtQuant->setText("");
      drive::focus(d.txtQuant);
      drive::type(d.txtQuant, c.typed);
      drive::focus(d.txtTrova);
      EXPECT_EQ(d.txtQuant->text(), c.shown);
    }
    d.txtQuant->setText("");
    drive::focus(d.txtQuant);
    // Letters, the minus sign and the dot are refused as keys, so only "12" remains.
    drive::type(d.txtQuant, "1a-2.");
    EXPECT_EQ(d.txtQuant->text(), "12");
    drive::press(d.txtQuant, Qt::Key_Return);
    // Return moves the focus to the discharge button.
    EXPECT_EQ(QApplication::focusWidget(), d.btnAggiorna);
  });
}

}  // namespace
