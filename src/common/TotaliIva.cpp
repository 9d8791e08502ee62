/*
 * Groups line amounts by VAT rate, or into a single exempt group, and builds a document's totals
 * from each group's figures rounded to the cent.
 */
#include "common/TotaliIva.h"

#include "common/Numbers.h"

void SommeIva::Aggiungi(long double aliquota, long double importo) { aggiungi(aliquota, importo); }

void SommeIva::AggiungiEsente(long double importo) { aggiungi(std::nullopt, importo); }

void SommeIva::aggiungi(std::optional<long double> aliquota, long double importo) {
  for (GruppoIva &gruppo : gruppi_)
    if (gruppo.aliquota == aliquota) {
      gruppo.somma += importo;
      return;
    }
  gruppi_.push_back({aliquota, importo});
}

ImportiIva ImportiGruppo(const GruppoIva &gruppo) {
  const long double aliquota = gruppo.aliquota.value_or(0);
  // Example: a group at rate 22 whose sum is 27 gets a taxable of 27.00 and a tax of 5.94.
  return {Arrotonda(gruppo.somma, 2), aliquota == 0 ? 0 : Arrotonda(gruppo.somma * aliquota / 100, 2)};
}

TotaliIva CalcolaTotaliIva(const std::vector<GruppoIva> &gruppi) {
  TotaliIva totali;
  for (const GruppoIva &gruppo : gruppi) {
    const ImportiIva importi = ImportiGruppo(gruppo);
    totali.gruppi.push_back(importi);
    (gruppo.aliquota ? totali.imponibile : totali.esente) += importi.imponibile;
    totali.imposta += importi.imposta;
  }
  // Sums of cents: rounding them again only clears the binary error of the additions.
  totali.imponibile = Arrotonda(totali.imponibile, 2);
  totali.imposta = Arrotonda(totali.imposta, 2);
  totali.esente = Arrotonda(totali.esente, 2);
  totali.totale = Arrotonda(totali.imponibile + totali.imposta + totali.esente, 2);
  return totali;
}
