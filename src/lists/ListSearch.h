#pragma once
// The logic of the list dialogs, without widgets: reading an archive into list rows,
// the multi-filter search CercaSchede, the quick find TrovaInLista and the row order.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "lists/ArchiveType.h"
#include "lists/RowFormat.h"

// One row of a list and the position of the record it shows: a double-click loads that
// record, never another one that happens to give the same text.
struct ListRow {
  QString text;
  int position = 0;  // 1-based, in the archive
};

// Which records a list shows. Stop ends the reading at that record (a value that cannot
// be read), as a failure does.
enum class RowChoice { List, Skip, Stop };
using RowSelector = std::function<RowChoice(const RecordBuffer &record)>;

struct ScanResult {
  std::vector<ListRow> rows;  // in archive order, those built before any failure
  bool ok = true;             // false: the archive failed or the selector stopped
};

// Opens the archive (a missing one is created empty), builds the row of every record
// the selector lists (every record without one), in archive order, and closes it.
ScanResult ScorriRighe(const ArchiveType &archive, const RowFormat &format, const RowSelector &listed = {});

// A filter of a find dialog: its text exactly as typed and the record field it searches.
struct SearchFilter {
  int field;
  QString text;
};

// The filters that count: those whose trimmed text is not empty.
std::vector<SearchFilter> FiltriUsati(const std::vector<SearchFilter> &filters);
// True when the record holds every used filter's text (as typed, A-Z taken as a-z)
// in the filter's field; with no used filter every record matches.
bool SchedaTrovata(const std::vector<SearchFilter> &used, const FieldText &field);
// The rows of the records that match the filters.
ScanResult CercaSchede(const ArchiveType &archive, const std::vector<SearchFilter> &filters,
                       const RowFormat &format);

// Sorts rows by their text, by character code with a-z taken as A-Z; equal texts keep
// their order.
void OrdinaRighe(std::vector<ListRow> &rows);

// The quick find over the rows as listed. selected: the selected row, -1 for none.
// lastText: the lower-cased text of the previous find, updated here. Returns the row to
// select afterwards: the next row holding the text (a new text searches from the top, the
// same text from the row after the selected one, round past the end, the selected row
// tested last), otherwise the selected row (row 0 when none was); -1 for an empty list,
// which the caller reports.
int TrovaInLista(const QStringList &rows, int selected, const QString &text, QString &lastText);
