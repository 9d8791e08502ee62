// The article picker of the tyre quote lines: the line of the button receives the article's
// code, description, price and four label values, the written price makes that line and
// the totals stale, and the discharge touches exactly the clicked article.
#include <QTest>

#include "RicevutePneFixture.h"
#include "common/ArticoloRecord.h"
#include "registries/TrovaListeFixtures.h"
#include "tyres/TfrmImportaMagazzinoPne.h"

namespace {

using A = ArticoloFields;

TArticolo Pneumatico(const char *codice, const char *giacenza, const char *note = "") {
  return Scheda<TArticolo>({{A::Codice, codice},
                            {A::Descrizione, "205/55 R16 91V Estivo"},
                            {A::Prezzo, "89,90"},
                            {A::Giacenza, giacenza},
                            {A::Costo, "12,34"},
                            {A::Valore, "123,40"},
                            {A::Consumo, "B"},
                            {A::Aderenza, "A"},
                            {A::Rumore, "71"},
                            {A::Onde, "2"},
                            {A::Note, note}});
}

void Click(RowList *list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->rowRect(row).center());
}

class ImportaMagazzinoPneTest : public RicevutePneTest {
protected:
  ImportaMagazzinoPneTest() {
    // Positions 2 and 3 show the same row; only their notes differ.
    Accoda(ArchivioMagazzino, std::vector<TArticolo>{Pneumatico("E1", "4"), Pneumatico("P7", "10", "due"),
                                                    Pneumatico("P7", "10", "tre")});
    apri();
  }
  QByteArray magazzino() const { return FileBytes(programFile(ArchivioMagazzino)); }
  QStringList lineaMostrata(int n) const {
    const LineaTrenta &l = f.linea(n);
    return {l.txtQuant->text(),    l.txtCodice->text(), l.txtDesc->text(),   l.txtConsumo->text(),
            l.txtAderenza->text(), l.txtRumore->text(), l.txtOnde->text(),   l.txtPrezzo->text(),
            l.txtPercSconto->text(), l.txtImporto->text(), l.chkEs->isChecked() ? "[x]" : "[ ]"};
  }
  // Opens the picker of line n, searches everything and plays the rest.
  void importa(int n, const std::function<void(TfrmImportaMagazzinoPne &)> &play) {
    modal.script<TfrmImportaMagazzinoPne>([&](TfrmImportaMagazzinoPne &d) {
      drive::click(d.btnCerca);
      play(d);
    });
    f.mostraPagina((n - 1) / 5 + 1);
    drive::click(f.linea(n).impMag);
  }
};

TEST_F(ImportaMagazzinoPneTest, DischargeOfTheClickedTwinFillsOnlyItsLine) {
  f.linea(17).txtQuant->setText(" 3 ");
  f.linea(17).txtImporto->setText("50,00");
  totaliCalcolati();
  const QStringList linea16 = lineaMostrata(16), linea18 = lineaMostrata(18);
  TArticolo atteso = LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 3);
  atteso.ScriviCampo(A::Giacenza, "7");
  atteso.ScriviCampo(A::Valore, "86,38");
  const TArticolo gemello = LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 2);
  QString tag, quantita;
  bool aperto = true;
  importa(17, [&](TfrmImportaMagazzinoPne &d) {
    tag = d.lblMemory->text();
    quantita = d.txtQuant->text();
    Click(d.lstRecords, RowOf(d.lstRecords, 3));
    drive::click(d.btnAggiorna);
    aperto = d.isVisible();
  });
  EXPECT_EQ(tag, "ric_pne_art_17");
  EXPECT_EQ(quantita, "3");
  EXPECT_FALSE(aperto);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 3).bytes(), atteso.bytes());
  EXPECT_EQ(LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 2).bytes(), gemello.bytes());
  // Quantity, discount and exemption untouched; the amount and the totals wait for Calcola.
  EXPECT_EQ(lineaMostrata(17), (QStringList{" 3 ", "P7", "205/55 R16 91V Estivo", "B", "A", "71", "2", "89,90", "",
                                            "", "[ ]"}));
  EXPECT_EQ(totali(), QStringList(5, QString()));
  EXPECT_EQ(lineaMostrata(16), linea16);
  EXPECT_EQ(lineaMostrata(18), linea18);
}

