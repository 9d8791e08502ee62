/*
 * Builds the print, preview and PDF dialogs of the 30-line transport document from one
 * description, DDT(uscita). That description carries the dialog caption, the page builder, the PDF
 * file name and the title and subject pair. Each dialog differs only in the Uscita it passes.
 */
#include "salesdocs/StampaDDTBrevi.h"

#include "reports/DocumentoTrentaLayout.h"
#include "salesdocs/FormeDocumenti.h"
#include "salesdocs/TfrmDDTBrevi.h"

namespace {
// The page builder captures `uscita` by value. Each time it runs, it reads frmDDTBrevi through
// formeDocumenti(), so the page shows the editor's controls as they stand at that moment.
DocumentoStampa DDT(Uscita uscita) {
  return {QStringLiteral(" Stampa Documento di Trasporto"),
          [uscita](const QImage &logo) {
            return DocumentoTrentaLayout::Compila(DocumentoTrentaLayout::Trasporto(), *formeDocumenti().frmDDTBrevi, logo,
                                                  uscita);
          },
          QStringLiteral("DDT.pdf"),
          {QStringLiteral("DDT"), QStringLiteral("DDT")}};
}
}  // namespace

// The same Uscita goes both to DocumentDialog and to DDT(), so the dialog's mode and the layout's
// output always agree.
TfrmStampaDDT_PB::TfrmStampaDDT_PB(QWidget *owner) : DocumentDialog(Uscita::Stampa, DDT(Uscita::Stampa), owner) {}
TfrmAnteprimaDDT_PB::TfrmAnteprimaDDT_PB(QWidget *owner)
    : DocumentDialog(Uscita::Anteprima, DDT(Uscita::Anteprima), owner) {}
TfrmCrea_PDF_DDT_PB::TfrmCrea_PDF_DDT_PB(QWidget *owner) : DocumentDialog(Uscita::Pdf, DDT(Uscita::Pdf), owner) {}
