#pragma once
// The spreadsheet file of every export: an HTML table with the spreadsheet program's
// namespaces and worksheet options, on one line, in Windows-1252.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

enum class XlsAlign { Left, Right };

struct XlsColumn {
  QString header;
  int width;  // of the header cell
  XlsAlign align = XlsAlign::Left;
};

// The bytes of the file: the header row, then one row per entry of rows (each the cells
// of the columns in order, trimmed). Every text is escaped (& < > ").
QByteArray DocumentoXls(const QString &sheetName, const std::vector<XlsColumn> &columns,
                        const std::vector<QStringList> &rows);

// Writes the file fileName in the program folder, whole or not at all; false when it
// could not (the old file is then left as it was). Asks nothing, shows nothing.
bool EsportaXls(const QString &fileName, const QString &sheetName, const std::vector<XlsColumn> &columns,
                const std::vector<QStringList> &rows);
