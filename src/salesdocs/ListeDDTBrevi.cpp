/*
 * Builds the two list dialogs of the stored 30-line transport documents from one shared table.
 * Liste() gives the archive, the row format, the Note and Saldata fields, the editor to load into
 * and the captions. SaldataTrenta turns that table into the undelivered list, and TrovaTrenta
 * turns it into the find dialog.
 */
#include "salesdocs/ListeDDTBrevi.h"

#include "salesdocs/FormeDocumenti.h"

namespace {
using D = DDTBreveFields;

// SiNo(false) is the Saldata value the undelivered list keeps. The lambda reaches frmDDTBrevi only
// when it is called, not when this table is built.
ListeTrenta Liste() {
  return {ArchiveType::Of<TDDTBreve>(QString::fromLatin1(ArchivioDDTBrevi)),
          RigaDDT(),
          D::Note,
          D::Saldata,
          {"ddt", "frmDDTBrevi", []() -> QWidget * { return formeDocumenti().frmDDTBrevi.form(); }},
          " Trova Documenti di Trasporto in archivio",
          "Documento di Trasporto n.",
          "Cognome e nome o ragione sociale cliente:",
          "Riepilogo Documenti di Trasporto emessi",
          " Riepilogo carichi non consegnati",
          "Riepilogo DDT relativi a carichi non consegnati",
          SiNo(false)};
}
}  // namespace

TfrmSospesiDDT_PB::TfrmSospesiDDT_PB(QWidget *owner) : ListDialog(SaldataTrenta(Liste()), owner) {}

TfrmTrovaDDT_PB::TfrmTrovaDDT_PB(QWidget *owner) : ListDialog(TrovaTrenta(Liste()), owner) {}
