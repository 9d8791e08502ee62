#pragma once
// What report tests stand on: a double of the print dialog and the preview window,
// and readers of the PDF files the engine writes (poppler's pdftotext and pdfinfo).
#include <QMap>
#include <QRectF>
#include <QString>
#include <QTemporaryDir>
#include <vector>

#include "report/Prepare.h"
#include "report/PrintUi.h"

// Installed while it lives. Every print dialog is answered as scripted; an accepted
// one sends the print to a PDF file (printedPdf), so tests read what was printed.
class ScriptedPrintUi : public report::PrintUi {
public:
  ScriptedPrintUi();
  ~ScriptedPrintUi() override;

  bool choosePrinter(QWidget *owner, QPrinter &printer, const report::PreparedReport &prepared) override;
  bool choosePrinterForDrawing(QWidget *owner, QPrinter &printer) override;
  void showPreview(QWidget *owner, const report::PreparedReport &prepared) override;

  bool cancel = false;            // the user cancels the print dialog
  int fromPage = 0, toPage = 0;   // a page range chosen in the dialog (1-based; 0: every page)
  QString printedPdf;             // where the printer writes
  std::vector<report::PreparedReport> printDialogs;  // the report each print dialog was shown for
  std::vector<report::PreparedReport> previews;      // the reports shown in the preview
  // Prints drawn without a report: the copies each print dialog showed, and the copies
  // the user sets there (0: leaves them as shown). An accepted one is printed to printedPdf.
  std::vector<int> drawingDialogs;
  int copiesChosen = 0;

private:
  QTemporaryDir folder_;
  report::PrintUi *previous_;
};

// The text of a PDF file in its layout (pdftotext -layout); pages are 1-based, 0 means
// from the first or to the last. Pages are separated by form feeds.
QString PdfText(const QString &path, int firstPage = 0, int lastPage = 0);
// A word of a PDF file with its page (1-based) and box in millimetres from the
// sheet's top-left corner (pdftotext -bbox).
struct PdfWord {
  QString text;
  int page;
  QRectF box;
};
std::vector<PdfWord> PdfWords(const QString &path);
// The fields pdfinfo reports ("Title", "Author", "Pages", ...).
QMap<QString, QString> PdfFields(const QString &path);
