// The one way every document totals its lines: per rate, each rate's taxable and tax
// rounded to the cent, the totals the sums of those rounded figures.
#include "common/TotaliIva.h"

#include <gtest/gtest.h>

#include "common/Numbers.h"

namespace {

struct Importo {
  std::optional<long double> aliquota;  // none: exempt
  long double importo;
};

TotaliIva Totalizza(const std::vector<Importo> &importi) {
  SommeIva somme;
  for (const Importo &i : importi) i.aliquota ? somme.Aggiungi(*i.aliquota, i.importo) : somme.AggiungiEsente(i.importo);
  return CalcolaTotaliIva(somme.gruppi());
}

QString Testo(long double valore) { return TestoImporto(valore, 2).value_or("<out of range>"); }

TEST(TotaliIva, SumsPerRateRoundsEachRateAndAddsTheRoundedFigures) {
  const struct {
    const char *nome;
    std::vector<Importo> importi;
    const char *imponibile, *imposta, *esente, *totale;
  } casi[] = {
      // 22 % of 3953,725 is 869,8195: the tax is the rate applied, not the total less the taxable.
      {"the garage quote", {{22, 730}, {22, 2500}, {22, 723.725L}}, "3953,73", "869,82", "0,00", "4823,55"},
      {"a transport line at 10 %", {{10, 18.485L}}, "18,49", "1,85", "0,00", "20,34"},
      // Each rate rounds on its own: 0,125 at 10 % and 2,50 at 5 % give two half cents up.
      {"two rates", {{10, 1.25L}, {5, 2.5L}}, "3,75", "0,26", "0,00", "4,01"},
      // Equal rates are one rate: 0,125 twice at 22 % is 0,25 taxed 0,055.
      {"one rate met twice", {{22, 0.125L}, {10, 1}, {22, 0.125L}}, "1,25", "0,16", "0,00", "1,41"},
      // Rate 0 bears no tax, whatever the rounding of its sum.
      {"rate 0 and an exempt line", {{0, 1.004L}, {std::nullopt, 0.004L}}, "1,00", "0,00", "0,00", "1,00"},
      {"exempt lines apart", {{22, 0.125L}, {std::nullopt, 10}, {std::nullopt, 10.005L}}, "0,13", "0,03", "20,01",
       "20,17"},
      {"negative amounts round away from zero", {{22, -500.0625L}}, "-500,06", "-110,01", "0,00", "-610,07"},
      {"nothing", {}, "0,00", "0,00", "0,00", "0,00"},
  };
  for (const auto &c : casi) {
    SCOPED_TRACE(c.nome);
    const TotaliIva t = Totalizza(c.importi);
    EXPECT_EQ(Testo(t.imponibile), c.imponibile);
    EXPECT_EQ(Testo(t.imposta), c.imposta);
    EXPECT_EQ(Testo(t.esente), c.esente);
    EXPECT_EQ(Testo(t.totale), c.totale);
  }
}

TEST(TotaliIva, GivesEachGroupItsRoundedFiguresInOrder) {
  const TotaliIva t = Totalizza({{10, 18.485L}, {std::nullopt, 0.005L}, {22, 0.125L}, {10, 1}});
  ASSERT_EQ(t.gruppi.size(), 3u);
  EXPECT_EQ(Testo(t.gruppi[0].imponibile), "19,49");
  EXPECT_EQ(Testo(t.gruppi[0].imposta), "1,95");
  EXPECT_EQ(Testo(t.gruppi[1].imponibile), "0,01");
  EXPECT_EQ(Testo(t.gruppi[1].imposta), "0,00");
  EXPECT_EQ(Testo(t.gruppi[2].imponibile), "0,13");
  EXPECT_EQ(Testo(t.gruppi[2].imposta), "0,03");
}

}  // namespace
