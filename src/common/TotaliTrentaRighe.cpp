/*
 * Computes a document whose lines share one VAT rate and may each be marked exempt. Each line's
 * net comes from CalcolaNettoRiga and is written to its amount with four decimals, with no
 * per-line tax. After that the document rate is read, the amounts are grouped as rated or exempt,
 * and CalcolaTotaliIva yields the figures for the five totals. Any stop empties every total and is
 * returned, while the lines before it keep their new amounts.
 */
#include "common/TotaliTrentaRighe.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "common/TotaliIva.h"

namespace {

bool Blank(const QString &text) { return Trim(text).isEmpty(); }

}  // namespace

std::optional<ValoreIllegibile> CalcolaTotaliTrentaRighe(std::vector<RigaTrenta> &righe, QString &percIva,
                                                         TotaliTrenta &totali) {
  const auto fail = [&totali](const ValoreIllegibile &errore) {
    // On a stop the totals are left as empty texts, not "---" as in the goods-line computation.
    totali = {};
    return errore;
  };

  for (std::size_t i = 0; i < righe.size(); ++i) {
    RigaTrenta &riga = righe[i];
    // A blank quantity becomes "1" here.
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

  if (Blank(percIva)) percIva = QStringLiteral("0");
  const auto aliquota = Valore(percIva);
  if (!aliquota) return fail({0, ValoreIllegibile::PercIva, percIva});

  // Every amount was just written or emptied, so each reads as a number.
  SommeIva somme;
  for (const RigaTrenta &riga : righe) {
    if (Blank(riga.importo)) continue;
    const long double importo = *ParseNumber(riga.importo);
    // An exempt line goes to the exempt group whatever the document rate is.
    riga.esente ? somme.AggiungiEsente(importo) : somme.Aggiungi(*aliquota, importo);
  }
  const TotaliIva iva = CalcolaTotaliIva(somme.gruppi());
  const std::optional<QString> imponibile = TestoImporto(iva.imponibile, 2), esente = TestoImporto(iva.esente, 2),
                               imposta = TestoImporto(iva.imposta, 2),
                               totIva = TestoImporto(iva.imponibile + iva.imposta, 2),
                               totale = TestoImporto(iva.totale, 2);
  if (!imponibile) return fail(ImportoFuoriIntervallo(0, ValoreIllegibile::TotImponibile));
  if (!esente) return fail(ImportoFuoriIntervallo(0, ValoreIllegibile::TotEsente));
  if (!imposta) return fail(ImportoFuoriIntervallo(0, ValoreIllegibile::TotImposta));
  if (!totIva) return fail(ImportoFuoriIntervallo(0, ValoreIllegibile::TotIva));
  if (!totale) return fail(ImportoFuoriIntervallo(0, ValoreIllegibile::TotDocumento));
  // The totals are assigned only once all five texts succeed, in the order imponibile, imposta,
  // totIva, esente, totale that TotaliTrenta expects.
  totali = {*imponibile, *imposta, *totIva, *esente, *totale};
  return std::nullopt;
}
