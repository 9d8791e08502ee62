/*
 * Configures the customer find dialog. Configurazione describes the Clienti archive, the row
 * layout and ten labelled filters, each tied to one customer field, and adds the report texts and
 * a loader made by LoaderFor from the registered callers. The callers are kept in a static list
 * that ImpostaChiamanti replaces as a whole and Chiamanti returns by reference.
 */
#include "registries/TfrmTrovaClienti.h"

#include "common/ClienteRecord.h"

namespace {
using C = ClienteFields;

// Runs each time a dialog is constructed, so Chiamanti() is read as it stands at that moment.
ListDialogConfig Configurazione() {
  const ArchiveType archive = ArchiveType::Of<TCliente>(ArchivioClienti);
  return {" Trova clienti in archivio",
          archive,
          {{C::Cognome, C::Nome, 30}, "  Tel. ", {C::Recapito, 16}, "  ", {C::Marca, 20}, "  Targa: ",
           {C::Targa, 10}, "  ", C::Note},
          {{"txtCognome", "Cognome Cliente:", C::Cognome},
           {"txtDitta", "Denominazione Ditta:", C::Ditta},
           {"txtPartitaIva", "Partita IVA:", C::PartitaIva},
           {"txtCodFisc", "Codice fiscale:", C::CodFisc},
           {"txtComuneRes", "Comune di residenza:", C::ComuneRes},
           {"txtMarca", "Marca e modello veicolo:", C::Marca},
           {"txtTarga", "Targa:", C::Targa},
           {"txtCodiceDest", "Codice Destinatario:", C::CodiceDest},
           {"txtQuestioni", "Questioni in sospeso:", C::Questioni},
           {"txtNote", "Note:", C::Note}},
          {},
          "Il presente riepilogo contiene ",
          "Riepilogo clienti",
          LoaderFor(archive, TfrmTrovaClienti::Chiamanti())};
}
}  // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner) : ListDialog(Configurazione(), owner) {}

// Starts empty; until ImpostaChiamanti fills it, LoaderFor receives no callers.
std::vector<FindTarget> TfrmTrovaClienti::chiamanti_;

const std::vector<FindTarget> &TfrmTrovaClienti::Chiamanti() { return chiamanti_; }

// The new list is moved in and replaces the previous one entirely.
void TfrmTrovaClienti::ImpostaChiamanti(std::vector<FindTarget> chiamanti) { chiamanti_ = std::move(chiamanti); }
