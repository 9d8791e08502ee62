/*
 * Configures the vehicle find dialog. Configurazione describes the Flotta archive, a row made of
 * make and model, plate, owner, phone and notes, ten labelled filters each tied to one vehicle
 * field, the report texts and a loader made from the registered callers. The callers sit in a
 * static list that ImpostaChiamanti replaces as a whole.
 */
#include "registries/TfrmTrovaFlotta.h"

#include "common/AutomezzoRecord.h"

namespace {
using A = AutomezzoFields;

// Runs each time a dialog is constructed, so the loader sees the callers as they stand at that
// moment.
ListDialogConfig Configurazione() {
  const ArchiveType archive = ArchiveType::Of<TAutomezzo>(ArchivioFlotta);
  return {" Trova automezzi in archivio",
          archive,
          {{A::Marca, A::Modello, 30}, "  Targa: ", {A::Targa, 12}, "  ", {A::Conducente, 25}, "  Tel. ",
           {A::Recapito, 15}, "  ", A::Note},
          {{"txtVeicolo", "Tipo veicolo:", A::Veicolo},
           {"txtAlimentazione", "Alimentazione:", A::Alimentazione},
           {"txtMarca", "Marca:", A::Marca},
           {"txtModello", "Modello:", A::Modello},
           {"txtTarga", "Targa:", A::Targa},
           {"txtTelaio", "Telaio:", A::Telaio},
           {"txtConducente", "Proprietario:", A::Conducente},
           {"txtCodFisc", "Codice fiscale:", A::CodFisc},
           {"txtIncidenti", "Incidenti subiti:", A::Incidenti},
           {"txtNote", "Note:", A::Note}},
          {},
          "Il presente riepilogo contiene ",
          "Riepilogo parco automezzi",
          LoaderFor(archive, TfrmTrovaFlotta::Chiamanti())};
}
}  // namespace

TfrmTrovaFlotta::TfrmTrovaFlotta(QWidget *owner) : ListDialog(Configurazione(), owner) {}

// Starts empty; until ImpostaChiamanti fills it, LoaderFor receives no callers.
std::vector<FindTarget> TfrmTrovaFlotta::chiamanti_;

const std::vector<FindTarget> &TfrmTrovaFlotta::Chiamanti() { return chiamanti_; }

// The new list is moved in and replaces the previous one entirely.
void TfrmTrovaFlotta::ImpostaChiamanti(std::vector<FindTarget> chiamanti) { chiamanti_ = std::move(chiamanti); }
