#include "salesdocs/TfrmImportaMagazzino_PB.h"

#include "common/ArticoloRecord.h"
#include "salesdocs/FormeDocumenti.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "salesdocs/TfrmPreventiviBrevi.h"

namespace {
std::vector<FindTarget> Righe() {
  using A = ArticoloFields;
  const std::vector<ColonnaArticolo> colonne = {
      {"txtCodice", A::Codice}, {"txtDesc", A::Descrizione}, {"txtPrezzo", A::Prezzo}};
  std::vector<FindTarget> targets =
      TargetsLinee("ddt_art_", "frmDDTBrevi", []() -> QWidget * { return formeDocumenti().frmDDTBrevi.form(); },
                   LineDocumentEditorTrenta::kLinee, colonne);
  const std::vector<FindTarget> preventivi =
      TargetsLinee("pre_art_", "frmPreventiviBrevi", []() -> QWidget * { return formeDocumenti().frmPreventiviBrevi.form(); },
                   LineDocumentEditorTrenta::kLinee, colonne);
  targets.insert(targets.end(), preventivi.begin(), preventivi.end());
  return targets;
}
}  // namespace

TfrmImportaMagazzino_PB::TfrmImportaMagazzino_PB(QWidget *owner)
    : ArticlePicker({" Importa articoli da magazzino", Righe()}, owner) {}
