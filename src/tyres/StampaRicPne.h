#pragma once
// The tyre quote on paper: the print, preview and PDF dialogs of the quote shown in the
// editor (Ricevuta_Pneumatici.pdf, Title and Subject "Preventivo pneumatici"). They print
// what the editor's controls hold, saved or not, computed or not; nothing is checked or
// recomputed.
#include "reports/DocumentDialog.h"

class TfrmRicevutePne;

namespace StampaRicPne {
// The page of reports/PreventivoPneLayout.h filled from the editor as it stands: every
// text trimmed after its caption, the customer's VAT number and tax code lines only with
// a value, each line's code and description joined by a blank, the logo in its frame. The
// number line is bold in print and preview ("<b>...</b>"), plain in the PDF; the quote's
// total is bold in all three.
report::Report Documento(const TfrmRicevutePne &editor, const QImage &logo, Uscita uscita);
}  // namespace StampaRicPne

class TfrmStampaRicPne : public DocumentDialog {
  Q_OBJECT
public:
  explicit TfrmStampaRicPne(QWidget *owner = nullptr);
};

class TfrmAnteprimaRicPne : public DocumentDialog {
  Q_OBJECT
public:
  explicit TfrmAnteprimaRicPne(QWidget *owner = nullptr);
};

class TfrmCrea_PDF_RicPne : public DocumentDialog {
  Q_OBJECT
public:
  explicit TfrmCrea_PDF_RicPne(QWidget *owner = nullptr);
};
