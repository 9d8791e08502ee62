#pragma once
// The imports of a stored 50-line sales quote (Archivio_Preventivi.pro) and transport
// document (Archivio_DDT.pro) into the e-invoice: the sales documents' find dialog
// (TrovaDocumento) with ten filters over each archive, the two differing only by archive,
// captions, ninth filter and row; a double-click copies the clicked record's fifty lines,
// column by column, then its three totals into the editor (caller tag "fattureXML",
// letter case included).
// Rates come before natures and totals, so the invoice ends showing the stored ones
// although each new rate empties its line's nature and total. The transport document also
// gives its number and date. Nothing else of the invoice changes.
#include "common/DocumentoVenditaRecord.h"
#include "lists/ListDialog.h"

// The document's lines and totals into the editor; `ddt` adds its number and date.
// "Crea file XML" goes off: the data check passed for other lines.
void ImportaDocumentoVendita(const TDocumentoVendita &documento, bool ddt);

class TfrmImportaPreventivi : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmImportaPreventivi(QWidget *owner = nullptr);
};

class TfrmImportaDDT : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmImportaDDT(QWidget *owner = nullptr);
};
