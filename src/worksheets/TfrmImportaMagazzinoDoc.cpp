#include "worksheets/TfrmImportaMagazzinoDoc.h"

#include "app/Forms.h"
#include "common/ArticoloRecord.h"
#include "common/SchedaLavoroRecord.h"
#include "worksheets/TfrmLavoro.h"

namespace {
// "lav_art_NN" -> txtCodiceNN := Codice, txtDescrizioneNN := Descrizione, txtPrezzoNN := Prezzo.
const std::vector<FindTarget> &RigheLavoro20() {
  using A = ArticoloFields;
  static const std::vector<FindTarget> targets = [] {
    std::vector<FindTarget> rows;
    for (int riga = 1; riga <= RigheLavoro; ++riga)
      rows.push_back({{NomeLinea("lav_art_", riga), "frmLavoro", []() -> QWidget * { return forms().frmLavoro; }},
                      {{NomeLinea("txtCodice", riga), {A::Codice}},
                       {NomeLinea("txtDescrizione", riga), {A::Descrizione}},
                       {NomeLinea("txtPrezzo", riga), {A::Prezzo}}}});
    return rows;
  }();
  return targets;
}
}  // namespace

TfrmImportaMagazzinoDoc::TfrmImportaMagazzinoDoc(QWidget *owner)
    : ArticlePicker({" Importa articoli da magazzino", RigheLavoro20()}, owner) {}
