// The thirty-line computation: line amounts, the five totals, defaults, skipped lines and
// values that are not numbers. Halves round away from zero on the decimal value.
#include "common/TotaliTrentaRighe.h"

#include <gtest/gtest.h>

#include "support/Centesimi.h"

namespace {

std::vector<RigaTrenta> Trenta() { return std::vector<RigaTrenta>(30); }

TEST(TotaliTrentaRighe, LineAmounts) {
  struct Case {
    const char *quant, *prezzo, *sconto;
    const char *importo, *quantDopo, *prezzoDopo;
  };
  const Case cases[] = {
      {"3", "12,5", "10", "33,75", "3", "12,5"},
      {"", "100,00", "", "100,00", "1", "100,00"},
      {"2", "", "", "0,00", "2", "0,00"},
      {"0", "7,50", "", "0,00", "0", "7,50"},
      {"1", "0,125", "", "0,125", "1", "0,125"},
      {"3", "0,3333", "", "0,9999", "3", "0,3333"},
      {"3", "1,1", "", "3,30", "3", "1,1"},
      {"1,5", "1,99", "3", "2,8955", "1,5", "1,99"},  // 2,89545: the half goes up
      {"1", "0,015", "3", "0,0146", "1", "0,015"},
      {"1", "10", "100", "0,00", "1", "10"},
      {"1", "10", "150", "-5,00", "1", "10"},         // never -4,9999
      {"-2", "2,675", "", "-5,35", "-2", "2,675"},
  };
  for (const Case &c : cases) {
    auto righe = Trenta();
    righe[0] = {c.quant, c.prezzo, c.sconto};
    QString iva = "22";
    TotaliTrenta totali;
    ASSERT_FALSE(CalcolaTotaliTrentaRighe(righe, iva, totali)) << c.quant << " " << c.prezzo;
    EXPECT_EQ(righe[0].importo, c.importo) << c.quant << " x " << c.prezzo << " - " << c.sconto;
    EXPECT_EQ(righe[0].quant, c.quantDopo);
    EXPECT_EQ(righe[0].prezzo, c.prezzoDopo);
    EXPECT_EQ(righe[0].percSconto, c.sconto);  // never written
  }
}

TEST(TotaliTrentaRighe, Totals) {
  struct Importo {
    const char *prezzo;
    bool esente;
  };
  struct Case {
    std::vector<Importo> righe;
    const char *iva, *ivaDopo;
    TotaliTrenta totali;
  };
  const Case cases[] = {
      {{{"0,125", false}}, "22", "22", {"0,13", "0,03", "0,16", "0,00", "0,16"}},
      {{{"0,035", false}, {"0,20", false}}, "", "0", {"0,24", "0,00", "0,24", "0,00", "0,24"}},
      {{{"100,00", false}, {"50,00", true}}, " ", "0", {"100,00", "0,00", "100,00", "50,00", "150,00"}},
      // Half a cent exempt rounds up on its own, beside the rate's figures.
      {{{"19,99", false}, {"0,005", true}}, "22", "22", {"19,99", "4,40", "24,39", "0,01", "24,40"}},
      // At rate 0 the tax is 0, whatever the cents of the taxable and exempt sums.
      {{{"1,004", false}, {"0,004", true}}, "0", "0", {"1,00", "0,00", "1,00", "0,00", "1,00"}},
      {{}, "", "0", {"0,00", "0,00", "0,00", "0,00", "0,00"}},
  };
  for (const Case &c : cases) {
    auto righe = Trenta();
    for (std::size_t i = 0; i < c.righe.size(); ++i) righe[i] = {"1", c.righe[i].prezzo, "", c.righe[i].esente};
    QString iva = c.iva;
    TotaliTrenta totali;
    ASSERT_FALSE(CalcolaTotaliTrentaRighe(righe, iva, totali));
    EXPECT_EQ(iva, c.ivaDopo);
    const QStringList got{totali.imponibile, totali.imposta, totali.totIva, totali.esente, totali.totale};
    const QStringList want{c.totali.imponibile, c.totali.imposta, c.totali.totIva, c.totali.esente, c.totali.totale};
    EXPECT_EQ(got, want) << c.righe.size() << " lines, rate " << c.iva;
    EXPECT_TRUE(SommanoAlCentesimo(totali.imponibile, totali.imposta, totali.totIva));
    EXPECT_TRUE(SommanoAlCentesimo(totali.totIva, totali.esente, totali.totale));
  }
}

// A line cleared by the user adds nothing, even when an earlier run left an amount in it.
TEST(TotaliTrentaRighe, ASkippedLineIsEmptiedAndNotSummed) {
  auto righe = Trenta();
  righe[0] = {"1", "10,00"};
  righe[1] = {" ", "", "5", false, "7,00"};
  QString iva = "0";
  TotaliTrenta totali;
  ASSERT_FALSE(CalcolaTotaliTrentaRighe(righe, iva, totali));
  EXPECT_EQ(righe[1].importo, "");
  EXPECT_EQ(righe[1].quant, " ");  // the blanks stay
  EXPECT_EQ(totali.totale, "10,00");
}

TEST(TotaliTrentaRighe, AValueThatIsNotANumberStopsWithEmptyTotals) {
  auto righe = Trenta();
  for (int i = 0; i < 6; ++i) righe[i] = {"1", "10,00", "", false, "old"};
  righe[3] = {"x", "", "", false, "old"};
  QString iva;
  TotaliTrenta totali{"1", "2", "3", "4", "5"};
  const auto errore = CalcolaTotaliTrentaRighe(righe, iva, totali);
  ASSERT_TRUE(errore);
  EXPECT_EQ(errore->linea, 4);
  EXPECT_EQ(errore->campo, ValoreIllegibile::Quant);
  EXPECT_EQ(righe[2].importo, "10,00");  // the lines before are computed
  EXPECT_EQ(righe[3].prezzo, "0,00");    // the failing line keeps its defaults
  EXPECT_EQ(righe[3].importo, "old");
  EXPECT_EQ(righe[4].importo, "old");    // the lines after are not reached
  EXPECT_EQ(iva, "");                    // nor the rate
  EXPECT_EQ(totali.imponibile, "");      // never a total as if computed
  EXPECT_EQ(totali.totale, "");

  righe[3].quant = "1";
  iva = "abc";
  const auto aliquota = CalcolaTotaliTrentaRighe(righe, iva, totali);
  ASSERT_TRUE(aliquota);
  EXPECT_EQ(aliquota->linea, 0);
  EXPECT_EQ(righe[5].importo, "10,00");  // every line is computed before the rate is read
  EXPECT_EQ(totali.imposta, "");
  EXPECT_EQ(MessaggioValoreIllegibile(*aliquota),
            QString::fromUtf8("Attenzione: il valore \"abc\" del campo aliquota IVA del documento non è un numero "
                              "valido.\n\r\n\rCorreggere il valore prima di proseguire."));
}

// The 30-line transport documents' table: line amounts, then the totals of one taxable
// line at 22 %, of exempt lines, and of a discount above 100 (halves away from zero).
TEST(TotaliTrentaRighe, TransportDocumentTables) {
  struct Linea {
    const char *quant, *prezzo, *sconto, *importo;
  };
  const Linea linee[] = {{"1", "10", "33", "6,70"},        {"3", "1,333", "10", "3,5991"},
                         {"1", "9,99", "15", "8,4915"},     {"1", "10", "33,3333", "6,6667"},
                         {"1", "10", "150", "-5,00"},       {"", "10,00", "", "10,00"}};
  for (const Linea &l : linee) {
    auto righe = Trenta();
    righe[0] = {l.quant, l.prezzo, l.sconto};
    QString iva = "22";
    TotaliTrenta totali;
    ASSERT_FALSE(CalcolaTotaliTrentaRighe(righe, iva, totali));
    EXPECT_EQ(righe[0].importo, l.importo) << l.quant << " x " << l.prezzo << " - " << l.sconto;
  }
  struct Totali {
    std::vector<std::pair<const char *, bool>> prezzi;  // price of a line of quantity 1, exempt
    const char *sconto, *iva;
    QStringList attesi;
  };
  const Totali casi[] = {
      {{{"1,0049", false}}, "", "22", {"1,00", "0,22", "1,22", "0,00", "1,22"}},
      {{{"10,00", true}, {"5,00", true}}, "", "22", {"0,00", "0,00", "0,00", "15,00", "15,00"}},
      {{{"10,00", false}, {"5,00", true}}, "", "", {"10,00", "0,00", "10,00", "5,00", "15,00"}},
      {{{"10,00", false}, {"5,00", true}}, "", "0", {"10,00", "0,00", "10,00", "5,00", "15,00"}},
      {{{"10", false}}, "150", "22", {"-5,00", "-1,10", "-6,10", "0,00", "-6,10"}},
  };
  for (const Totali &c : casi) {
    auto righe = Trenta();
    for (std::size_t i = 0; i < c.prezzi.size(); ++i)
      righe[i] = {"1", c.prezzi[i].first, c.sconto, c.prezzi[i].second};
    QString iva = c.iva;
    TotaliTrenta totali;
    ASSERT_FALSE(CalcolaTotaliTrentaRighe(righe, iva, totali));
    EXPECT_EQ(QStringList({totali.imponibile, totali.imposta, totali.totIva, totali.esente, totali.totale}), c.attesi)
        << c.prezzi.front().first << " at " << c.iva;
    EXPECT_TRUE(SommanoAlCentesimo(totali.imponibile, totali.imposta, totali.totIva));
    EXPECT_TRUE(SommanoAlCentesimo(totali.totIva, totali.esente, totali.totale));
  }
}

// The 30-line quotes' table: amounts and the five totals of each case. 1,5 x 0,33 is
// 0,495 exactly as a person computes it, so its taxable total rounds to 0,50, and the tax
// is 22 % of 0,495.
TEST(TotaliTrentaRighe, QuoteTables) {
  struct Linea {
    const char *quant, *prezzo, *sconto;
    bool esente;
    const char *importo;
    const char *vecchio = "";  // what the amount showed before
  };
  struct Caso {
    std::vector<Linea> linee;
    const char *iva;
    QStringList attesi;
  };
  const Caso casi[] = {
      {{{"2", "10", "", false, "20,00"}, {"1", "5,5", "", true, "5,50"}},
       "22",
       {"20,00", "4,40", "24,40", "5,50", "29,90"}},
      {{{"1", "1", "66,67", false, "0,3333"}, {"1", "1", "66,67", false, "0,3333"}, {"1", "1", "66,67", false, "0,3333"}},
       "22",
       {"1,00", "0,22", "1,22", "0,00", "1,22"}},
      {{{"1", "0,124", "", false, "0,124"}}, "50", {"0,12", "0,06", "0,18", "0,00", "0,18"}},
      {{{"1,5", "0,33", "", false, "0,495"}}, "22", {"0,50", "0,11", "0,61", "0,00", "0,61"}},
      {{{"3", "0,1", "", false, "0,30"}}, "22", {"0,30", "0,07", "0,37", "0,00", "0,37"}},
      {{{"1", "10", "", false, "10,00"}, {"", "", "", false, "", "99,00"}, {"", "", "", true, "", "5,00"}},
       "22",
       {"10,00", "2,20", "12,20", "0,00", "12,20"}},
  };
  for (const Caso &c : casi) {
    auto righe = Trenta();
    for (std::size_t i = 0; i < c.linee.size(); ++i) {
      const Linea &l = c.linee[i];
      righe[i] = {l.quant, l.prezzo, l.sconto, l.esente, l.vecchio};
    }
    QString iva = c.iva;
    TotaliTrenta totali;
    ASSERT_FALSE(CalcolaTotaliTrentaRighe(righe, iva, totali));
    for (std::size_t i = 0; i < c.linee.size(); ++i)
      EXPECT_EQ(righe[i].importo, c.linee[i].importo) << c.linee[i].quant << " x " << c.linee[i].prezzo;
    EXPECT_EQ(QStringList({totali.imponibile, totali.imposta, totali.totIva, totali.esente, totali.totale}), c.attesi)
        << c.linee.front().quant << " x " << c.linee.front().prezzo;
    EXPECT_TRUE(SommanoAlCentesimo(totali.imponibile, totali.imposta, totali.totIva));
    EXPECT_TRUE(SommanoAlCentesimo(totali.totIva, totali.esente, totali.totale));
  }
}

// The taxable total and the tax are rounded on their own, the tax from the taxable sum
// at the rate; the total with tax and the document total are their sums, so both hold.
TEST(TotaliTrentaRighe, TaxableTotalAndTaxAddUpToTheTotalWithTax) {
  struct Linea {
    const char *quant, *prezzo, *sconto;
    bool esente;
  };
  struct Caso {
    const char *nome;
    std::vector<Linea> linee;
    const char *iva;
    QStringList attesi;
  };
  const Caso casi[] = {
      // Taxable 3953,725: 22 % of it is 869,8195.
      {"the garage quote",
       {{"4", "182,5", "", false}, {"2", "1250", "", false}, {"1", "723,725", "", false}},
       "22",
       {"3953,73", "869,82", "4823,55", "0,00", "4823,55"}},
      {"an exempt line beside", {{"1", "0,125", "", false}, {"2", "10", "", true}}, "22",
       {"0,13", "0,03", "0,16", "20,00", "20,16"}},
      {"a discount above 100", {{"1", "1000,125", "150", false}}, "22",
       {"-500,06", "-110,01", "-610,07", "0,00", "-610,07"}},
      {"thirty lines", std::vector<Linea>(30, {"1", "0,1375", "", false}), "22",
       {"4,13", "0,91", "5,04", "0,00", "5,04"}},
  };
  for (const Caso &c : casi) {
    SCOPED_TRACE(c.nome);
    auto righe = Trenta();
    for (std::size_t i = 0; i < c.linee.size(); ++i)
      righe[i] = {c.linee[i].quant, c.linee[i].prezzo, c.linee[i].sconto, c.linee[i].esente};
    QString iva = c.iva;
    TotaliTrenta totali;
    ASSERT_FALSE(CalcolaTotaliTrentaRighe(righe, iva, totali));
    EXPECT_EQ(QStringList({totali.imponibile, totali.imposta, totali.totIva, totali.esente, totali.totale}), c.attesi);
    EXPECT_TRUE(SommanoAlCentesimo(totali.imponibile, totali.imposta, totali.totIva));
    EXPECT_TRUE(SommanoAlCentesimo(totali.totIva, totali.esente, totali.totale));
  }
}

}  // namespace