TEST_F(ImportaMagazzinoPneTest, BlankQuantityStaysZeroAndANegativeOnePutsStockBack) {
  QString quantita;
  importa(1, [&](TfrmImportaMagazzinoPne &d) {
    quantita = d.txtQuant->text();
    Click(d.lstRecords, RowOf(d.lstRecords, 1));
    d.txtQuant->setText("-2");  // a negative quantity can only be pasted
    drive::click(d.btnAggiorna);
  });
  EXPECT_EQ(quantita, "0");
  EXPECT_EQ(LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 1).LeggiCampo(A::Giacenza), "6");
  EXPECT_EQ(f.linea(1).txtCodice->text(), "E1");
}

// Every refusal writes nothing, in the archive or in the line.
TEST_F(ImportaMagazzinoPneTest, RefusedDischargesWriteNothing) {
  const struct {
    const char *name;
    const char *quantity;
    const char *tag;  // another caller tag, nullptr: the button's
    QString message;  // empty: the dialog closes without a message
  } cases[] = {
      {"more than the stock", "4,5", nullptr, ArticlePicker::kQuantitaSuperiore},
      {"empty quantity", "", nullptr, ArticlePicker::kQuantitaNonValida},
      {"unknown tag", "1", "ric_pne_art_31", QString()},
  };
  const QByteArray prima = magazzino();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    messages.shown.clear();
    bool aperto = false;
    importa(5, [&](TfrmImportaMagazzinoPne &d) {
      Click(d.lstRecords, RowOf(d.lstRecords, 1));
      if (c.tag) d.lblMemory->setText(c.tag);
      d.txtQuant->setText(c.quantity);
      drive::click(d.btnAggiorna);
      aperto = d.isVisible();
    });
    EXPECT_EQ(shownTexts(), c.message.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.message});
    EXPECT_EQ(aperto, !c.message.isEmpty());
    EXPECT_EQ(magazzino(), prima);
    EXPECT_EQ(f.linea(5).txtCodice->text(), "");
  }
  // The plain import takes the row that Trova selected.
  importa(5, [&](TfrmImportaMagazzinoPne &d) {
    Click(d.lstRecords, RowOf(d.lstRecords, 1));
    d.txtTrova->setText("P7");
    drive::click(d.btnTrova);
    drive::click(d.btnNonAggiornare);
  });
  EXPECT_EQ(f.linea(5).txtCodice->text(), "P7");
  EXPECT_EQ(magazzino(), prima);
}

// The row that Trova selected after a click on another is the one discharged: the first of
// the twins, once; the clicked article and the other twin keep their bytes.
TEST_F(ImportaMagazzinoPneTest, DischargeTakesTheRowFoundWithTrova) {
  const TArticolo e1 = LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 1);
  const TArticolo gemello = LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 3);
  importa(5, [&](TfrmImportaMagazzinoPne &d) {
    Click(d.lstRecords, RowOf(d.lstRecords, 1));
    d.txtTrova->setText("P7");
    drive::click(d.btnTrova);
    d.txtQuant->setText("1");
    drive::click(d.btnAggiorna);
  });
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 2).LeggiCampo(A::Giacenza), "9");
  EXPECT_EQ(LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 1).bytes(), e1.bytes());
  EXPECT_EQ(LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 3).bytes(), gemello.bytes());
  EXPECT_EQ(f.linea(5).txtCodice->text(), "P7");
  EXPECT_EQ(f.linea(5).txtRumore->text(), "71");
}

}  // namespace
