#pragma once
// Where a prepared report goes: the printer (after the print dialog), the preview
// window, or a PDF file.
#include <QPageLayout>
#include <QString>
#include <functional>

#include "report/Prepare.h"

class QPainter;
class QPrinter;
class QWidget;

namespace report {

// The print dialog, then the printer. False when the user cancels (nothing is printed)
// or printing fails; a failure is shown in an error box.
bool print(QWidget *owner, const PreparedReport &prepared);

// Prints the pages of the printer's page range (every page when none is chosen) on a
// printer that the print dialog has set up. False when the printer fails.
bool printOn(QPrinter &printer, const PreparedReport &prepared);

// A print drawn without a prepared report: the print dialog with `copies` preset, then
// `draw` paints one page on the printer (set to `layout`) for each copy the dialog holds
// when it closes, one after the other. False when the user cancels (nothing is printed)
// or printing fails (shown in an error box).
bool printDrawing(QWidget *owner, const QString &docName, const QPageLayout &layout, int copies,
                  const std::function<void(QPainter &painter, const QRectF &page)> &draw);

// The preview window, modal: zoom, full screen, thumbnails, page navigation, print.
void preview(QWidget *owner, const PreparedReport &prepared);

struct PdfInfo {
  QString title;
  QString subject;
};

// Writes the report as a PDF file at `path`, without any dialog, replacing an existing
// file. The file is written whole or not at all: on failure the old file stays and
// the result is false, with a short Italian reason in *error when given. The document
// carries the title and subject given, and "Velmora" as author and creator.
bool exportPdf(const PreparedReport &prepared, const QString &path, const PdfInfo &info, QString *error = nullptr);

}  // namespace report
