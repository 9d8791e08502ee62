/*
 * Walks the columns in order, appending literals unchanged and field texts trimmed and joined;
 * with a width, a text is padded with blanks and then cut, so width 5 turns "Rossi Mario" into
 * "Rossi".
 */
#include "lists/RowFormat.h"

#include "common/Text.h"

QString CostruisciRigo(const RowFormat &format, const FieldText &field) {
  QString row;
  for (const RowColumn &column : format) {
    if (column.first < 0) {
      row += column.literal;
      continue;
    }
    QString text = Trim(field(column.first));
    if (column.second >= 0)
      text += column.joint + Trim(field(column.second));
    row += column.width > 0 ? PrimiCaratteri(text + QString(column.width, ' '), column.width) : text;
  }
  return row;
}
