/*
 * Checks the date and time text helpers and the two test seams. ParseDate accepts only
 * day/month/four-digit year with slashes, no surrounding characters, and a day that exists in the
 * calendar; for anything else it returns an empty optional. FormatDate and FormatTime write
 * zero-padded fields. Clock and ProgramFolder each take an override through setForTests, and each
 * test puts the default back (nullptr or an empty path) so later tests see the real clock and the
 * executable's folder.
 */
#include "common/Clock.h"
#include "common/Dates.h"
#include "common/ProgramFolder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

TEST(DateText, ReadsRealDatesStrictly) {
  struct Case {
    const char *text;
    QDate date;  // invalid: refused
  };
  const Case cases[] = {
      {"1/2/2024", QDate(2024, 2, 1)},
      {"01/02/2024", QDate(2024, 2, 1)},
      {"29/2/2024", QDate(2024, 2, 29)},
      {"31/12/1999", QDate(1999, 12, 31)},
      {"29/2/2023", QDate()},
      {"31/4/2024", QDate()},
      {"0/1/2024", QDate()},
      {"1/13/2024", QDate()},
      {"1/2/24", QDate()},
      {"1/2/20245", QDate()},
      {"001/2/2024", QDate()},
      {"1-2-2024", QDate()},
      {"1.2.2024", QDate()},
      {" 1/2/2024", QDate()},
      {"1/2/2024\n", QDate()},
      {"1/2/2024 ", QDate()},
      {"", QDate()},
  };
  for (const Case &c : cases) {
    // Day and month may have one or two digits, but 29/2/2023 and 31/4/2024 are refused because
    // those days do not exist.
    const std::optional<QDate> date = ParseDate(QString::fromUtf8(c.text));
    EXPECT_EQ(date.has_value(), c.date.isValid()) << '"' << c.text << '"';
    if (date && c.date.isValid()) {
      EXPECT_EQ(*date, c.date) << c.text;
    }
  }
}

TEST(DateText, WritesDayMonthYearAndTimes) {
  EXPECT_EQ(FormatDate(QDate(2024, 2, 1)), QStringLiteral("01/02/2024"));
  EXPECT_EQ(FormatDate(QDate(987, 12, 31)), QStringLiteral("31/12/0987"));
  EXPECT_EQ(FormatDate(QDate()), QString());
  EXPECT_EQ(FormatTime(QTime(7, 5, 3)), QStringLiteral("07:05:03"));
  // Milliseconds are dropped, not rounded up.
  EXPECT_EQ(FormatTime(QTime(23, 59, 59, 999)), QStringLiteral("23:59:59"));
}

TEST(Seams, ClockCanBeFixedAndRestored) {
  const QDateTime fixed(QDate(2023, 12, 31), QTime(23, 59, 58));
  Clock::setForTests([fixed] { return fixed; });
  EXPECT_EQ(Clock::now(), fixed);
  EXPECT_EQ(Clock::today(), QDate(2023, 12, 31));
  Clock::setForTests(nullptr);
  // Back on the real clock, now() must lie within 5 seconds of the system time.
  EXPECT_LE(qAbs(Clock::now().secsTo(QDateTime::currentDateTime())), 5);
}

TEST(Seams, ProgramFolderDefaultsToTheExecutablesFolder) {
  EXPECT_EQ(ProgramFolder::path(), QCoreApplication::applicationDirPath());
  // The trailing slash is dropped from the set path.
  ProgramFolder::setForTests(QStringLiteral("/tmp/velmora-test/"));
  EXPECT_EQ(ProgramFolder::path(), QStringLiteral("/tmp/velmora-test"));
  EXPECT_EQ(ProgramFolder::file(QStringLiteral("Clienti.pro")), QStringLiteral("/tmp/velmora-test/Clienti.pro"));
  ProgramFolder::setForTests(QString());
  EXPECT_EQ(ProgramFolder::file(QStringLiteral("Logo.bmp")),
            QCoreApplication::applicationDirPath() + QStringLiteral("/Logo.bmp"));
}

}  // namespace
