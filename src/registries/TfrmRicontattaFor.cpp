/*
 * Builds the supplier follow-up dialog from one FollowUpList description: its title, the Fornitori
 * archive, the row layout, the Ricontatta flag that selects the cards, the report title and a
 * callback that returns the supplier editor's form.
 */
#include "registries/TfrmRicontattaFor.h"

#include "common/FornitoreRecord.h"
#include "engines/FollowUpList.h"
#include "registries/FormeAnagrafiche.h"

namespace {
using F = FornitoreFields;

FollowUpList Lista() {
  return {" Riepilogo fornitori da ricontattare",
          ArchiveType::Of<TFornitore>(ArchivioFornitori),
          {{F::Ditta, 30}, "  ", {F::Titolare, 30}, "  Tel. ", {F::Recapito, 20}, "  ", F::Questioni},
          F::Ricontatta,
          "Riepilogo fornitori da ricontattare",
          []() -> QWidget * { return formeAnagrafiche().frmFornitori.form(); }};
}
}  // namespace

// The list description is built anew for each dialog and wrapped by FollowUpConfig into the
// configuration that ListDialog runs on.
TfrmRicontattaFor::TfrmRicontattaFor(QWidget *owner) : ListDialog(FollowUpConfig(Lista()), owner) {}
