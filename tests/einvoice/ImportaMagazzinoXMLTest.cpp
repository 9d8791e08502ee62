// The article picker of the e-invoice: the line of the tag gets the article's description,
// price and rate (the rate's change rule runs as for a picked rate), the discharge changes
// only the stock and value of the chosen article, and every filled line turns the checked
// file off.
#include <QTest>
#include <algorithm>

#include "common/ArticoloRecord.h"
#include "einvoice/FattureXMLFixture.h"
#include "einvoice/TfrmImportaMagazzino.h"
#include "registries/RegistryFixtures.h"
#include "registries/TrovaListeFixtures.h"

namespace {

using A = ArticoloFields;

TArticolo Articolo(const char *codice, const char *giacenza) {
  return Scheda<TArticolo>({{A::Codice, codice},
                            {A::Descrizione, "Pastiglie freno"},
                            {A::Prezzo, "40,00"},
                            {A::PercIva, "22,00"},
                            {A::Giacenza, giacenza},
                            {A::Costo, "2,50"},
                            {A::Valore, "12,50"},
                            {A::Note, "anteriori"}});
}

void Click(RowList *list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->rowRect(row).center());
}

class ImportaMagazzinoXMLTest : public FattureXMLFixture {
protected:
  void SetUp() override {
    FattureXMLFixture::SetUp();
    Accoda(ArchivioMagazzino, std::vector<TArticolo>{Articolo("A1", "5"), Articolo("B2", "8")});
    drive::activate(&f);
    f.mostraSezione(3);
    // Line 07 as a computed line with another rate; line 08 computed too.
    for (int n : {7, 8}) {
      f.linea(n).txtQuant->setText("1");
      f.linea(n).txtDescBene->setText("Vecchia voce");
      f.linea(n).txtPrezzoUni->setText("10,00");
      f.linea(n).txtPercIva->setText("10,00");
      f.linea(n).txtImponibile->setText("10,00");
      f.linea(n).txtPrezzoTot->setText("11,00");
    }
    f.lblTotFattura->setText("22,00");
    f.btnCreaXML->setEnabled(true);  // as after a passed data check
  }
  QByteArray magazzino() const { return FileBytes(programFile(ArchivioMagazzino)); }
  // Opens the picker of line 07, searches every article and plays the rest.
  void apri(const std::function<void(TfrmImportaMagazzino &)> &play) {
    modal.script<TfrmImportaMagazzino>([&](TfrmImportaMagazzino &d) {
      drive::click(d.btnCerca);
      play(d);
    });
    drive::click(f.linea(7).impLinea);
  }
};

TEST_F(ImportaMagazzinoXMLTest, DischargeChangesOnlyStockAndValueAndFillsTheLine) {
  const QByteArray before = magazzino();
  QString tag, filtro;
  apri([&](TfrmImportaMagazzino &d) {
    tag = d.lblMemory->text();
    filtro = d.filterLabels[4]->text();
    Click(d.lstRecords, RowOf(d.lstRecords, 1));
    d.txtQuant->setText("2");
    drive::click(d.btnAggiorna);
  });
  EXPECT_EQ(tag, "linea07");
  EXPECT_EQ(filtro, "Descrizione in fattura:");
  EXPECT_TRUE(messages.shown.empty());

  // Article 1 differs only in its stock (offset 2462) and value (offset 1655).
  const QByteArray after = magazzino();
  ASSERT_EQ(after.size(), before.size());
  const A::Campo changed[] = {A::Giacenza, A::Valore};
  for (qsizetype i = 0; i < after.size(); ++i) {
    const bool inChanged = std::any_of(std::begin(changed), std::end(changed), [&](A::Campo campo) {
      const qsizetype offset = A::Layout[campo].offset;
      return i >= offset && i <= offset + A::Layout[campo].capacity;
    });
    if (!inChanged) {
      ASSERT_EQ(after[i], before[i]) << "byte " << i;
    }
  }
  EXPECT_EQ(A::Layout[A::Giacenza].offset, 2462);
  EXPECT_EQ(A::Layout[A::Valore].offset, 1655);
  const TArticolo scaricato = LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 1);
  EXPECT_EQ(scaricato.LeggiCampo(A::Giacenza), "3");
  EXPECT_EQ(scaricato.LeggiCampo(A::Valore), "7,50");

  // Description, price and rate as stored; the new rate makes the line and total stale.
  const TfrmFattureXML::Linea &l = f.linea(7);
  EXPECT_EQ(l.txtDescBene->text(), "Pastiglie freno");
  EXPECT_EQ(l.txtPrezzoUni->text(), "40,00");
  EXPECT_EQ(l.txtPercIva->text(), "22,00");
  EXPECT_EQ(l.txtPrezzoTot->text(), "");
  EXPECT_EQ(f.lblTotFattura->text(), "---");
  EXPECT_EQ(l.txtQuant->text(), "1");  // the line keeps its own quantity, not the discharged one
  EXPECT_EQ(f.linea(8).txtDescBene->text(), "Vecchia voce");
  EXPECT_EQ(f.linea(8).txtPrezzoTot->text(), "11,00");
  EXPECT_FALSE(f.btnCreaXML->isEnabled());
}

