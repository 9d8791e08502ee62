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

// Which records a list shows. A selector that meets a value that is not a number counts
// it as 0, decides as usual and says so: the reading always goes on to the end, and the
// list tells the user afterwards how many records were affected.
enum class RowChoice { List, Skip };
struct RowDecision {
  RowDecision(RowChoice choice, bool notANumber = false) : choice(choice), notANumber(notANumber) {}
  RowChoice choice;
  bool notANumber;  // a value the decision needed was not a number and counted as 0
};
using RowSelector = std::function<RowDecision(const RecordBuffer &record)>;

struct ScanResult {
  std::vector<ListRow> rows;  // in archive order; never to be shown when !ok
  bool ok = true;             // false: the archive could not be read to the end
  int notNumbers = 0;         // records with a value that counted as 0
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
// The selector of the records that match the filters (for scans that add rules of their own).
RowSelector SelettoreFiltri(const ArchiveType &archive, const std::vector<SearchFilter> &filters);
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
