#include "warehouse/TfrmTrovaMagazzino.h"

#include "app/Forms.h"
#include "warehouse/RigaArticolo.h"
#include "warehouse/TfrmMagazzino.h"

namespace {
using A = ArticoloFields;

// Callers whose form is not built yet have no instance; when the form lands, its entry
// returns it, e.g. []() -> QWidget * { return forms().frmDepositoPne; }.
const std::vector<FindTarget> kChiamanti = {
    {{"magazzino", "frmMagazzino", []() -> QWidget * { return forms().frmMagazzino; }}, {}},
    {{"depositopne", "frmDepositoPne", nullptr},  // TODO: wire with TfrmDepositoPne
     {{"txtMarca", {A::Marca}},
      {"txtModello", {A::Modello}},
      {"txtConsumo", {A::Consumo}},
      {"txtAderenza", {A::Aderenza}},
      {"txtRumore", {A::Rumore}},
      {"txtOnde", {A::Onde}}}},
};

ListDialogConfig Configurazione() {
  const ArchiveType archive = ArchiveType::Of<TArticolo>(ArchivioMagazzino);
  return {" Trova articoli in magazzino",
          archive,
          RigaArticolo(),
          {{"txtCodice", "Codice articolo:", A::Codice},
           {"txtTipologia", "Tipologia:", A::Tipologia},
           {"txtMarca", "Marca:", A::Marca},
           {"txtModello", "Modello:", A::Modello},
           {"txtDescrizione", "Descrizione in fattura:", A::Descrizione},
           {"txtAccessori", "Accessori:", A::Accessori},
           {"txtFornitore", "Fornitore:", A::Fornitore},
           {"txtDocumento", "Estremi documento di acquisto:", A::Documento},
           {"txtCollocazione", "Collocazione in magazzino:", A::Collocazione},
           {"txtNote", "Note:", A::Note}},
          {},
          "Il presente elenco contiene ",
          "Riepilogo articoli in magazzino",
          LoaderFor(archive, kChiamanti)};
}
}  // namespace

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget *owner) : ListDialog(Configurazione(), owner) {}

const std::vector<FindTarget> &TfrmTrovaMagazzino::Chiamanti() { return kChiamanti; }
