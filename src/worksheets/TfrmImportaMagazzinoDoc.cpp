#include "worksheets/TfrmImportaMagazzinoDoc.h"

#include "common/ArticoloRecord.h"
#include "common/SchedaLavoroRecord.h"
#include "worksheets/FormeLavoro.h"

namespace {
// "lav_art_NN" -> txtCodiceNN := Codice, txtDescrizioneNN := Descrizione, txtPrezzoNN := Prezzo;
// the quantity taken off the stock into an empty txtQuantNN.
const std::vector<LineaArticolo> &RigheLavoro20() {
  using A = ArticoloFields;
  static const std::vector<LineaArticolo> linee =
      TargetsLinee("lav_art_", "frmLavoro", []() -> QWidget * { return formeLavoro().frmLavoro.form(); }, RigheLavoro,
                   {{"txtCodice", A::Codice}, {"txtDescrizione", A::Descrizione}, {"txtPrezzo", A::Prezzo}},
                   "txtQuant");
  return linee;
}
}  // namespace

TfrmImportaMagazzinoDoc::TfrmImportaMagazzinoDoc(QWidget *owner)
    : ArticlePicker({" Importa articoli da magazzino", RigheLavoro20()}, owner) {}
