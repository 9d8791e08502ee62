// The logic of the lists without widgets: row building, the multi-filter search, the
// row order and the quick find.
#include <QDir>
#include <QFileInfo>

#include "common/Text.h"
#include "lists/ListSearch.h"
#include "support/Harness.h"
#include "ListFixtures.h"

namespace {

// Field values by index; QStringList::value gives an empty string for an index past the end, so
// short lists leave later fields empty.
FieldText Fields(const QStringList &values) {
  return [values](int field) { return values.value(field); };
}

// --- row building ----------------------------------------------------------------------

struct RowCase {
  const char *what;
  RowFormat format;
  QStringList fields;  // Cognome, Nome, Telefono, Citta, Note
  QString row;
};

TEST(CostruisciRigo, BuildsColumnsFromTheFormat) {
  // Traced for the first case: "Rossi Ugo" padded to 12, "  Tel. ", "061" padded to 8, two blanks,
  // then "nota" whole, since the last column has no width.
  const RowFormat customer = {{P::Cognome, P::Nome, 12}, "  Tel. ", {P::Telefono, 8}, "  ", P::Note};
  // Two joined fields are cut as one: "Abcdefgh" plus a blank plus "Ijklm" is 14 characters, cut
  // to 12 as "Abcdefgh Ijk"; with a text of its own, "12 del 05/03/2020" is cut to "12 del 05/03"
  // after " 12 " is trimmed.
  const std::vector<RowCase> cases = {
      {"short values are padded", customer, {"Rossi", "Ugo", "061", "", "nota"},
       "Rossi Ugo     Tel. 061       nota"},
      {"long values are cut, the last column is whole", customer,
       {"Abcdefghijkl", "Mario", "0612345678", "", "una nota lunga che non si taglia"},
       "Abcdefghijkl  Tel. 06123456  una nota lunga che non si taglia"},
      {"two fields are joined by one blank, then cut", customer, {"Abcdefgh", "Ijklm", "", "", ""},
       "Abcdefgh Ijk  Tel.           "},
      {"an empty second field leaves the blank", customer, {"Rossi", "", "", "", "x"},
       "Rossi         Tel.           x"},
      {"two fields joined by a text of their own, then cut", {{P::Cognome, " del ", P::Nome, 12}, "|"},
       {" 12 ", "05/03/2020", "", "", ""}, "12 del 05/03|"},
      {"every field is trimmed, control characters too", customer,
       {" \tRossi ", "  Ugo", " 061 ", "", " nota \r\n"}, "Rossi Ugo     Tel. 061       nota"},
      {"a width of one", {{P::Citta, 1}, "|"}, {"", "", "", "Roma", ""}, "R|"},
      {"an export cell joins whole fields with fixed texts", {"Data: ", P::Telefono, "  Prezzo: ", P::Note},
       {"", "", "", "", ""}, "Data:   Prezzo: "},
      {"an export cell keeps the blank of an empty name", {P::Cognome, " ", P::Nome}, {"Rossi", "", "", "", ""},
       "Rossi "},
      {"non-ASCII fixed texts and values", {"  Costo: € ", {P::Citta, 6}, "|"}, {"", "", "", "Forlì", ""},
       QString::fromUtf8("  Costo: € Forlì |")},
  };
  for (const RowCase &c : cases)
    EXPECT_EQ(CostruisciRigo(c.format, Fields(c.fields)), c.row) << c.what;
}

TEST(CostruisciRigo, PaddedColumnsLineUpInEveryRow) {
  const RowFormat format = {{P::Cognome, P::Nome, 10}, "  Tel. ", {P::Telefono, 6}, "  ", P::Note};
  const QString a = CostruisciRigo(format, Fields({"Alessandrini", "Pietro", "0612345678", "", "x"}));
  const QString b = CostruisciRigo(format, Fields({"Re", "", "", "", "una nota"}));
  EXPECT_EQ(a.indexOf("Tel."), b.indexOf("Tel."));
  // The last columns are "x" and "una nota", 1 and 8 characters long, so equal differences mean
  // they start at the same index.
  EXPECT_EQ(a.size() - 1, b.size() - 8) << "the last column starts at the same place";
}

// --- CercaSchede -----------------------------------------------------------------------

class CercaSchedeTest : public UiTest {
protected:
  void SetUp() override {
    // Positions 1 to 4 in this order; records 2 and 3 differ in Note only by the case of the
    // accented letter.
    AccodaSchede({
        {"Rossi", "Mario", "061", "Roma", "cliente storico"},
        {"ROSSI DE LUCA", "Anna", "02", "Milano", QString::fromUtf8("caffè")},
        {"Verdi", "", "", "Roma Nord", QString::fromUtf8("CAFFÈ")},
        {"Bianchi", "Ugo", "", "Forlì", ""},
    });
  }
  // Rows are built from Cognome alone, so the positions follow the sorted Cognome order; "Rossi"
  // comes before "ROSSI DE LUCA" as the shorter of two texts that are equal up to its end.
  std::vector<int> Positions(const std::vector<SearchFilter> &filters) {
    const ScanResult found = CercaSchede(ArchivioProve(), filters, {P::Cognome});
    EXPECT_TRUE(found.ok);
    std::vector<int> positions;
    for (const ListRow &row : found.rows)
      positions.push_back(row.position);
    return positions;
  }
};

struct SearchCase {
  const char *what;
  std::vector<SearchFilter> filters;
  std::vector<int> listed;
};

TEST_F(CercaSchedeTest, ListsTheRecordsThatHoldEveryUsedFilter) {
  const QString e = QString::fromUtf8("è"), E = QString::fromUtf8("È");
  // "rossi " finds only "ROSSI DE LUCA", where a blank follows; " mario" finds nothing, since the
  // stored Nome has no blank before it; "CAFF" plus è matches record 2 only, because È and è are
  // not folded.
  const std::vector<SearchCase> cases = {
      {"no filter", {}, {1, 2, 3, 4}},
      {"every filter empty", {{P::Cognome, ""}, {P::Note, ""}}, {1, 2, 3, 4}},
      {"blank filters do not count", {{P::Cognome, "   "}, {P::Citta, " "}}, {1, 2, 3, 4}},
      {"A-Z match a-z both ways", {{P::Cognome, "rossi"}}, {1, 2}},
      {"typed capitals match small letters", {{P::Citta, "ROMA"}}, {1, 3}},
      {"a trailing blank must be in the field", {{P::Cognome, "rossi "}}, {2}},
      {"a leading blank must be in the field", {{P::Nome, " mario"}}, {}},
      {"a blank filter never makes up for a used one that fails",
       {{P::Cognome, "rossi"}, {P::Citta, " "}}, {1, 2}},
      {"every used filter must match", {{P::Cognome, "rossi"}, {P::Citta, "roma"}}, {1}},
      {"a filter searches its own field only", {{P::Cognome, "roma"}}, {}},
      {"accented small letter", {{P::Note, e}}, {2}},
      {"accented capital", {{P::Note, E}}, {3}},
      {"only A-Z change case", {{P::Note, "CAFF" + e}}, {2}},
      {"accented letters in the field", {{P::Citta, QString::fromUtf8("forlì")}}, {4}},
      {"nothing found", {{P::Note, "zzz"}}, {}},
  };
  for (const SearchCase &c : cases)
    EXPECT_EQ(Positions(c.filters), c.listed) << c.what;
}

TEST_F(CercaSchedeTest, CountsOnlyTheFiltersThatAreNotBlank) {
  // " " and "" are blank, while "a" and " x " count.
  EXPECT_EQ(FiltriUsati({{P::Cognome, " "}, {P::Nome, "a"}, {P::Note, ""}, {P::Citta, " x "}}).size(), 2u);
}

TEST_F(CercaSchedeTest, RowsCarryTheirRecordPositions) {
  // Cognome is padded to 8 before "|"; the rows are sorted, Rossi before Verdi, and keep their
  // archive positions 1 and 3.
  const ScanResult found = CercaSchede(ArchivioProve(), {{P::Citta, "roma"}}, {{P::Cognome, 8}, "|", P::Citta});
  ASSERT_EQ(found.rows.size(), 2u);
  EXPECT_EQ(found.rows[0].text, "Rossi   |Roma");
  EXPECT_EQ(found.rows[0].position, 1);
  EXPECT_EQ(found.rows[1].text, "Verdi   |Roma Nord");
  EXPECT_EQ(found.rows[1].position, 3);
}

class ArchivioAssenteTest : public UiTest {};

TEST_F(ArchivioAssenteTest, MissingArchiveIsCreatedEmptyAndAnUnopenableOneFails) {
  // With no archive file, the search creates it with size 0 and reports success with no rows.
  ScanResult found = CercaSchede(ArchivioProve(), {}, {P::Cognome});
  EXPECT_TRUE(found.ok);
  EXPECT_TRUE(found.rows.empty());
  EXPECT_TRUE(QFile::exists(folder.filePath(kArchivioProve)));
  EXPECT_EQ(QFileInfo(folder.filePath(kArchivioProve)).size(), 0);

  QFile::remove(folder.filePath(kArchivioProve));
  // A directory under the archive's name cannot be opened as the archive, so the scan reports
  // failure.
  QDir(folder.path()).mkdir(kArchivioProve);
  found = CercaSchede(ArchivioProve(), {}, {P::Cognome});
  EXPECT_FALSE(found.ok);
}

// A value that is not a number never ends the reading: the selector decides with it
// counted as 0 and the scan counts the records that had one.
TEST_F(CercaSchedeTest, SelectorChoosesRecordsAndTheScanCountsNumbersThatCannotBeRead) {
  const RowSelector listed = ForRecord<TSchedaProva>([](const TSchedaProva &record) {
    const bool notANumber = record.LeggiCampo(P::Telefono).isEmpty();  // the telephone stands for a number
    // Record 2 (Anna) is skipped; records 3 and 4 have an empty telephone and are flagged, giving
    // notNumbers 2, while all three others are listed.
    return RowDecision(record.LeggiCampo(P::Nome) == "Anna" ? RowChoice::Skip : RowChoice::List, notANumber);
  });
  const ScanResult found = ScorriRighe(ArchivioProve(), {P::Cognome}, listed);
  EXPECT_TRUE(found.ok);
  ASSERT_EQ(found.rows.size(), 3u) << "read to the end";
  // In this scan the rows stay in archive order, Rossi first and Bianchi third, unsorted.
  EXPECT_EQ(found.rows[0].text, "Rossi");
  EXPECT_EQ(found.rows[2].text, "Bianchi");
  EXPECT_EQ(found.notNumbers, 2);
}

// --- row order -------------------------------------------------------------------------

TEST(OrdinaRighe, OrdersByCodeWithSmallLettersAsCapitalsAndKeepsEqualRowsInOrder) {
  std::vector<ListRow> rows = {{"b", 1}, {"A", 2}, {"_x", 3}, {"a", 4}, {QString::fromUtf8("Èrica"), 5},
                               {"B", 6}, {"Z", 7},  {"a", 8},  {"10", 9}, {"9", 10}};
  // Sorts in place; the two "a" rows at positions 4 and 8 keep their order, and "È", beyond ASCII,
  // comes last.
  OrdinaRighe(rows);
  std::vector<int> order;
  for (const ListRow &row : rows)
    order.push_back(row.position);
  // 1 < 9 < A = a < B = b < Z < _ (95, after Z but before a) < È
  EXPECT_EQ(order, (std::vector<int>{9, 10, 2, 4, 8, 1, 6, 7, 3, 5}));
}

// --- quick find ------------------------------------------------------------------------

struct FindCase {
  const char *what;
  // The row selected before the find (-1 for none); lastBefore is the text remembered from the
  // previous find, and selects is the row expected.
  int selected;
  const char *text;
  const char *lastBefore;
  int selects;
};

TEST(TrovaInLista, FollowsTheQuickFindRules) {
  const QStringList rows = {"alfa uno", "beta DUE", "gamma uno", "delta"};
  const std::vector<FindCase> cases = {
      {"a new text found in row 0 selects it, whatever was selected", 2, "ALFA", "", 0},
      {"a new text searches from the top, not from the selection", 3, "gamma", "", 2},
      {"capitals in a row match", 0, "due", "", 1},
      {"the same text moves on to the next row", 0, "uno", "uno", 2},
      {"and wraps round past the end", 2, "uno", "uno", 0},
      {"the selected row is tested last", 1, "due", "due", 1},
      {"a text differing only in A-Z case is the same text", 0, "UNO", "uno", 2},
      {"not found: the selection stays", 3, "zeta", "", 3},
      {"not found with no selection: row 0", -1, "zeta", "", 0},
      {"an empty text is in no row", 2, "", "", 2},
      {"an empty text with no selection: row 0", -1, "", "uno", 0},
  };
  for (const FindCase &c : cases) {
    // TrovaInLista updates last in place, so each case starts from its own remembered text.
    QString last = QString::fromUtf8(c.lastBefore);
    EXPECT_EQ(TrovaInLista(rows, c.selected, QString::fromUtf8(c.text), last), c.selects) << c.what;
    EXPECT_EQ(last, LowerAscii(QString::fromUtf8(c.text))) << c.what << ": the text is remembered lower-cased";
  }
}

TEST(TrovaInLista, RepeatedFindsWalkEveryMatchAndAnEmptyListFindsNothing) {
  const QStringList rows = {"x uno", "y", "z UNO", "w uno"};
  // Each find passes on the row it selected and the remembered text, as repeated clicks do.
  QString last;
  int selected = -1;
  std::vector<int> visited;
  for (int i = 0; i < 4; ++i)
    visited.push_back(selected = TrovaInLista(rows, selected, "Uno", last));
  EXPECT_EQ(visited, (std::vector<int>{0, 2, 3, 0}));

  last = "prima";
  // An empty list selects nothing and leaves the remembered text untouched.
  EXPECT_EQ(TrovaInLista({}, -1, "uno", last), -1);
  EXPECT_EQ(last, "prima");
}

}  // namespace
