/*
 * Configures the article find dialog as a ListDialog over the warehouse archive, using the article
 * row layout and the article filters. A double-click is handled by a loader built from the static
 * list of callers, which ImpostaChiamanti replaces and Chiamanti reads.
 */
#include "warehouse/TfrmTrovaMagazzino.h"

#include "engines/RigaArticolo.h"

namespace {
using A = ArticoloFields;

ListDialogConfig Configurazione() {
  const ArchiveType archive = ArchiveType::Of<TArticolo>(ArchivioMagazzino);
  return {" Trova articoli in magazzino",
          archive,
          RigaArticolo(),
          FiltriArticolo("Descrizione in fattura:"),
          {},
          "Il presente elenco contiene ",
          "Riepilogo articoli in magazzino",
          LoaderFor(archive, TfrmTrovaMagazzino::Chiamanti())};
}
}  // namespace

TfrmTrovaMagazzino::TfrmTrovaMagazzino(QWidget *owner) : ListDialog(Configurazione(), owner) {}

// This list is empty until ImpostaChiamanti fills it.
std::vector<FindTarget> TfrmTrovaMagazzino::chiamanti_;

const std::vector<FindTarget> &TfrmTrovaMagazzino::Chiamanti() { return chiamanti_; }

void TfrmTrovaMagazzino::ImpostaChiamanti(std::vector<FindTarget> chiamanti) { chiamanti_ = std::move(chiamanti); }
