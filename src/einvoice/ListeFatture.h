#pragma once
// The lists of the stored invoices: the find dialog by ten fields (caller tag
// "fattureXML", the only one it loads for) and the unpaid invoices (FlagSaldata exactly
// "No", in archive order, opened without a tag).
// A double-click loads the clicked row's own invoice into the editor.
#include "common/FatturaRecord.h"
#include "lists/ListDialog.h"

// A stored invoice, read whole, into the editor at its position: every field as browsing
// shows it but the issuer's eight contact and register fields, which stay as they were,
// each customer check box from its own flag, the computed VAT summary discarded, "Crea
// file XML" off.
void LoadInvoiceIntoEditor(const TFattura &record, int position);

class TfrmTrovaFattureXML : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaFattureXML(QWidget *owner = nullptr);
};

class TfrmSospese : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmSospese(QWidget *owner = nullptr);
};
