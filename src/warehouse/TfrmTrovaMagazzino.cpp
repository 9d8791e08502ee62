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
          FiltriArticolo("Descrizione in fattura:"),
          {},
          "Il presente elenco contiene ",
          "Riepilogo articoli in magazzino",
          LoaderFor(archive, kChiamanti)};
}
}  // namespace

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget *owner) : ListDialog(Configurazione(), owner) {}

const std::vector<FindTarget> &TfrmTrovaMagazzino::Chiamanti() { return kChiamanti; }
