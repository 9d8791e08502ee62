#include "common/Numbers.h"

#include <gtest/gtest.h>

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

TEST(Arrotonda, RoundsHalfAwayFromZero) {
  struct Case {
    long double value;
    int decimals;
    long double rounded;
  };
  const Case cases[] = {
      {2.5L, 0, 3},         {2.4L, 0, 2},         {0.125L, 2, 13.0L / 100},
      {7.123456L, 4, 71235.0L / 10000},           {0.00004L, 4, 0},
      {-2.4L, 0, -2},       {-2.5L, 0, -3},       {-0.125L, 2, -13.0L / 100},
      {1.99999L, 4, 2},     {1e18L, 0, 1e18L},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Arrotonda(c.value, c.decimals), c.rounded)
        << double(c.value) << " to " << c.decimals;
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
      {"1E20", "0", "1E20"},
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
