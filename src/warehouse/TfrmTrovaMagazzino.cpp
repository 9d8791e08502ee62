#include "warehouse/TfrmTrovaMagazzino.h"

#include "app/Forms.h"
#include "warehouse/RigaArticolo.h"

namespace {
using A = ArticoloFields;

// The callers, each returning its global instance.
const std::vector<FindTarget> kChiamanti = {
    {{"magazzino", "frmMagazzino", []() -> QWidget * { return forms().frmMagazzino.form(); }}, {}},
    {{"depositopne", "frmDepositoPne", []() -> QWidget * { return forms().frmDepositoPne.form(); }},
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
