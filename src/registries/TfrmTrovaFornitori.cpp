/*
 * Configures the supplier find dialog. Configurazione describes the Fornitori archive, a row made
 * of company, holder, phone and notes, ten labelled filters each tied to one supplier field, the
 * report texts and a loader built from the registered callers. The callers sit in a static list
 * that ImpostaChiamanti replaces as a whole and Chiamanti returns by reference.
 */
#include "registries/TfrmTrovaFornitori.h"

#include "common/FornitoreRecord.h"

namespace {
using F = FornitoreFields;

// Runs each time a dialog is constructed, so Chiamanti() is read as it stands at that moment.
ListDialogConfig Configurazione() {
  const ArchiveType archive = ArchiveType::Of<TFornitore>(ArchivioFornitori);
  return {" Trova fornitori in archivio",
          archive,
          {{F::Ditta, 30}, "  ", {F::Titolare, 30}, "  Tel. ", {F::Recapito, 20}, "  ", F::Note},
          {{"txtDitta", "Denominazione Ditta:", F::Ditta},
           {"txtTitolare", "Titolare o responsabile:", F::Titolare},
           {"txtPartitaIva", "Partita IVA:", F::PartitaIva},
           {"txtCodFisc", "Codice fiscale:", F::CodFisc},
           {"txtIndirizzoRes", "Via / Piazza e numero civico:", F::IndirizzoRes},
           {"txtComuneRes", QString::fromUtf8("Città:"), F::ComuneRes},
           {"txtArticoli", "Articoli forniti:", F::Articoli},
           {"txtOfferte", "Offerte e sconti:", F::Offerte},
           {"txtQuestioni", "Questioni in sospeso:", F::Questioni},
           {"txtNote", "Note:", F::Note}},
          {},
          "Il presente riepilogo contiene ",
          "Riepilogo fornitori",
          LoaderFor(archive, TfrmTrovaFornitori::Chiamanti())};
}
}  // namespace

TfrmTrovaFornitori::TfrmTrovaFornitori(QWidget *owner) : ListDialog(Configurazione(), owner) {}

// Starts empty; until ImpostaChiamanti fills it, LoaderFor receives no callers.
std::vector<FindTarget> TfrmTrovaFornitori::chiamanti_;

const std::vector<FindTarget> &TfrmTrovaFornitori::Chiamanti() { return chiamanti_; }

void TfrmTrovaFornitori::ImpostaChiamanti(std::vector<FindTarget> chiamanti) { chiamanti_ = std::move(chiamanti); }
