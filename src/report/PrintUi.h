#pragma once
// The two windows a print goes through: the print dialog and the preview window.
// Tests install a double instead of showing them.
class QPrinter;
class QWidget;

namespace report {

struct PreparedReport;

class PrintUi {
public:
  virtual ~PrintUi() = default;
  // The print dialog: the printer, the copies and the page range are chosen on
  // `printer`; false when the user cancels.
  virtual bool choosePrinter(QWidget *owner, QPrinter &printer, const PreparedReport &prepared) = 0;
  // The print dialog of a print that is drawn without a prepared report (a chart): the
  // printer and the copies are chosen on `printer`; false when the user cancels.
  virtual bool choosePrinterForDrawing(QWidget *owner, QPrinter &printer) = 0;
  // Shows the prepared report in the preview window; returns when it is closed.
  virtual void showPreview(QWidget *owner, const PreparedReport &prepared) = 0;
};

// The windows in force: the real ones unless a test installed a double.
PrintUi &printUi();
// Test seam: installs the replacement (null restores the real windows) and returns
// the one it replaces.
PrintUi *installPrintUi(PrintUi *replacement);

}  // namespace report
