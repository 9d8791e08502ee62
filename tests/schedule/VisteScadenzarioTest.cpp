// The imminent, daily and monthly views in date and time order, and the spreadsheet
// exports of the schedule.
#include <QDir>

#include "common/SafeFile.h"
#include "schedule/VisteScadenzario.h"
#include "ScheduleFixtures.h"
#include "support/TestPaths.h"
#include "support/TestiEsportazione.h"

namespace {

const QString kSi = QString::fromUtf8("Sì");

class VisteScadenzarioTest : public ScheduleTest {
protected:
  // Column c of every row of the grid, top to bottom.
  static QStringList column(const ExportDialog &dialog, int c) {
    QStringList cells;
    for (int row = 0; row < dialog.grdRecords->rowCount(); ++row) cells << dialog.grdRecords->text(row, c);
    return cells;
  }
  static QStringList dates(const ExportDialog &dialog) { return column(dialog, dialog.column("colData")); }
  static QByteArray Golden(const char *name) {
    // Reference files are read from the source tree; a missing file gives an empty array.
    return FileBytes(QStringLiteral(VELMORA_SOURCE_DIR "/tests/schedule/golden/") + name);
  }
};

// Today is 10/03/2025.
TEST_F(VisteScadenzarioTest, TheImminentViewListsTheNoticePeriodsThatHaveBegunInDateOrder) {
  // Today is 10/03. 15/03 with 5 days notice starts on 10/03 and is listed. 16/03 starts on 11/03
  // and is not. 09/03 is already past. 12/03 is listed even though it is marked done. 10/03 with 0
  // days starts today.
  writeCards("2025", {Scadenza("15/03/2025", "08:00", "5"), Scadenza("16/03/2025", "08:00", "5"),
                      Scadenza("09/03/2025", "08:00", "30"), Scadenza("12/03/2025", "08:00", "7", {{S::Effettuata, kSi}}),
                      Scadenza("10/03/2025", "08:00", "0")});
  TfrmExpImminenti view;
  drive::activate(&view);
  EXPECT_EQ(view.windowTitle(), " Scadenze imminenti");
  EXPECT_EQ(dates(view), (QStringList{"10/03/2025", "12/03/2025", "15/03/2025"}));
  EXPECT_EQ(column(view, 0), (QStringList{"3", "2", "1"}));
  // The code is month, day, hour and minute run together: 10/03 at 08:00 gives "03100800".
  EXPECT_EQ(column(view, view.column("colCodice")), (QStringList{"03100800", "03120800", "03150800"}));
  EXPECT_EQ(view.grdRecords->columnCount(), 21);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(VisteScadenzarioTest, OnTheTwentyEighthOfDecemberTheNextYearIsNotRead) {
  // From the 28th of December, the 2026 card would fall within its 30-day notice, yet it is not
  // listed, and the 2025 card on 30/12 with one day's notice has not begun, so the list is empty.
  setToday(QDate(2025, 12, 28));
  writeCards("2026", {Scadenza("02/01/2026", "08:00", "30")});
  writeCards("2025", {Scadenza("30/12/2025", "08:00", "1")});
  TfrmExpImminenti view;
  drive::activate(&view);
  EXPECT_EQ(dates(view), QStringList{});
}

// A card whose date cannot be read is left out, a notice that is no number counts as 0;
// the view goes on, sorts, and tells how many cards it met.
TEST_F(VisteScadenzarioTest, UnreadableCardsAreToldAndTheRestIsStillListed) {
  // The card for 31/02 cannot be a date and is left out. The "x" notices count as 0, so 10/03
  // (today) is listed and 11/03 is not.
  writeCards("2025", {Scadenza("15/03/2025", "08:00", "9"), Scadenza("31/02/2025", "08:00", "3"),
                      Scadenza("10/03/2025", "08:00", "x"), Scadenza("11/03/2025", "08:00", "x"),
                      Scadenza("12/03/2025", "08:00", "5")});
  TfrmExpImminenti view;
  drive::activate(&view);
  EXPECT_EQ(dates(view), (QStringList{"10/03/2025", "12/03/2025", "15/03/2025"}));
  ASSERT_EQ(messages.shown.size(), 1u);
  // The count of 3 covers the bad date and the two bad notices.
  EXPECT_EQ(messages.shown[0].text, Scadenze::AvvisoSchedeIlleggibili(3));
}

TEST(AvvisoSchedeIlleggibili, CountsOneCardInTheSingular) {
  EXPECT_TRUE(Scadenze::AvvisoSchedeIlleggibili(1).contains(" di 1 scheda non sono validi"));
  EXPECT_TRUE(Scadenze::AvvisoSchedeIlleggibili(3).contains(" di 3 schede non sono validi"));
}

TEST_F(VisteScadenzarioTest, AnUnreadableArchiveGivesTheArchiveMessageAndNoRow) {
  writeCards("2025", {Scadenza("10/03/2025", "08:00", "1")});
  QFile::remove(yearFile("2025"));
  // A folder takes the archive's path, so the file cannot be opened as a file.
  QDir(folder.path()).mkdir("2025.sca");
  TfrmExpImminenti view;
  drive::activate(&view);
  EXPECT_EQ(shownTexts(), std::vector<QString>{ArchiveFailureMessage});
  // The grid keeps its ten designed rows, all empty.
  EXPECT_EQ(dates(view), QStringList(10, QString()));
  messages.shown.clear();
  drive::click(view.cmdEsporta);
  EXPECT_EQ(shownTexts(), std::vector<QString>{ArchiveFailureMessage});
  // Export shows the same archive message again and writes no file.
  EXPECT_FALSE(QFile::exists(programFile("Scadenze_Imminenti.xls")));
}

// The calendar's day and month, whatever year the editor has open.
TEST_F(VisteScadenzarioTest, TheDayAndMonthViewsReadTheCalendarsYear) {
  // The editor has 2025 open, but the views must read 2024 from the calendar. PRIMA is stored
  // after SECONDA but has the earlier time.
  writeCards("2024", {Scadenza("20/06/2024", "14:30", "1", {{S::Targa, "SECONDA"}}),
                      Scadenza("20/06/2024", "09:15", "1", {{S::Targa, "PRIMA"}}),
                      Scadenza("21/06/2024", "08:00", "1", {{S::Mese, "giugno"}}),
                      Scadenza("22/06/2024", "08:00", "1", {{S::Anno, "2023"}}),
                      Scadenza("01/07/2024", "08:00", "1")});
  TfrmScadenzario &editor = openYear("2025");
  editor.calAppuntamenti->setSelectedDate(QDate(2024, 6, 20));

  TfrmExpGiornaliere day(&editor);
  drive::activate(&day);
  // Rows on the same day come out by time, so PRIMA at 09:15 is listed before SECONDA at 14:30.
  EXPECT_EQ(column(day, day.column("colTarga")), (QStringList{"PRIMA", "SECONDA"}));
  EXPECT_EQ(column(day, 0), (QStringList{"2", "1"}));
  day.close();

  TfrmExpMensili month(&editor);
  drive::activate(&month);
  // The lower-case month still counts. The card whose year field says 2023 is left out although
  // its date reads 2024, and July falls outside the month.
  EXPECT_EQ(dates(month), (QStringList{"20/06/2024", "20/06/2024", "21/06/2024"}));
  month.close();

  // A year without an archive: one is created and the designed rows stay empty.
  editor.calAppuntamenti->setSelectedDate(QDate(2030, 1, 1));
  TfrmExpGiornaliere empty(&editor);
  drive::activate(&empty);
  EXPECT_EQ(dates(empty), QStringList(10, QString()));
  // Opening a view on a year with no archive creates the archive file.
  EXPECT_TRUE(QFile::exists(yearFile("2030")));
  drive::click(empty.cmdEsporta);
  EXPECT_EQ(FileBytes(programFile("Scadenze_Giornaliere.xls")), Golden("VistaVuota.xls"));
}

// The whole year in storage order, written byte for byte, "&" and "<" escaped.
TEST_F(VisteScadenzarioTest, TheYearExportsNineteenColumnsByteForByte) {
  writeCards("2025", {Scadenza("05/03/2025", "10:30", "3",
                               {{S::Conducente, "Rossi & Figli"}, {S::Marca, "Fiat"}, {S::Modello, "<Panda>"},
                                {S::Costo, "12,50"}, {S::Note, " nota "}}),
                      Scadenza("01/02/2025", "08:00", "1", {{S::Effettuata, kSi}})});
  TfrmScadenzario &editor = openYear("2025");
  TfrmExpScadenzario dialog(&editor);
  drive::activate(&dialog);
  EXPECT_EQ(dialog.windowTitle(), " Esporta archivio scadenzario manutenzioni");
  // Twenty grid columns against nineteen exported, one more than the export.
  EXPECT_EQ(dialog.grdRecords->columnCount(), 20);
  EXPECT_EQ(column(dialog, 0), (QStringList{"1", "2"}));
  drive::click(dialog.cmdEsporta);
  const QByteArray written = FileBytes(programFile("Scadenzario_Manutenzioni.xls"));
  EXPECT_EQ(written, Golden("Scadenzario_Manutenzioni.xls"));
  // The export is a single line: any newline or carriage return would break the comparison with
  // the reference file.
  EXPECT_FALSE(written.contains('\n') || written.contains('\r'));
  // After a successful export, the written file is handed to the shell to open.
  EXPECT_EQ(shell.opened, std::vector<QUrl>{QUrl::fromLocalFile(programFile("Scadenzario_Manutenzioni.xls"))});

  // A file that cannot be written: the failure message, the old file kept.
  messages.shown.clear();
  {
    // File writes fail only while this object is in scope.
    FileWritesFail diskFull;
    drive::click(dialog.cmdEsporta);
  }
  EXPECT_EQ(messages.shown.back().kind, MessageKind::Plain);
  // The failed export leaves the earlier file byte for byte as it was.
  EXPECT_EQ(FileBytes(programFile("Scadenzario_Manutenzioni.xls")), written);
}

TEST_F(VisteScadenzarioTest, AnEmptyYearExportsTheHeaderOnly) {
  TfrmScadenzario &editor = openYear("2025");
  TfrmExpScadenzario dialog(&editor);
  drive::activate(&dialog);
  // An empty year still shows the ten designed rows.
  EXPECT_EQ(dialog.grdRecords->rowCount(), 10);
  drive::click(dialog.cmdEsporta);
  const QByteArray written = FileBytes(programFile("Scadenzario_Manutenzioni.xls"));
  // The header row ends with the Note column, and the table closes at once with no data rows.
  EXPECT_TRUE(written.contains("<td style=\"text-align: left; font-weight: bold;\" width=300>Note</td></tr></table>"));
}

}  // namespace
