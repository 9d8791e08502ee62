/*
 * Builds the tyre quote's article picker. A lazily built table maps the picked article's fields
 * onto the quote editor's line controls under the tag prefix "ric_pne_art_", which is the same
 * prefix the editor's "impMag" entry passes. The constructor hands that table, with the caption,
 * to ArticlePicker.
 */
#include "tyres/TfrmImportaMagazzinoPne.h"

#include "common/ArticoloRecord.h"
#include "common/PreventivoPneRecord.h"
#include "tyres/FormePneumatici.h"

namespace {
const std::vector<LineaArticolo> &RighePneumatici() {
  using A = ArticoloFields;
  // The function-local static is built on the first call and then shared by every picker. The
  // lambda fetches the editor form through formePneumatici() each time it runs, not when the table
  // is built.
  static const std::vector<LineaArticolo> linee =
      TargetsLinee("ric_pne_art_", "frmRicevutePne", []() -> QWidget * { return formePneumatici().frmRicevutePne.form(); },
                   PreventivoPneCampi::Linee,
                   {{"txtCodice", A::Codice},
                    {"txtDesc", A::Descrizione},
                    {"txtPrezzo", A::Prezzo},
                    {"txtConsumo", A::Consumo},
                    {"txtAderenza", A::Aderenza},
                    {"txtRumore", A::Rumore},
                    {"txtOnde", A::Onde}},
                   "txtQuant");
  return linee;
}
}  // namespace

TfrmImportaMagazzinoPne::TfrmImportaMagazzinoPne(QWidget *owner)
    : ArticlePicker({" Importa articoli da magazzino", RighePneumatici()}, owner) {}
