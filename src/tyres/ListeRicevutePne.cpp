/*
 * Builds the two list dialogs of stored tyre quotes from configs. The pending list starts from the
 * follow-up config on the Saldata field and then changes its order and tab order. The find dialog
 * spells out its ten search entries and a loader that sends a double-clicked quote to the quote
 * editor. Each constructor only hands a freshly built config to ListDialog.
 */
#include "tyres/ListeRicevutePne.h"

#include "engines/CallerTags.h"
#include "engines/FollowUpList.h"
#include "tyres/FormePneumatici.h"

namespace {
using P = PreventivoPneCampi;

// Each call asks formePneumatici for the form again. Both configs take this function itself, not a
// widget, so the form is looked up only when a list calls it.
QWidget *editor() { return formePneumatici().frmRicevutePne.form(); }

ArchiveType Archivio() { return ArchiveType::Of<TPreventivoPne>(ArchivioPreventiviPne); }

// The quotes whose Saldata holds exactly "Sì", as the archive holds them.
ListDialogConfig Sospese() {
  ListDialogConfig config =
      FollowUpConfig({" Riepilogo preventivi per pneumatici in sospeso", Archivio(), RigaPreventivoPne(), P::Saldata,
                      "Riepilogo preventivi per pneumatici in sospeso", editor});
  // Replaces the order the follow-up config carries, so rows come in the order the archive stores
  // them.
  config.order = RowOrder::Archive;
  config.tabOrder = kTabRiepilogo;
  return config;
}

// Each search entry pairs a control name, its label and the quote field it matches. The loader
// ties the caller tag "ricevute_pneumatici" to the form frmRicevutePne, reached through editor.
ListDialogConfig Trova() {
  const ArchiveType archive = Archivio();
  return {" Trova preventivi per pneumatici in archivio",
          archive,
          RigaPreventivoPne(),
          {{"txtNumFatt", "PREVENTIVO N.", P::NumFatt},
           {"txtData", "Data emissione (gg/mm/aaaa):", P::Data},
           {"txtCliente", "Cliente:", P::Cliente},
           {"txtViaCliente", "Via e numero civico:", P::ViaCliente},
           {"txtCittaCliente", QString::fromUtf8("Città:"), P::CittaCliente},
           {"txtPagamento", "Pagamento:", P::Pagamento},
           {"txtIvaCliente", "Partita IVA:", P::IvaCliente},
           {"txtCodFiscCliente", "Codice fiscale:", P::CodFiscCliente},
           {"txtRiferimenti", "Riferimenti:", P::Riferimenti},
           {"txtNote", "Note:", P::Note}},
          {},
          "Il presente elenco contiene ",
          "Riepilogo preventivi per pneumatici",
          LoaderFor(archive, {{{"ricevute_pneumatici", "frmRicevutePne", editor}, {}}})};
}
}  // namespace

TfrmSospeseRicPne::TfrmSospeseRicPne(QWidget *owner) : ListDialog(Sospese(), owner) {}

TfrmTrovaRicevutePne::TfrmTrovaRicevutePne(QWidget *owner) : ListDialog(Trova(), owner) {}
