/*
 * Builds the pending-quotes list and the find dialog of the 30-line quotes from one shared table,
 * Liste(). SaldataTrenta and TrovaTrenta shape that table into the two dialogs. Each constructor
 * calls Liste() again, so the two dialogs share no state.
 */
#include "salesdocs/ListePreventiviBrevi.h"

#include "salesdocs/FormeDocumenti.h"

namespace {
using P = PreventivoBreveFields;

// SiNo(true) is the Saldata value the pending list keeps. The lambda fetches frmPreventiviBrevi at
// call time, not when this table is built.
ListeTrenta Liste() {
  return {ArchiveType::Of<TPreventivoBreve>(QString::fromLatin1(ArchivioPreventiviBrevi)),
          RigaPreventivoBreve(),
          P::Note,
          P::Saldata,
          {"preventivi_pb", "frmPreventiviBrevi", []() -> QWidget * { return formeDocumenti().frmPreventiviBrevi.form(); }},
          " Trova preventivi in archivio",
          "Preventivo n.",
          "Cliente:",
          "Riepilogo preventivi emessi",
          " Riepilogo preventivi in sospeso",
          "Riepilogo preventivi in sospeso",
          SiNo(true)};
}
}  // namespace

TfrmSospesi_PB::TfrmSospesi_PB(QWidget *owner) : ListDialog(SaldataTrenta(Liste()), owner) {}

TfrmTrovaPreventivi_PB::TfrmTrovaPreventivi_PB(QWidget *owner) : ListDialog(TrovaTrenta(Liste()), owner) {}
