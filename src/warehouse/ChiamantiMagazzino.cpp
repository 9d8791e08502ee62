/*
 * Lists the warehouse editor, tagged "magazzino", as a caller of the shared supplier, article and
 * attachment dialogs.
 */
#include "warehouse/ChiamantiMagazzino.h"

#include "common/FornitoreRecord.h"
#include "warehouse/FormeMagazzino.h"

RigheChiamanti ChiamantiMagazzino() {
  using F = FornitoreFields;
  const Caller magazzino{"magazzino", "frmMagazzino", []() -> QWidget * { return formeMagazzino().frmMagazzino.form(); }};
  RigheChiamanti righe;
  // A chosen supplier fills txtFornitore, txtRecapiti and txtOrdine from its Ditta, Recapito and
  // Ordine fields.
  righe.fornitori = {
      {magazzino, {{"txtFornitore", {F::Ditta}}, {"txtRecapiti", {F::Recapito}}, {"txtOrdine", {F::Ordine}}}}};
  righe.articoli = {{magazzino, {}}};  // the article editor takes the whole card
  righe.allegati = {magazzino};
  return righe;
}
