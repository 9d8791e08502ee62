/*
 * Supplies the real print dialog and preview window behind the PrintUi interface, together with a
 * replaceable pointer to the one in force. Current holds that pointer, starting at the single
 * RealPrintUi; installPrintUi swaps it and printUi dereferences it.
 */
#include "report/PrintUi.h"

#include <QPrintDialog>
#include <QPrinter>

#include "report/Prepare.h"
#include "report/PreviewWindow.h"

namespace report {

namespace {

class RealPrintUi : public PrintUi {
public:
  bool choosePrinter(QWidget *owner, QPrinter &printer, const PreparedReport &prepared) override {
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("Stampa"));
    // The dialog's page range is limited to the report's pages, 1 to pageCount.
    dialog.setMinMax(1, prepared.pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    return dialog.exec() == QDialog::Accepted;
  }

  bool choosePrinterForDrawing(QWidget *owner, QPrinter &printer) override {
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("Stampa"));
    return dialog.exec() == QDialog::Accepted;
  }

  void showPreview(QWidget *owner, const PreparedReport &prepared) override {
    PreviewWindow window(owner, prepared);
    window.exec();
  }
};

PrintUi &Real() {
  static RealPrintUi real;
  return real;
}

PrintUi *&Current() {
  static PrintUi *current = &Real();
  return current;
}

}  // namespace

PrintUi &printUi() { return *Current(); }

PrintUi *installPrintUi(PrintUi *replacement) {
  PrintUi *previous = Current();
  // Null restores the real windows; the previous pointer is returned so it can be installed again
  // later.
  Current() = replacement ? replacement : &Real();
  return previous;
}

}  // namespace report
