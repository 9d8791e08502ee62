#include "common/TotaliTrentaRighe.h"

#include "common/Numbers.h"
#include "common/Text.h"

namespace {

bool Blank(const QString &text) { return Trim(text).isEmpty(); }

// A total that does not pass through its text before rounding.
QString TestoArrotondato(double value) { return NormalizzaImporto(FormatNumber(Arrotonda(value, 2))); }

}  // namespace

std::optional<ValoreIllegibile> CalcolaTotaliTrentaRighe(std::vector<RigaTrenta> &righe, QString &percIva,
                                                         TotaliTrenta &totali) {
  const auto fail = [&totali](const ValoreIllegibile &errore) {
    totali = {};
    return errore;
  };

  for (std::size_t i = 0; i < righe.size(); ++i) {
    RigaTrenta &riga = righe[i];
    const NettoRiga netto = CalcolaNettoRiga(int(i) + 1, riga.quant, riga.prezzo, riga.percSconto, "1");
    if (netto.saltata) {
      riga.importo.clear();
      continue;
    }
    if (netto.errore) return fail(*netto.errore);
    riga.importo = TestoImporto(netto.netto, 4);
  }

  // Every amount was just written or emptied, so each reads as a number.
  double imponibile = 0, esente = 0;
  for (const RigaTrenta &riga : righe) {
    const double importo = Blank(riga.importo) ? 0.0 : double(*ParseNumber(riga.importo));
    (riga.esente ? esente : imponibile) += importo;
  }

  if (Blank(percIva)) percIva = QStringLiteral("0");
  const auto aliquota = Valore(percIva);
  if (!aliquota) return fail({0, ValoreIllegibile::PercIva, percIva});
  const double imposta = double(*aliquota * imponibile / 100);
  const double totIva = double((long double)imponibile + imposta);
  const double totale = double((long double)totIva + esente);

  // The total, the taxable and the exempt totals keep their own figures; the total with VAT
  // is the total less the exempt one and the tax that less the taxable one, so that every
  // sum the page shows holds to the cent.
  const QString testoImponibile = TestoImporto(imponibile, 2), testoEsente = TestoImporto(esente, 2),
                testoTotale = TestoArrotondato(totale);
  const QString testoTotIva = ImpostaDaTotali(testoTotale, testoEsente);
  totali = {testoImponibile, ImpostaDaTotali(testoTotIva, testoImponibile), testoTotIva, testoEsente, testoTotale};
  return std::nullopt;
}
