#include "common/TotaliTrentaRighe.h"

#include "common/Numbers.h"
#include "common/Text.h"

namespace {

bool Blank(const QString &text) { return Trim(text).isEmpty(); }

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
    const std::optional<QString> importo = TestoImporto(netto.netto, 4);
    if (!importo) return fail(ImportoFuoriIntervallo(int(i) + 1, ValoreIllegibile::Importo));
    riga.importo = *importo;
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
  const std::optional<QString> testoImponibile = TestoImporto(imponibile, 2), testoEsente = TestoImporto(esente, 2),
                               testoTotale = TestoImporto(totale, 2);
  if (!testoImponibile) return fail(ImportoFuoriIntervallo(0, ValoreIllegibile::TotImponibile));
  if (!testoEsente) return fail(ImportoFuoriIntervallo(0, ValoreIllegibile::TotEsente));
  if (!testoTotale) return fail(ImportoFuoriIntervallo(0, ValoreIllegibile::TotDocumento));
  const std::optional<QString> testoTotIva = ImpostaDaTotali(*testoTotale, *testoEsente);
  if (!testoTotIva) return fail(ImportoFuoriIntervallo(0, ValoreIllegibile::TotIva));
  const std::optional<QString> testoImposta = ImpostaDaTotali(*testoTotIva, *testoImponibile);
  if (!testoImposta) return fail(ImportoFuoriIntervallo(0, ValoreIllegibile::TotImposta));
  totali = {*testoImponibile, *testoImposta, *testoTotIva, *testoEsente, *testoTotale};
  return std::nullopt;
}
