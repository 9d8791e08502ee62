// Amounts of 10^15 and more, which only the exponent form can write ("1E15"): no amount
// text is written that the program cannot read back. The document computations stop with
// a warning naming the line and the field, and leave no total as if computed.
#include <gtest/gtest.h>

#include "common/Numbers.h"
#include "common/TotaliDocumento.h"
#include "common/TotaliTrentaRighe.h"

namespace {

// Every text a computation left reads back as a number, or is blank or "---".
void TuttoLeggibile(const QStringList &testi) {
  // Blank text and "---" are accepted besides numbers; any other text a computation leaves must
  // get through ParseNumber.
  for (const QString &testo : testi)
    EXPECT_TRUE(testo.isEmpty() || testo == "---" || ParseNumber(testo)) << testo.toStdString();
}

// TestoImporto returns nullopt once the rounded value reaches 10^15 in magnitude, and also for
// infinity and NaN. For example, 999999999999999.5 at 0 decimals rounds up to 10^15 and is
// refused, while 999999999999999.4 rounds down and is written with two decimals.
TEST(TestoImporto, WritesOnlyAmountsThatReadBack) {
  const struct {
    long double valore;
    int decimali;
    std::optional<QString> testo;
  } casi[] = {
      {12, 2, "12,00"},
      {0.125L, 4, "0,125"},
      {-2.675L, 2, "-2,68"},
      {999999999999999.0L, 2, "999999999999999,00"},
      {999999999999999.4L, 0, "999999999999999,00"},
      {999999999999999.5L, 0, std::nullopt},  // rounds up to 10^15
      {1e15L, 4, std::nullopt},
      {-1e15L, 2, std::nullopt},
      {1e300L, 2, std::nullopt},
      {std::numeric_limits<long double>::infinity(), 2, std::nullopt},
      {std::numeric_limits<long double>::quiet_NaN(), 2, std::nullopt},
  };
  // Each text that TestoImporto returns is also parsed back below, so a written amount is always
  // one the program can read.
  for (const auto &c : casi) {
    EXPECT_EQ(TestoImporto(c.valore, c.decimali), c.testo) << double(c.valore);
    if (c.testo) {
      EXPECT_TRUE(ParseNumber(*c.testo));
    }
  }
  // A typed amount out of range is left as typed (it reads back), never completed into "1E15,00".
  EXPECT_EQ(FixImportoOnExit("1E15", 2, "", "0,00"), "1E15");
  // The 16-digit plain form is also left untouched at 4 decimals instead of gaining decimals.
  EXPECT_EQ(FixImportoOnExit("1000000000000000", 4, "", "0,00"), "1000000000000000");
}

TEST(ImportiFuoriIntervallo, FiftyLineComputationStopsAtTheLineAndField) {
  using C = ValoreIllegibile;
  const struct {
    const char *nome;
    std::vector<RigaImporti> righe;
    int linea;
    C::Campo campo;
  } casi[] = {
      {"ten times 10^14", {{"1", "10", "", "22"}, {"10", "100000000000000", "", "22"}}, 2, C::Imponibile},
      {"a price that rounds up to 10^15", {{"1", "999999999999999,99995", "", ""}}, 1, C::Imponibile},
      {"the tax takes the line total over", {{"1", "900000000000000", "", "22"}}, 1, C::TotaleRiga},
      {"lines in range, their sum out of it",
       {{"1", "600000000000000", "", ""}, {"1", "600000000000000", "", ""}}, 0, C::TotImponibile},
  };
  for (const auto &c : casi) {
    SCOPED_TRACE(c.nome);
    std::vector<RigaImporti> righe = c.righe;
    // Padding to 50 adds default, blank lines, as the fifty-line form has.
    righe.resize(50);
    // The totals start as real figures, so the test can see every one of them replaced by "---"
    // rather than left standing.
    TotaliImporti totali{"1,00", "0,22", "1,22"};
    const std::optional<ValoreIllegibile> errore = CalcolaTotaliDocumento(righe, totali);
    ASSERT_TRUE(errore);
    EXPECT_TRUE(errore->fuoriIntervallo);
    EXPECT_EQ(errore->linea, c.linea);
    EXPECT_EQ(errore->campo, c.campo);
    EXPECT_EQ(QStringList({totali.imponibile, totali.imposta, totali.totale}), QStringList({"---", "---", "---"}));
    // Lines already computed before the stop must still hold text that reads back.
    for (const RigaImporti &riga : righe) TuttoLeggibile({riga.imponibile, riga.prezzoTot});
  }
  // Just below the limit every figure is written plainly.
  std::vector<RigaImporti> righe(50);
  // The largest 15-digit whole amount on one untaxed line is accepted and written with two
  // decimals, both on the line and in the document total.
  righe[0] = {"1", "999999999999999", "", ""};
  TotaliImporti totali;
  ASSERT_FALSE(CalcolaTotaliDocumento(righe, totali));
  EXPECT_EQ(righe[0].imponibile, "999999999999999,00");
  EXPECT_EQ(totali.totale, "999999999999999,00");

  // A line error names the field and line number.
  EXPECT_EQ(MessaggioValoreIllegibile(ImportoFuoriIntervallo(2, C::Imponibile)),
            QString::fromUtf8("Attenzione: l'importo del campo imponibile nella linea 2 è troppo grande: gli importi "
                              "devono essere inferiori a 1000000000000000.\n\r\n\rCorreggere le quantità e i prezzi "
                              "prima di proseguire."));
  EXPECT_EQ(MessaggioValoreIllegibile(ImportoFuoriIntervallo(0, C::TotImponibile)),
            QString::fromUtf8("Attenzione: l'importo del campo totale imponibile del documento è troppo grande: gli "
                              "importi devono essere inferiori a 1000000000000000.\n\r\n\rCorreggere le quantità e i "
                              "prezzi prima di proseguire."));
}

TEST(ImportiFuoriIntervallo, ThirtyLineComputationStopsAtTheLineAndField) {
  using C = ValoreIllegibile;
  struct Riga {
    const char *quant, *prezzo;
    bool esente;
  };
  const struct {
    const char *nome;
    std::vector<Riga> righe;
    int linea;
    C::Campo campo;
  } casi[] = {
      {"500000 times 2000000000", {{"1", "10", false}, {"500000", "2000000000", false}}, 2, C::Importo},
      {"two taxable lines", {{"1", "600000000000000", false}, {"1", "600000000000000", false}}, 0, C::TotImponibile},
      {"two exempt lines", {{"1", "600000000000000", true}, {"1", "600000000000000", true}}, 0, C::TotEsente},
  };
  for (const auto &c : casi) {
    SCOPED_TRACE(c.nome);
    std::vector<RigaTrenta> righe(30);
    // The bool member marks the line exempt; the third member is left blank.
    for (std::size_t i = 0; i < c.righe.size(); ++i) righe[i] = {c.righe[i].quant, c.righe[i].prezzo, "", c.righe[i].esente};
    QString iva = "22";
    // Unlike the fifty-line totals, which become "---", these five seeded totals must all end up
    // empty after a stop.
    TotaliTrenta totali{"1", "2", "3", "4", "5"};
    const std::optional<ValoreIllegibile> errore = CalcolaTotaliTrentaRighe(righe, iva, totali);
    ASSERT_TRUE(errore);
    EXPECT_TRUE(errore->fuoriIntervallo);
    EXPECT_EQ(errore->linea, c.linea);
    EXPECT_EQ(errore->campo, c.campo);
    EXPECT_EQ(QStringList({totali.imponibile, totali.imposta, totali.totIva, totali.esente, totali.totale}),
              QStringList({"", "", "", "", ""}));
    for (const RigaTrenta &riga : righe) TuttoLeggibile({riga.importo});
  }
}

}  // namespace
