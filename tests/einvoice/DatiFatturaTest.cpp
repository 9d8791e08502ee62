// The invoice data the check and the XML file share, read from the editor.
#include <gtest/gtest.h>

#include "einvoice/DatiFattura.h"
#include "FattureXMLFixture.h"

namespace {

using DatiFatturaTest = FattureXMLFixture;

TEST_F(DatiFatturaTest, EveryNameIsOneControlOfTheEditorAndIsReadAsShown) {
  const QStringList &campi = CampiFattura::Testi();
  EXPECT_EQ(campi.size(), 41 + 50 * 7 + 3 * 5 + 21 * 2 + 5);
  EXPECT_EQ(QSet<QString>(campi.begin(), campi.end()).size(), campi.size());
  for (const QString &campo : campi) EXPECT_EQ(f.findChildren<QWidget *>(campo).size(), 1) << campo.toStdString();

  f.txtCodFiscTra->setText(" RSSMRA80A01H501U");
  f.linea(7).txtPrezzoUni->setText("12,50 ");
  f.linea(7).txtPercIva->setText("22,00");
  f.RepEsigibilita[1]->setText("S - Scissione dei pagamenti");
  f.repImponibileNatura[1]->setText("40,00");
  f.lblTotFattura->setText("24,40");
  f.optDenominazioneDitta->setChecked(false);
  f.chkCodiceDest->setChecked(true);
  const DatiFattura dati = LeggiDatiFattura(f);
  EXPECT_EQ(dati.testo("txtCodFiscTra"), " RSSMRA80A01H501U");
  EXPECT_EQ(dati.testo("txtPrezzoUni07"), "12,50 ");
  EXPECT_EQ(dati.testo("txtPercIva07"), "22,00");
  EXPECT_EQ(dati.testo("RepEsigibilita02"), "S - Scissione dei pagamenti");
  EXPECT_EQ(dati.testo("repImponibile0N21"), "40,00");
  EXPECT_EQ(dati.testo("lblTotFattura"), "24,40");
  EXPECT_TRUE(dati.spuntato("chkCodiceDest"));
  EXPECT_FALSE(dati.spuntato("optDenominazioneDitta"));
  EXPECT_EQ(dati.testi.size(), campi.size());
}

TEST(CampiFattura, LineNamesAndTheDataLessTheTransmitter) {
  EXPECT_EQ(CampiFattura::Linea("txtQuant", 7), "txtQuant07");
  EXPECT_EQ(CampiFattura::NumeroLinea("txtPrezzoUni50"), 50);
  EXPECT_EQ(CampiFattura::NumeroLinea("txtEsenz01"), 1);
  EXPECT_EQ(CampiFattura::NumeroLinea("repImponibile01"), 0);
  EXPECT_EQ(CampiFattura::NumeroLinea("txtNumero"), 0);

  DatiFattura a;
  a.testi = {{"txtCodFiscTra", "A"}, {"txtProgressivo", "B"}, {"txtNumero", "1"}};
  DatiFattura b = a;
  b.testi["txtCodFiscTra"] = "X";
  EXPECT_NE(a, b);
  EXPECT_EQ(a.senzaTrasmittente(), b.senzaTrasmittente());
  EXPECT_EQ(a.senzaTrasmittente().testi.size(), 1);
  b.spuntati.insert("chkCodiceDest");
  EXPECT_NE(a.senzaTrasmittente(), b.senzaTrasmittente());
}

}  // namespace
