// The table model of the lists and grids: the packed fields read back as the record reads
// them, rows sorted by index (stably, a-z as A-Z) with their positions and edits moving
// with them, edits only in editable columns, and the designed empty rows.
#include "lists/RecordTable.h"
#include "support/Harness.h"
#include "ListFixtures.h"

namespace {

// Builds a record in memory, its fields in record order, without writing it to an archive.
TSchedaProva Scheda(const QStringList &values) {
  TSchedaProva record;
  for (int i = 0; i < values.size(); ++i) record.ScriviCampo(P::Campo(i), values[i]);
  return record;
}

// Copies the test record's field layout into the vector PackedRecords takes.
std::vector<Field> Layout() { return {std::begin(P::Layout.fields), std::end(P::Layout.fields)}; }

TEST(PackedRecords, ReadsTheKeptFieldsAsTheRecordDoes) {
  std::vector<TSchedaProva> records = {
      Scheda({" Rossi ", "Ugo", "", "Forlì", QString::fromUtf8("€ 5 <nota>")}),
      Scheda({"", "", "061", "", ""}),
      Scheda({"Bianchi", "\tAnna\r\n", "", "Milano", "x"}),
  };
  // The kept fields come in any order and with Cognome twice; the rows get positions 7, 8 and 9.
  PackedRecords packed(Layout(), {P::Note, P::Cognome, P::Nome, P::Cognome, P::Citta});
  for (std::size_t i = 0; i < records.size(); ++i) packed.add(records[i], int(i) + 7);
  ASSERT_EQ(packed.count(), 3);
  // Every kept field reads back as the record itself reads it, so blanks, tabs, line ends and
  // non-ASCII text are treated alike.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(packed.position(i), i + 7);
    for (int field : {P::Cognome, P::Nome, P::Citta, P::Note})
      EXPECT_EQ(packed.field(i, field), records[std::size_t(i)].LeggiCampo(P::Campo(field)))
          << "record " << i << " field " << field;
  }
  EXPECT_EQ(packed.field(0, P::Citta), QString::fromUtf8("Forlì"));
  EXPECT_EQ(packed.reader(2)(P::Nome), "Anna");
}

// Rows "b", "A", "a", "B", "c" at positions 10..14, a read-only and an editable column.
void Riempi(RecordTable &table) {
  // Column 0 shows the text and column 1 "nota " plus the text; row i holds record position 10 +
  // i.
  const QStringList texts = {"b", "A", "a", "B", "c"};
  table.setRecords({10, 11, 12, 13, 14}, [texts](int record, int column) {
    return column == 0 ? texts[record] : "nota " + texts[record];
  });
}

QStringList Column(const RecordTable &table, int column) {
  QStringList cells;
  for (int row = 0; row < table.rowCount(); ++row) cells << table.text(row, column);
  return cells;
}

TEST(RecordTable, SortsRowsStablyWithLowerCaseAsUpperAndPositionsFollow) {
  RecordTable table({{"Testo"}});
  const QStringList texts = {"b", "A", "a", "B", "_", "[", "c"};
  table.setRecords({10, 11, 12, 13, 14, 15, 16}, [texts](int record, int) { return texts[record]; });
  // Traced: A(11), a(12), b(10), B(13), c(16), then [(15) and _(14); b stays before B because
  // equal texts keep their first order.
  table.sortByColumn(0);
  // Letters sort as capitals, so "[" (5B) and "_" (5F) come after "c".
  EXPECT_EQ(Column(table, 0), (QStringList{"A", "a", "b", "B", "c", "[", "_"}));
  std::vector<int> positions;
  for (int row = 0; row < table.rowCount(); ++row) positions.push_back(table.position(row));
  EXPECT_EQ(positions, (std::vector<int>{11, 12, 10, 13, 16, 15, 14}));
  EXPECT_EQ(table.position(7), 0) << "no row, no record";
}

TEST(RecordTable, AnEditIsKeptWithItsRecordAndOnlyInEditableColumns) {
  RecordTable table({{"Testo"}, {"Nota", true}});
  Riempi(table);
  EXPECT_FALSE(table.setData(table.index(0, 0), "cambiato")) << "a read-only column";
  // Row 0 holds record 10, text "b"; after sorting, the edit follows it to row 2.
  EXPECT_TRUE(table.setData(table.index(0, 1), "richiamare"));
  EXPECT_EQ(table.data(table.index(0, 1), Qt::DisplayRole).toString(), "richiamare");
  table.sortByColumn(0);
  EXPECT_EQ(Column(table, 1), (QStringList{"nota A", "nota a", "richiamare", "nota B", "nota c"}));
  EXPECT_EQ(table.position(2), 10);

  table.setRecords({1}, [](int, int) { return QStringLiteral("nuovo"); });
  EXPECT_EQ(Column(table, 1), QStringList{"nuovo"}) << "new records forget the edits";
}

TEST(RecordTable, EmptyRowsHoldNoRecordAndCanBeTypedInto) {
  RecordTable table({{"N."}, {"Nota", true}});
  // Ten rows with no record behind them: their texts are empty and their positions 0, yet editable
  // columns accept typing.
  table.setEmptyRows(10);
  EXPECT_EQ(table.rowCount(), 10);
  EXPECT_EQ(table.records(), 0);
  EXPECT_EQ(table.text(9, 0), "");
  EXPECT_FALSE(table.flags(table.index(9, 0)) & Qt::ItemIsEditable);
  EXPECT_TRUE(table.setData(table.index(9, 1), "scritto"));
  EXPECT_EQ(table.text(9, 1), "scritto");
  EXPECT_EQ(table.position(9), 0);
  EXPECT_EQ(table.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Nota");
}

}  // namespace
