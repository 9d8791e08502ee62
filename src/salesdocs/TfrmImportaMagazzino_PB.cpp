/*
 * Builds the article picker of the thirty-line documents from a single list of line targets. Righe
 * asks TargetsLinee for the transport document lines and then for the quote lines, with the same
 * code, description and price columns and the quantity field "txtQuant".
 */
#include "salesdocs/TfrmImportaMagazzino_PB.h"

#include "common/ArticoloRecord.h"
#include "salesdocs/FormeDocumenti.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "salesdocs/TfrmPreventiviBrevi.h"

namespace {
std::vector<LineaArticolo> Righe() {
  using A = ArticoloFields;
  const std::vector<ColonnaArticolo> colonne = {
      {"txtCodice", A::Codice}, {"txtDesc", A::Descrizione}, {"txtPrezzo", A::Prezzo}};
  std::vector<LineaArticolo> linee =
      TargetsLinee("ddt_art_", "frmDDTBrevi", []() -> QWidget * { return formeDocumenti().frmDDTBrevi.form(); },
                   LineDocumentEditorTrenta::kLinee, colonne, "txtQuant");
  const std::vector<LineaArticolo> preventivi =
      TargetsLinee("pre_art_", "frmPreventiviBrevi", []() -> QWidget * { return formeDocumenti().frmPreventiviBrevi.form(); },
                   LineDocumentEditorTrenta::kLinee, colonne, "txtQuant");
  // The quote targets go after the transport document ones, so one picker serves the tags of both
  // editors.
  linee.insert(linee.end(), preventivi.begin(), preventivi.end());
  return linee;
}
}  // namespace

TfrmImportaMagazzino_PB::TfrmImportaMagazzino_PB(QWidget *owner)
    : ArticlePicker({" Importa articoli da magazzino", Righe()}, owner) {}
