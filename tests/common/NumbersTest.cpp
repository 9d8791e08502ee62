#include "common/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(NumberText, ReadsNumbersWithDecimalComma) {
  struct Case {
    const char *text;
    long double value;
  };
  const Case cases[] = {
      {"12", 12},        {"12,5", 12.5L},   {" -3,25 ", -3.25L}, {"+7", 7},
      {",5", 0.5L},      {"5,", 5},         {"0,1", 0.1L},       {"007", 7},
      {"1E3", 1000},     {"1,5e-3", 1.5e-3L}, {"2E+2", 200},     {"-0", 0},
      {"\t42\r\n", 42},  {"123456789012345678", 123456789012345678.0L},
  };
  for (const Case &c : cases) {
    const std::optional<long double> value = ParseNumber(QString::fromUtf8(c.text));
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(*value, c.value) << c.text;
  }
}

TEST(NumberText, RefusesWhatIsNotANumber) {
  const char *const cases[] = {
      "",    "   ",  ",",    " , ", "-",   "+,",   "1,2,3", "1.5",     "1 000", "12a",
      "E5",  "1E",   "1E+",  "--1", "+-1", "1e5,5", "1,5E", "1E99999", "1e2e3", "0x10",
  };
  for (const char *text : cases)
    EXPECT_FALSE(ParseNumber(QString::fromUtf8(text)).has_value()) << '"' << text << '"';
  EXPECT_FALSE(ParseNumber(QStringLiteral("\u0661")).has_value());  // a digit, but not 0-9
}

// Beyond the range of a double a text is not a number for the reader or any fix-up,
// though a long double could hold it.
TEST(NumberText, RefusesValuesBeyondADouble) {
  for (const char *text : {"1E999", "-1E400", "1E309", "1,8E308", "-179769313486232000000E288"}) {
    const QString t = QString::fromUtf8(text);
    EXPECT_FALSE(ParseNumber(t).has_value()) << text;
    EXPECT_EQ(FixImportoOnExit(t, 2, "vuoto", "errore"), "errore") << text;
    EXPECT_EQ(FixNumeroOnExit(t, "errore"), "errore") << text;
    EXPECT_EQ(FixInteroOnExit(t, "errore"), "errore") << text;
  }
  EXPECT_EQ(ParseNumber("1,7E308"), 1.7e308L);
  EXPECT_EQ(ParseNumber("-1,7E308"), -1.7e308L);
  EXPECT_EQ(FixInteroOnExit("1,7E308", "errore"), "1,7E308");
}

