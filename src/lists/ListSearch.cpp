/*
 * Turns an archive into list rows and searches the rows afterwards. ScorriRighe reads the archive
 * in one pass through a single record buffer, asks the selector whether to list each record, and
 * collects rows with their positions plus a count of not-a-number decisions. CercaSchede is that
 * pass with the selector from SelettoreFiltri, which drops blank filters and lower-cases their
 * texts once. OrdinaRighe and TrovaInLista work only on rows already built, for display order and
 * the quick find.
 */
#include "lists/ListSearch.h"

#include <algorithm>

#include "common/Text.h"

ScanResult ScorriRighe(const ArchiveType &archive, const RowFormat &format, const RowSelector &listed) {
  ScanResult result;
  TArchivio file(archive.fileName, archive.recordSize);
  const std::shared_ptr<RecordBuffer> record = archive.newRecord();
  const FieldText field = archive.reader(*record);
  // The && skips the scan when the archive does not open; either failure leaves ok false. With no
  // selector, RowChoice::List converts to a decision with notANumber false.
  result.ok = file.ApriArchivio() && file.Scorri(*record, [&](int position) {
    const RowDecision decision = listed ? listed(*record) : RowChoice::List;
    if (decision.choice == RowChoice::List)
      result.rows.push_back({CostruisciRigo(format, field), position});
    // Counts records, not values: a record with two values that are not numbers adds 1.
    result.notNumbers += decision.notANumber ? 1 : 0;
    return true;
  });
  // Called whatever the outcome, a failed open included.
  file.ChiudiArchivio();
  return result;
}

std::vector<SearchFilter> FiltriUsati(const std::vector<SearchFilter> &filters) {
  std::vector<SearchFilter> used;
  std::copy_if(filters.begin(), filters.end(), std::back_inserter(used),
               [](const SearchFilter &filter) { return !Trim(filter.text).isEmpty(); });
  return used;
}

bool SchedaTrovata(const std::vector<SearchFilter> &used, const FieldText &field) {
  return std::all_of(used.begin(), used.end(), [&](const SearchFilter &filter) {
    // The filter text keeps its spaces, since FiltriUsati trims only to test: " Ros" matches "De
    // Rossi" but not "Rossi".
    return LowerAscii(field(filter.field)).contains(LowerAscii(filter.text));
  });
}

RowSelector SelettoreFiltri(const ArchiveType &archive, const std::vector<SearchFilter> &filters) {
  std::vector<SearchFilter> used = FiltriUsati(filters);
  for (SearchFilter &filter : used)
    filter.text = LowerAscii(filter.text);  // once, not for every record
  // The lambda holds its own copies of the archive and the used filters, so it outlives the
  // caller's vectors.
  return [archive, used](const RecordBuffer &record) {
    return SchedaTrovata(used, archive.reader(record)) ? RowChoice::List : RowChoice::Skip;
  };
}

ScanResult CercaSchede(const ArchiveType &archive, const std::vector<SearchFilter> &filters,
                       const RowFormat &format) {
  return ScorriRighe(archive, format, SelettoreFiltri(archive, filters));
}

void OrdinaRighe(std::vector<ListRow> &rows) {
  std::vector<std::pair<QString, ListRow>> keyed;
  keyed.reserve(rows.size());
  for (ListRow &row : rows)
    keyed.emplace_back(UpperAscii(row.text), std::move(row));
  // Keys compare by code unit: "_x" sorts after "Zeta" because '_' (0x5F) comes after 'Z' (0x5A);
  // "b" and "B" compare equal and keep archive order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i] = std::move(keyed[i].second);
}

int TrovaInLista(const QStringList &rows, int selected, const QString &text, QString &lastText) {
  if (rows.isEmpty())
    return -1;
  // -1 or an out-of-range row is treated as row 0.
  if (selected < 0 || selected >= rows.size())
    selected = 0;
  const QString wanted = LowerAscii(text);
  // An empty text is in no row (QString::contains would find it everywhere).
  const auto holds = [&](int i) { return !wanted.isEmpty() && LowerAscii(rows[i]).contains(wanted); };
  const bool sameText = wanted == lastText;
  lastText = wanted;
  const int start = sameText ? selected : 0;
  // The loop from start 0 reaches row 0 last, so a new text tests it here first.
  if (!sameText && holds(0))
    return 0;
  // Ends within rows.size() steps because i comes back to start. Example: rows "Bianchi", "Rossi",
  // "Rosa", row 1 selected, "ros" repeated: row 2 is returned; repeated again from row 2, the
  // search wraps past row 0 to row 1.
  for (int i = (start + 1) % rows.size();; i = (i + 1) % rows.size()) {
    if (holds(i))
      return i;
    if (i == start)
      return selected;
  }
}
