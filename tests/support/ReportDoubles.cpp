/*
 * Provides print-UI and PDF-inspection doubles for report tests. ScriptedPrintUi installs itself
 * as the report print UI for its lifetime and restores the previous one when destroyed. Each print
 * dialog it meets is recorded and, unless cancel is set, pointed at a PDF file in its own folder.
 * PdfText, PdfFields and PdfWords read such files back through the pdftotext and pdfinfo tools,
 * and yield empty results whenever the tool fails.
 */
#include "support/ReportDoubles.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

ScriptedPrintUi::ScriptedPrintUi() : previous_(report::installPrintUi(this)) {
  printedPdf = folder_.filePath(QStringLiteral("printed.pdf"));
}

ScriptedPrintUi::~ScriptedPrintUi() { report::installPrintUi(previous_); }

// A page range is set only when fromPage is positive; toPage is passed as given.
bool ScriptedPrintUi::choosePrinter(QWidget *, QPrinter &printer, const report::PreparedReport &prepared) {
  printDialogs.push_back(prepared);
  if (cancel)
    return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printedPdf);
  if (fromPage > 0) {
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(fromPage, toPage);
  }
  return true;
}

// The copy count recorded is the one the printer had as the dialog opened; copiesChosen overrides
// it only when positive.
bool ScriptedPrintUi::choosePrinterForDrawing(QWidget *, QPrinter &printer) {
  drawingDialogs.push_back(printer.copyCount());
  if (cancel)
    return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(printedPdf);
  if (copiesChosen > 0)
    printer.setCopyCount(copiesChosen);
  return true;
}

void ScriptedPrintUi::showPreview(QWidget *, const report::PreparedReport &prepared) { previews.push_back(prepared); }

namespace {
QString Run(const QString &program, const QStringList &arguments) {
  QProcess process;
  process.start(program, arguments);
  // A complaint about the file (a broken cross-reference table, say) counts as a failure.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
      !process.readAllStandardError().isEmpty())
    return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}
}  // namespace

// The page bounds are passed only when positive, and "-" sends the text to standard output. With
// -layout, the text keeps the page's physical arrangement.
QString PdfText(const QString &path, int firstPage, int lastPage) {
  QStringList arguments{QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
  if (firstPage > 0)
    arguments << QStringLiteral("-f") << QString::number(firstPage);
  if (lastPage > 0)
    arguments << QStringLiteral("-l") << QString::number(lastPage);
  arguments << path << QStringLiteral("-");
  return Run(QStringLiteral("pdftotext"), arguments);
}

// Each line is split at its first colon into a key and a trimmed value; for example, "Pages:
// 3" gives "Pages" → "3". Lines with no colon, or starting with one, are skipped.
QMap<QString, QString> PdfFields(const QString &path) {
  QMap<QString, QString> fields;
  const QStringList lines = Run(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path})
                                .split(QLatin1Char('\n'));
  for (const QString &line : lines) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon > 0)
      fields.insert(line.left(colon), line.mid(colon + 1).trimmed());
  }
  return fields;
}

// The pattern matches either a page opening or a word box. Each page opening advances the counter,
// so words on the first page get page 1. Coordinates come in points and are converted to
// millimetres, with 72 points to 25.4 mm; for example, 144 points becomes 50.8 mm.
std::vector<PdfWord> PdfWords(const QString &path) {
  static const QRegularExpression tag(QStringLiteral(
      "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  constexpr double kMmPerPoint = 25.4 / 72;
  std::vector<PdfWord> words;
  int page = 0;
  const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                         QStringLiteral("UTF-8"), path, QStringLiteral("-")});
  for (const QRegularExpressionMatch &match : tag.globalMatch(html)) {
    if (match.captured(0).startsWith(QLatin1String("<page"))) {
      ++page;
      continue;
    }
    const QPointF topLeft(match.captured(1).toDouble() * kMmPerPoint, match.captured(2).toDouble() * kMmPerPoint);
    const QPointF bottomRight(match.captured(3).toDouble() * kMmPerPoint, match.captured(4).toDouble() * kMmPerPoint);
    words.push_back({match.captured(5), page, QRectF(topLeft, bottomRight)});
  }
  return words;
}