TEST(NumberText, WritesFifteenDigitsWithDecimalComma) {
  struct Case {
    long double value;
    const char *text;
  };
  const Case cases[] = {
      {0, "0"},
      {-0.0L, "0"},
      {12, "12"},
      {12.5L, "12,5"},
      {-7.25L, "-7,25"},
      {1200.5L, "1200,5"},
      {0.0001L, "0,0001"},
      {0.1L + 0.2L, "0,3"},
      {2.0L / 3, "0,666666666666667"},
      {100, "100"},
      {999999999999999.0L, "999999999999999"},
      {1e15L, "1E15"},
      {-1e15L, "-1E15"},
      {1.5e15L, "1,5E15"},
      {9999999999999999.0L, "1E16"},  // rounds to 15 digits first
      {123456789012345678.0L, "1,23456789012346E17"},
      {0.00001L, "0,00001"},
      {0.000012345L, "0,000012345"},
      {0.000001L, "1E-6"},
      {1.5e-6L, "1,5E-6"},
      {-1.5e-6L, "-1,5E-6"},
      {9.9999999999999999e-6L, "0,00001"},  // rounds up to the plain range
      {1e100L, "1E100"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(FormatNumber(c.value), QString::fromUtf8(c.text)) << c.text;
}

// Each case is read as typed, rounded, and must be the decimal written in the table:
// as text, and as the very number that text reads as.
struct Rounding {
  const char *text;
  int decimals;
  const char *rounded;
};

void ExpectRoundsTo(long double value, int decimals, const char *rounded, const char *what) {
  const long double result = Arrotonda(value, decimals);
  EXPECT_EQ(FormatNumber(result), QString::fromUtf8(rounded)) << what << " to " << decimals;
  EXPECT_EQ(result, *ParseNumber(QString::fromUtf8(rounded))) << what << " to " << decimals;
  EXPECT_FALSE(result == 0 && std::signbit(result)) << what << ": never -0";
}

TEST(Arrotonda, RoundsTheDecimalNumberHalfAwayFromZero) {
  const Rounding cases[] = {
      // Halves that the binary form stores a little below or above the half.
      {"1,005", 2, "1,01"},    {"2,675", 2, "2,68"},     {"8,325", 2, "8,33"},
      {"0,145", 2, "0,15"},    {"0,585", 2, "0,59"},     {"2,00005", 4, "2,0001"},
      {",00035", 4, "0,0004"}, {"-2,675", 2, "-2,68"},   {"-1,005", 2, "-1,01"},
      // Exact halves and plain cases.
      {"2,5", 0, "3"},         {"-2,5", 0, "-3"},        {"0,5", 0, "1"},
      {"0,125", 2, "0,13"},    {"-0,125", 2, "-0,13"},   {"7,123456", 4, "7,1235"},
      {"-3", 0, "-3"},         {"-3", 2, "-3"},          {"-2,4", 0, "-2"},
      {"2,4", 0, "2"},         {"1,99999", 4, "2"},      {"999,995", 2, "1000"},
      {"0,00004", 4, "0"},     {"-0,4", 0, "0"},         {"0,005", 2, "0,01"},
      {"0,0049", 2, "0"},      {"0,0005", 2, "0"},       {"1E18", 0, "1E18"},
      // The value is taken at its 15 significant digits first.
      {"0,1234567890123456789", 20, "0,123456789012346"},
      {"123456789012345678", 0, "1,23456789012346E17"},
      {"1,00000000000000049", 15, "1"},
  };
  for (const Rounding &c : cases)
    ExpectRoundsTo(*ParseNumber(QString::fromUtf8(c.text)), c.decimals, c.rounded, c.text);
}

// Products, sums and VAT shares round as a person computing them by hand would.
TEST(Arrotonda, RoundsComputedValuesAsByHand) {
  const auto n = [](const char *text) { return *ParseNumber(QString::fromUtf8(text)); };
  ExpectRoundsTo(n("1,15") * n("0,5"), 2, "0,58", "1,15 x 0,5");
  ExpectRoundsTo(n("0,1") + n("0,2"), 2, "0,3", "0,1 + 0,2");
  ExpectRoundsTo(n("19,99") * 22 / 100, 2, "4,4", "19,99 x 22 / 100");
  ExpectRoundsTo(n("12,35") * n("0,5"), 1, "6,2", "12,35 x 0,5");
  ExpectRoundsTo(n("-1,15") * n("0,5"), 2, "-0,58", "-1,15 x 0,5");
  ExpectRoundsTo(n("4,35") * 100, 0, "435", "4,35 x 100");
  // A value the caller computed in double rounds by its decimal digits too.
  ExpectRoundsTo(0.585, 2, "0,59", "0,585 in double");
  ExpectRoundsTo(1.15 * 0.5, 2, "0,58", "1,15 x 0,5 in double");
}

// Every x,xx5 below 2000 at two decimals and every x,xxxx5 below 20 at four decimals
// goes up in magnitude, and so does every tenth of them negated. Exact integer
// divisions give the same number as reading the text.
TEST(Arrotonda, EveryHalfGoesAwayFromZero) {
  struct Range {
    int decimals;
    long double unit;  // 10^decimals units make one
  };
  for (const Range range : {Range{2, 100}, Range{4, 10000}}) {
    int wrong = 0;
    for (int units = 0; units < 200000; ++units) {
      const long double half = (units * 10 + 5) / (range.unit * 10);  // units and a half
      const long double up = (units + 1) / range.unit;
      const bool negated = units % 10 == 3;
      if (Arrotonda(half, range.decimals) != up || (negated && Arrotonda(-half, range.decimals) != -up)) {
        if (wrong++ == 0)
          ADD_FAILURE() << FormatNumber(half).toStdString() << " rounds to "
                        << FormatNumber(Arrotonda(half, range.decimals)).toStdString();
      }
    }
    EXPECT_EQ(wrong, 0) << "at " << range.decimals << " decimals";
  }
  EXPECT_EQ(*ParseNumber("1234,565"), 1234565 / 1000.0L);
  EXPECT_EQ(*ParseNumber("12,34565"), 1234565 / 100000.0L);
}

TEST(Arrotonda, LeavesWholeNumbersAlone) {
  for (int whole = -1000; whole <= 1000; whole += 7)
    for (int decimals = 0; decimals <= 4; ++decimals)
      EXPECT_EQ(Arrotonda(whole, decimals), whole) << whole << " to " << decimals;
}

// The exit fix-ups run the whole chain: read, round, write, normalise.
TEST(ExitFixUp, Importo) {
  struct Case {
    const char *text;
    int decimals;
    const char *emptyDefault, *errorDefault, *result;
  };
  const Case cases[] = {
      {"", 4, "0,00", "0,00", "0,00"},
      {"   ", 4, "0,00", "0,00", "0,00"},
      {"12", 4, "0,00", "0,00", "12,00"},
      {"12,5", 4, "0,00", "0,00", "12,50"},
      {"0,00004", 4, "0,00", "0,00", "0,00"},
      {"1,23456", 4, "0,00", "0,00", "1,2346"},
      {"7,123456", 4, "0,00", "0,00", "7,1235"},
      {"1,99999", 4, "0,00", "0,00", "2,00"},
      {",5", 4, "0,00", "0,00", "0,50"},
      {"5,", 4, "0,00", "0,00", "5,00"},
      {" 3,1 ", 4, "0,00", "0,00", "3,10"},
      {"-1,5", 4, "0,00", "0,00", "-1,50"},
      {"abc", 4, "0,00", "0,00", "0,00"},
      {"abc", 4, "empty", "error", "error"},
      {"1,2,3", 4, "empty", "error", "error"},
      {",", 4, "empty", "error", "error"},
      {" ", 2, "", "0,00", ""},  // document lines: blank stays blank
      {"2,345", 2, "", "", "2,35"},
      {"0,585", 2, "", "", "0,59"},
      {"1,005", 2, "", "", "1,01"},
      {"-2,675", 2, "", "", "-2,68"},
      {",00035", 4, "", "", "0,0004"},
      {"2,00005", 4, "", "", "2,0001"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(FixImportoOnExit(QString::fromUtf8(c.text), c.decimals, QString::fromUtf8(c.emptyDefault),
                               QString::fromUtf8(c.errorDefault)),
              QString::fromUtf8(c.result))
        << '"' << c.text << '"';
}

TEST(ExitFixUp, Numero) {
  struct Case {
    const char *text, *errorDefault, *result;
  };
  const Case cases[] = {
      {"", "", ""},          {"  ", "0", "  "},  // blank stays as it is
      {"3", "", "3"},        {"2,50", "", "2,5"},   {"5,5", "", "5,5"},
      {"1,23456", "", "1,2346"}, {",5", "", "0,5"}, {"x", "", ""},
      {"2,00005", "", "2,0001"}, {",00035", "", "0,0004"}, {"-8,32505", "", "-8,3251"},
      {"x", "0", "0"},       {",", "", ""},         {",", "0", "0"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(FixNumeroOnExit(QString::fromUtf8(c.text), QString::fromUtf8(c.errorDefault)),
              QString::fromUtf8(c.result))
        << '"' << c.text << '"';
}

TEST(ExitFixUp, Intero) {
  struct Case {
    const char *text, *defaultText, *result;
  };
  const Case cases[] = {
      {"", "0", "0"},     {" ", "1", "1"},      {"7,6", "0", "8"},   {"7,5", "0", "8"},
      {"7,4", "0", "7"},  {"-2,4", "0", "-2"},  {"-2,5", "0", "-3"}, {"-3", "0", "-3"},
      {"-0,4", "0", "0"}, {" 12 ", "0", "12"},  {"abc", "1", "1"},   {",", "1", "1"},
      {"1E20", "0", "1E20"}, {"0,5", "0", "1"},  {"-0,5", "0", "-1"},  {"2,4999999", "0", "2"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(FixInteroOnExit(QString::fromUtf8(c.text), QString::fromUtf8(c.defaultText)),
              QString::fromUtf8(c.result))
        << '"' << c.text << '"';
}

// The text steps alone, on texts a field can hold before its exit fix-up.
TEST(NormalizeText, StepsInOrder) {
  struct Case {
    const char *text;
    const char *importo;
    const char *numero;  // lone-comma value "L"
    const char *intero;  // default "D"
  };
  const Case cases[] = {
      {"12", "12,00", "12", "12"},
      {",", "0,00", "L", "D"},
      {" , ", "0,00", "L", "D"},
      {",5", "0,50", "0,5", "D"},
      {"5,", "5,00", "5,00", "D"},
      {"7,1", "7,10", "7,1", "7,1"},
      {"7,12", "7,12", "7,12", "7,12"},
      {"", "0,00", "", ""},
  };
  for (const Case &c : cases) {
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(NormalizzaImporto(text), QString::fromUtf8(c.importo)) << '"' << c.text << '"';
    EXPECT_EQ(NormalizzaNumero(text, QStringLiteral("L")), QString::fromUtf8(c.numero)) << '"' << c.text << '"';
    EXPECT_EQ(NormalizzaIntero(text, QStringLiteral("D")), QString::fromUtf8(c.intero)) << '"' << c.text << '"';
  }
}

}  // namespace
