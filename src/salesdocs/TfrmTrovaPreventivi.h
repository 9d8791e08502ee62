#pragma once
// The find dialogs of the 50-line sales documents, one dialog configured per family: ten
// filters over the family's archive, one fixed-width row per document; a double-click with
// the family's caller tag ("preventivi", "ddt") shows the clicked row's own document in its
// editor at its position. The dialog always closes. The quote's ninth filter and third row
// column are the subject; the transport document filters on Aspetto and shows Causale.
#include "lists/ListDialog.h"
#include "common/DocumentoVenditaRecord.h"
#include "lists/RowFormat.h"

// What tells the find dialogs over the 50-line archives apart; the rest is one dialog.
struct FamigliaTrova {
  QString caption;
  QString etichettaNumero;  // of the first filter
  FilterField filtro9;
  DocumentoVenditaCampi::Campo colonnaRiga;  // the third part of a row
  QString titolo;                            // of the printout
};
// The ten filters, the row and the printout of `famiglia` over `archive`, loading with
// `load`; the invoices' imports of both archives are built on it too.
ListDialogConfig TrovaDocumento(const FamigliaTrova &famiglia, const ArchiveType &archive, RecordLoader load);

// The row of a document: number, date, `terzaColonna` (34 characters), customer, tax code
// (137 characters), phone.
RowFormat RigaDocumento(DocumentoVenditaCampi::Campo terzaColonna);
// The row of a quote, with its subject.
RowFormat RigaPreventivo();

class TfrmTrovaPreventivi : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaPreventivi(QWidget *owner = nullptr);
};

// " Trova DDT in archivio", printout "Riepilogo DDT", loads with the tag "ddt" only.
class TfrmTrovaDDT : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaDDT(QWidget *owner = nullptr);
};
