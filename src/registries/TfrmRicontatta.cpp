/*
 * Builds the customer follow-up dialog from one FollowUpList description: its title, the Clienti
 * archive, the row layout, the Ricontatta flag that selects the cards, the report title and a
 * callback that returns the customer editor's form.
 */
#include "registries/TfrmRicontatta.h"

#include "common/ClienteRecord.h"
#include "engines/FollowUpList.h"
#include "registries/FormeAnagrafiche.h"

namespace {
using C = ClienteFields;

FollowUpList Lista() {
  return {" Riepilogo clienti da ricontattare",
          ArchiveType::Of<TCliente>(ArchivioClienti),
          {{C::Cognome, C::Nome, 30}, "  Tel. ", {C::Recapito, 16}, "  ", {C::Marca, 20}, "  Targa: ",
           {C::Targa, 10}, "  ", C::Questioni},
          C::Ricontatta,
          "Riepilogo clienti da ricontattare",
          []() -> QWidget * { return formeAnagrafiche().frmClienti.form(); }};
}
}  // namespace

// The list description is built anew for each dialog and wrapped by FollowUpConfig into the
// configuration that ListDialog runs on.
TfrmRicontatta::TfrmRicontatta(QWidget *owner) : ListDialog(FollowUpConfig(Lista()), owner) {}
