/*
 * Sends prepared reports to a printer, to the preview or to a PDF file, and prints free drawings.
 * Paper output picks a printer through printUi, then paints each page with paintPage and shows an
 * error message when printing fails. exportPdf renders every page into memory, appends a PDF
 * update that carries the full document information, and only then writes the file, so a failure
 * at any step leaves no file written.
 */
#include "report/Output.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>

#include "common/Clock.h"
#include "common/SafeFile.h"
#include "report/Paint.h"
#include "report/PrintUi.h"
#include "ui/Services.h"

namespace report {

namespace {

const QString kMaker = QStringLiteral("Velmora");

// Stores the reason only when the caller asked for one, and returns false so a failure can be
// reported in one statement.
bool Fail(QString *error, const QString &reason) {
  if (error)
    *error = reason;
  return false;
}

// A PDF text string: UTF-16 with its byte-order mark, in hexadecimal.
QByteArray PdfString(const QString &text) {
  // Each UTF-16 unit becomes two big-endian bytes after the FE FF mark, so "A" becomes <FEFF0041>;
  // characters outside the BMP come out as their surrogate pairs.
  QByteArray bytes("\xFE\xFF", 2);
  for (QChar c : text) {
    bytes.append(char(c.unicode() >> 8));
    bytes.append(char(c.unicode() & 0xFF));
  }
  return '<' + bytes.toHex().toUpper() + '>';
}

// Qt's PDF writer offers a title and a creator only. The document information
// (title, subject, author, creator) is replaced by an update appended to the file,
// which the PDF format provides for: a new information object and a cross-reference
// section that points back to the first.
bool AddDocumentInfo(QByteArray &pdf, const PdfInfo &info) {
  static const QRegularExpression startXref(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
  static const QRegularExpression sizeEntry(QStringLiteral("/Size\\s+(\\d+)"));
  static const QRegularExpression rootEntry(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
  // The last trailer is the one in force. The update needs its startxref offset at the end of the
  // file, its /Size and its /Root; if any is missing, nothing is appended and the export fails.
  const qsizetype at = pdf.lastIndexOf("trailer");
  if (at < 0)
    return false;
  const QString trailer = QString::fromLatin1(pdf.mid(at));
  const QRegularExpressionMatch end = startXref.match(trailer);
  const QRegularExpressionMatch size = sizeEntry.match(trailer);
  const QRegularExpressionMatch root = rootEntry.match(trailer);
  if (!end.hasMatch() || !size.hasMatch() || !root.hasMatch())
    return false;
  // /Size is one more than the highest object number, so it is the next free number: with /Size 12
  // the info becomes object 12.
  const int infoObject = size.captured(1).toInt();

  // The new object must start on a line of its own.
  if (!pdf.endsWith('\n'))
    pdf.append('\n');
  const qsizetype infoOffset = pdf.size();
  pdf += QByteArray::number(infoObject) + " 0 obj\n<<\n/Title " + PdfString(info.title) + "\n/Subject " +
         PdfString(info.subject) + "\n/Author " + PdfString(kMaker) + "\n/Creator " + PdfString(kMaker) +
         "\n/Producer " + PdfString(QStringLiteral("Qt " QT_VERSION_STR)) + "\n/CreationDate (D:" +
         Clock::now().toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)\n>>\nendobj\n";
  const qsizetype xrefOffset = pdf.size();
  // A one-entry subsection for the new object, whose offset is written as ten digits as the
  // cross-reference format requires.
  pdf += "xref\n" + QByteArray::number(infoObject) + " 1\n" +
         QString::asprintf("%010lld 00000 n \n", static_cast<long long>(infoOffset)).toLatin1();
  // /Size grows by one to cover the new object, /Root keeps the catalogue, and /Prev points back
  // to the old cross-reference section.
  pdf += "trailer\n<<\n/Size " + QByteArray::number(infoObject + 1) + "\n/Root " + root.captured(1).toLatin1() +
         "\n/Info " + QByteArray::number(infoObject) + " 0 R\n/Prev " + end.captured(1).toLatin1() +
         "\n>>\nstartxref\n" +
         QByteArray::number(xrefOffset) + "\n%%EOF\n";
  return true;
}

}  // namespace

bool printOn(QPrinter &printer, const PreparedReport &prepared) {
  // Printer page numbers count from 1, and a fromPage of 0 means no range was chosen. With pages 2
  // to 5 of a 3-page report, pages 1 and 2 are printed, counting from 0; an empty range prints
  // nothing.
  int first = 0, last = prepared.pageCount() - 1;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = std::max(printer.fromPage() - 1, 0);
    last = std::min(printer.toPage() - 1, last);
  }
  QPainter painter;
  if (!painter.begin(&printer))
    return false;
  for (int page = first; page <= last; ++page) {
    // The painter already starts on the first page, so a new page is needed only between pages; a
    // failed page break stops the print.
    if (page > first && !printer.newPage())
      return false;
    paintPage(painter, prepared.pages[page]);
  }
  painter.end();
  return printer.printerState() != QPrinter::Error;
}

namespace {
const QString kStampaNonRiuscita = QString::fromUtf8(
    "Attenzione: la stampa non è riuscita.\n\r\n\rControllare che la stampante sia accesa e collegata, poi riprovare.");
}

bool printDrawing(QWidget *owner, const QString &docName, const QPageLayout &layout, int copies,
                  const std::function<void(QPainter &painter, const QRectF &page)> &draw) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(layout);
  printer.setDocName(docName);
  printer.setCreator(kMaker);
  // At least one copy is asked for, even when copies is zero or negative.
  printer.setCopyCount(std::max(copies, 1));
  if (!printUi().choosePrinterForDrawing(owner, printer)) return false;
  // Each copy is a print of its own, so the printer is not asked for copies again.
  const int chosen = std::max(printer.copyCount(), 1);
  printer.setCopyCount(1);
  QPainter painter;
  bool ok = painter.begin(&printer);
  for (int copy = 0; ok && copy < chosen; ++copy) {
    if (copy > 0) ok = printer.newPage();
    // The rectangle is in the printer's device pixels at high resolution, not in millimetres.
    if (ok) draw(painter, QRectF(0, 0, printer.width(), printer.height()));
  }
  if (painter.isActive()) painter.end();
  if (ok && printer.printerState() != QPrinter::Error) return true;
  // A cancelled printer choice returns earlier without this message; it is shown only when
  // painting or the printer fails.
  msg::error(kStampaNonRiuscita);
  return false;
}

