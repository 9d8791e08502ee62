#include "warehouse/ChiamantiMagazzino.h"

#include "app/Forms.h"
#include "common/FornitoreRecord.h"

RigheChiamanti ChiamantiMagazzino() {
  using F = FornitoreFields;
  const Caller magazzino{"magazzino", "frmMagazzino", []() -> QWidget * { return forms().frmMagazzino.form(); }};
  RigheChiamanti righe;
  righe.fornitori = {
      {magazzino, {{"txtFornitore", {F::Ditta}}, {"txtRecapiti", {F::Recapito}}, {"txtOrdine", {F::Ordine}}}}};
  righe.articoli = {{magazzino, {}}};  // the article editor takes the whole card
  righe.allegati = {magazzino};
  return righe;
}
