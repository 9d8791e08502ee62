/*
 * Writes an export as one HTML string in three parts. kHead and kOptions open the document and
 * carry the sheet name between them, the rows follow, and kTail closes the table. The header row
 * takes each column's caption and width. Each data row has exactly one cell per column, whatever
 * the length of its list. The whole text is converted to Windows-1252 only at the end, so every
 * piece is built as QString first.
 */
#include "lists/XlsExport.h"

#include "common/CodePage.h"
#include "common/ProgramFolder.h"
#include "common/SafeFile.h"
#include "common/Text.h"

namespace {

const QString kHead = QStringLiteral(
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>");
const QString kOptions = QStringLiteral(
    "<x:WorksheetOptions>"
    "<x:Selected/>"
    "<x:Panes>"
    "<x:Pane>"
    "<x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane>"
    "</x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions>"
    "</x:ExcelWorksheet>"
    "</x:ExcelWorksheets>"
    "</x:ExcelWorkbook>"
    "</xml><![endif]-->"
    "</head>"
    "<body>"
    "<table x:str>");
const QString kTail = QStringLiteral("</table></body></html>");

// Only the four characters listed are replaced and every other character is copied as it is, so
// "A&B <1>" becomes "A&amp;B &lt;1&gt;".
QString Escaped(const QString &text) {
  QString escaped;
  escaped.reserve(text.size());
  for (QChar c : text) {
    switch (c.unicode()) {
      case '&': escaped += QStringLiteral("&amp;"); break;
      case '<': escaped += QStringLiteral("&lt;"); break;
      case '>': escaped += QStringLiteral("&gt;"); break;
      case '"': escaped += QStringLiteral("&quot;"); break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace

QByteArray DocumentoXls(const QString &sheetName, const std::vector<XlsColumn> &columns,
                        const std::vector<QStringList> &rows) {
  // The sheet name is escaped like every cell, because it sits inside the worksheet options
  // markup.
  QString html = kHead + "<x:Name>" + Escaped(sheetName) + "</x:Name>" + kOptions;
  html += "<tr>";
  for (const XlsColumn &column : columns)
    html += "<td style=\"text-align: left; font-weight: bold;\" width=" + QString::number(column.width) + '>' +
            Escaped(column.header) + "</td>";
  html += "</tr>";
  for (const QStringList &row : rows) {
    html += "<tr>";
    for (std::size_t i = 0; i < columns.size(); ++i) {
      // A row shorter than the columns gets empty trailing cells, and extra entries beyond the
      // columns are ignored; e.g. a 2-entry row in a 3-column sheet ends with one empty cell.
      const QString cell = qsizetype(i) < row.size() ? Trim(row[qsizetype(i)]) : QString();
      html += columns[i].align == XlsAlign::Right ? "<td style=\"text-align: right;\">"
                                                 : "<td style=\"text-align: left;\">";
      html += Escaped(cell) + "</td>";
    }
    html += "</tr>";
  }
  html += kTail;
  // The encoding declared in kHead's meta tag matches these bytes.
  return ToCp1252(html);
}

bool EsportaXls(const QString &fileName, const QString &sheetName, const std::vector<XlsColumn> &columns,
                const std::vector<QStringList> &rows) {
  return WriteFileAtomically(ProgramFolder::file(fileName), DocumentoXls(sheetName, columns, rows));
}
