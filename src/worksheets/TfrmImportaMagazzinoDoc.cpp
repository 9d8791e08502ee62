#include "worksheets/TfrmImportaMagazzinoDoc.h"

#include <deque>

#include "app/Forms.h"
#include "common/ArticoloRecord.h"
#include "common/SchedaLavoroRecord.h"
#include "worksheets/TfrmLavoro.h"

namespace {
// "lav_art_NN" -> txtCodiceNN := Codice, txtDescrizioneNN := Descrizione, txtPrezzoNN := Prezzo.
const std::vector<FindTarget> &RigheLavoro20() {
  using A = ArticoloFields;
  static std::deque<QByteArray> nomi;  // the table points into them; a deque never moves them
  static const std::vector<FindTarget> targets = [] {
    const auto nome = [](const char *prefix, int riga) {
      return nomi.emplace_back(prefix + QByteArray::number(riga).rightJustified(2, '0')).constData();
    };
    std::vector<FindTarget> rows;
    for (int riga = 1; riga <= RigheLavoro; ++riga)
      rows.push_back({{nome("lav_art_", riga), "frmLavoro", []() -> QWidget * { return forms().frmLavoro; }},
                      {{nome("txtCodice", riga), {A::Codice}},
                       {nome("txtDescrizione", riga), {A::Descrizione}},
                       {nome("txtPrezzo", riga), {A::Prezzo}}}});
    return rows;
  }();
  return targets;
}
}  // namespace

TfrmImportaMagazzinoDoc::TfrmImportaMagazzinoDoc(QWidget *owner)
    : ArticlePicker({" Importa articoli da magazzino", RigheLavoro20()}, owner) {}
