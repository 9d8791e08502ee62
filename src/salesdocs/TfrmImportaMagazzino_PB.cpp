#include "salesdocs/TfrmImportaMagazzino_PB.h"

#include "app/Forms.h"
#include "common/ArticoloRecord.h"
#include "common/Text.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "salesdocs/TfrmPreventiviBrevi.h"
#include "ui/Services.h"

namespace {
std::vector<FindTarget> Righe() {
  using A = ArticoloFields;
  const std::vector<ColonnaArticolo> colonne = {
      {"txtCodice", A::Codice}, {"txtDesc", A::Descrizione}, {"txtPrezzo", A::Prezzo}};
  std::vector<FindTarget> targets =
      TargetsLinee("ddt_art_", "frmDDTBrevi", []() -> QWidget * { return forms().frmDDTBrevi; },
                   LineDocumentEditorTrenta::kLinee, colonne);
  const std::vector<FindTarget> preventivi =
      TargetsLinee("pre_art_", "frmPreventiviBrevi", []() -> QWidget * { return forms().frmPreventiviBrevi; },
                   LineDocumentEditorTrenta::kLinee, colonne);
  targets.insert(targets.end(), preventivi.begin(), preventivi.end());
  return targets;
}
}  // namespace

TfrmImportaMagazzino_PB::TfrmImportaMagazzino_PB(QWidget *owner)
    : ArticlePicker({" Importa articoli da magazzino", Righe()}, owner) {}

void TfrmImportaMagazzino_PB::ApriPerLinea(LineDocumentEditorTrenta &editor, const QString &tag) {
  TfrmImportaMagazzino_PB picker(&editor);
  picker.lblMemory->setText(tag);
  const QString quantita = Trim(editor.linea(tag.right(2).toInt()).txtQuant->text());
  if (!quantita.isEmpty()) picker.txtQuant->setText(quantita);
  showModal(picker);
}