bool print(QWidget *owner, const PreparedReport &prepared) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(prepared.page.pageLayout());
  printer.setDocName(prepared.name);
  printer.setCreator(kMaker);
  // If the printer choice is cancelled, false is returned without a message.
  if (!printUi().choosePrinter(owner, printer, prepared))
    return false;
  if (printOn(printer, prepared))
    return true;
  msg::error(kStampaNonRiuscita);
  return false;
}

void preview(QWidget *owner, const PreparedReport &prepared) { printUi().showPreview(owner, prepared); }

bool exportPdf(const PreparedReport &prepared, const QString &path, const PdfInfo &info, QString *error) {
  QBuffer buffer;
  // The PDF is rendered into memory because the information update must be appended before
  // anything reaches the disk.
  buffer.open(QIODevice::WriteOnly);
  {
    // The writer lives in its own block, so it is gone before the buffer's bytes are read.
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setPageLayout(prepared.page.pageLayout());
    writer.setTitle(info.title);
    writer.setCreator(kMaker);
    QPainter painter;
    // Returning here leaves the target file untouched.
    if (!painter.begin(&writer))
      return Fail(error, QStringLiteral("Impossibile preparare il documento PDF."));
    for (int page = 0; page < prepared.pageCount(); ++page) {
      if (page > 0)
        writer.newPage();
      paintPage(painter, prepared.pages[page]);
    }
    painter.end();
  }
  QByteArray pdf = buffer.data();
  // The information update needs the trailer that the writer produced; without one, the export
  // fails before any file is written.
  if (!AddDocumentInfo(pdf, info))
    return Fail(error, QStringLiteral("Impossibile preparare il documento PDF."));
  return WriteFileAtomically(path, pdf, error);
}

}  // namespace report
