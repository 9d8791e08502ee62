#include "registries/TfrmTrovaFornitori.h"

#include "app/Forms.h"
#include "common/FornitoreRecord.h"

namespace {
using F = FornitoreFields;

// The callers, in the order the tags are tried. Each names its global instance as a plain
// form, whose controls are reached by name.
const std::vector<FindTarget> kChiamanti = {
    {{"fornitori", "frmFornitori", []() -> QWidget * { return forms().frmFornitori.form(); }}, {}},
    {{"magazzino", "frmMagazzino", []() -> QWidget * { return forms().frmMagazzino.form(); }},
     {{"txtFornitore", {F::Ditta}}, {"txtRecapiti", {F::Recapito}}, {"txtOrdine", {F::Ordine}}}},
};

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
          LoaderFor(archive, kChiamanti)};
}
}  // namespace

TfrmTrovaFornitori::TfrmTrovaFornitori(QWidget *owner) : ListDialog(Configurazione(), owner) {}

const std::vector<FindTarget> &TfrmTrovaFornitori::Chiamanti() { return kChiamanti; }
