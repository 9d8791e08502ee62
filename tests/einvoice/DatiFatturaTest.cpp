// The typed invoice the summary, the check and the XML file share, read from the editor.
#include <gtest/gtest.h>

#include <QSet>

#include "einvoice/DatiFattura.h"
#include "FattureXMLFixture.h"
#include "VociPerNome.h"

namespace {

using DatiFatturaTest = FattureXMLFixture;

// Every value of the invoice has its own control, the one the tests name it by: a field of
// the binding table left out or bound twice shows here.
TEST_F(DatiFatturaTest, EveryValueIsShownByOneControlOfItsOwn) {
  QSet<QWidget *> controlli;
  for (int voce = 0; voce < VociFattura::NumeroVoci; ++voce) {
    QWidget *controllo = f.controlloDi(voce);
    ASSERT_NE(controllo, nullptr) << voce;
    EXPECT_EQ(controllo->objectName(), NomeDi(voce)) << voce;
    controlli.insert(controllo);
  }
  EXPECT_EQ(controlli.size(), VociFattura::NumeroVoci);
  EXPECT_EQ(VociPerNome().size(), VociFattura::NumeroVoci);
}

TEST_F(DatiFatturaTest, TheControlsAreReadAsShown) {
  f.txtCodFiscTra->setText(" RSSMRA80A01H501U");
  f.linea(7).txtPrezzoUni->setText("12,50 ");
  f.linea(7).txtPercIva->setText("22,00");
  f.RepEsigibilita[1]->setText("S - Scissione dei pagamenti");
  f.repImponibileNatura[1]->setText("40,00");
  f.lblTotFattura->setText("24,40");
  f.optDenominazioneDitta->setChecked(false);
  f.optCognomeDitta->setChecked(false);
  f.chkCodiceDest->setChecked(true);
  f.chkPecDest->setChecked(true);  // code sets a box of a pair alone: each is read as it stands
  DatiFattura dati = f.leggiDati();
  EXPECT_EQ(Valore(dati, "txtCodFiscTra"), " RSSMRA80A01H501U");
  EXPECT_EQ(Valore(dati, "txtPrezzoUni07"), "12,50 ");
  EXPECT_EQ(Valore(dati, "txtPercIva07"), "22,00");
  EXPECT_EQ(Valore(dati, "RepEsigibilita02"), "S - Scissione dei pagamenti");
  EXPECT_EQ(Valore(dati, "repImponibile0N21"), "40,00");
  EXPECT_EQ(Valore(dati, "lblTotFattura"), "24,40");
  EXPECT_TRUE(dati.spuntato(FatturaCampi::FlagCodiceDest));
  EXPECT_TRUE(dati.spuntato(FatturaCampi::FlagPecDest));
  EXPECT_FALSE(dati.spuntato(FatturaCampi::FlagDenominazioneDitta));
  EXPECT_FALSE(dati.spuntato(FatturaCampi::FlagCognomeDitta));
  EXPECT_EQ(dati.aliquote[0], f.memIva01->text());
  EXPECT_EQ(dati.testo(VociFattura::ComandoRiepilogo), "");
  EXPECT_EQ(dati.valore(VociFattura::ComandoRiepilogo), nullptr);
}

}  // namespace
