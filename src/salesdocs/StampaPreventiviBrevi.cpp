/*
 * Builds the preview, print and PDF dialogs of the 30-line quote from one description,
 * Preventivo(uscita). It follows the same pattern as the transport documents, but uses
 * DocumentoTrentaLayout::Veicolo() and the editor frmPreventiviBrevi. The PDF is named
 * Preventivo.pdf, with title and subject "Preventivo".
 */
#include "salesdocs/StampaPreventiviBrevi.h"

#include "reports/DocumentoTrentaLayout.h"
#include "salesdocs/FormeDocumenti.h"
#include "salesdocs/TfrmPreventiviBrevi.h"

namespace {
// The lambda keeps its own copy of `uscita`. It reads frmPreventiviBrevi on every call, so unsaved
// edits in the editor appear on the page.
DocumentoStampa Preventivo(Uscita uscita) {
  return {QStringLiteral(" Stampa preventivo"),
          [uscita](const QImage &logo) {
            return DocumentoTrentaLayout::Compila(DocumentoTrentaLayout::Veicolo(), *formeDocumenti().frmPreventiviBrevi, logo,
                                                  uscita);
          },
          QStringLiteral("Preventivo.pdf"),
          {QStringLiteral("Preventivo"), QStringLiteral("Preventivo")}};
}
}  // namespace

// Each constructor passes the same Uscita to the dialog and to Preventivo(), so the layout is
// always built for the output that dialog produces.
TfrmAnteprimaPrev_PB::TfrmAnteprimaPrev_PB(QWidget *owner)
    : DocumentDialog(Uscita::Anteprima, Preventivo(Uscita::Anteprima), owner) {}
TfrmStampaPrev_PB::TfrmStampaPrev_PB(QWidget *owner)
    : DocumentDialog(Uscita::Stampa, Preventivo(Uscita::Stampa), owner) {}
TfrmCrea_PDF_Prev_PB::TfrmCrea_PDF_Prev_PB(QWidget *owner)
    : DocumentDialog(Uscita::Pdf, Preventivo(Uscita::Pdf), owner) {}