// The rate's change rule runs only when the rate changes; a nature goes with any new rate.
// Whatever was written, the line is no longer the checked one.
TEST_F(ImportaMagazzinoXMLTest, OnlyADifferentRateEmptiesTotalAndNature) {
  const struct {
    const char *caso, *rate, *nature, *total, *invoiceTotal;
  } cases[] = {
      {"other rate", "4,00", "", "", "---"},
      {"nature, no rate", "", "", "", "---"},
      // Last: the line already holds the article, so nothing of it changes at all.
      {"equal rate", "22,00", "N4", "11,00", "22,00"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.caso);
    const TfrmFattureXML::Linea &l = f.linea(7);
    l.txtPercIva->setText(c.rate);
    l.txtEsenz->setText("N4");
    l.txtPrezzoTot->setText("11,00");
    f.lblTotFattura->setText("22,00");
    f.btnCreaXML->setEnabled(true);
    apri([&](TfrmImportaMagazzino &d) {
      d.lstRecords->setCurrentRow(RowOf(d.lstRecords, 1));
      drive::click(d.btnNonAggiornare);
    });
    EXPECT_EQ(l.txtPercIva->text(), "22,00");
    EXPECT_EQ(l.txtEsenz->text(), c.nature);
    EXPECT_EQ(l.txtPrezzoTot->text(), c.total);
    EXPECT_EQ(f.lblTotFattura->text(), c.invoiceTotal);
    EXPECT_FALSE(f.btnCreaXML->isEnabled());
  }
  EXPECT_TRUE(messages.shown.empty());
}

// A tag that names no line: nothing is discharged, no line is written and the checked
// file stays valid.
TEST_F(ImportaMagazzinoXMLTest, ATagOfNoLineDischargesAndFillsNothing) {
  const auto before = Controls(&f);
  for (const char *tag : {"Linea07", "linea51", "linea7"}) {
    SCOPED_TRACE(tag);
    modal.script<TfrmImportaMagazzino>([&](TfrmImportaMagazzino &d) {
      drive::click(d.btnCerca);
      Click(d.lstRecords, RowOf(d.lstRecords, 2));
      d.txtQuant->setText("1");
      drive::click(d.btnAggiorna);
    });
    OpenWithTag<TfrmImportaMagazzino>(&f, tag);
    EXPECT_TRUE(Changed(before, Controls(&f)).empty());
    EXPECT_TRUE(f.btnCreaXML->isEnabled());
  }
  EXPECT_EQ(LeggiScheda<TArticolo>(programFile(ArchivioMagazzino), 2).LeggiCampo(A::Giacenza), "8");
}

}  // namespace
