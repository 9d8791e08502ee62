/*
 * Checks the Windows-1252 conversions ToCp1252 and FromCp1252 in both directions, then the small
 * text helpers: trimming, ASCII case changes, leading and trailing characters, 1-based substrings,
 * digit tests, numbered names and counted nouns. Most tests run a table of cases through a helper
 * and compare its result with the expected text, so adding a case means adding a row.
 */
#include "common/CodePage.h"
#include "common/Text.h"

#include <QSet>
#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(CodePage, CharactersAndTheirBytes) {
  struct Case {
    char16_t character;
    unsigned char byte;
  };
  // The five bytes marked undefined map to the control character of the same value and back, so
  // those bytes also survive a round trip.
  const Case cases[] = {
      {u'A', 0x41},    {u' ', 0x20},    {0x20AC, 0x80},  // euro sign
      {0x00EC, 0xEC},  {0x00E0, 0xE0},  {0x00A0, 0xA0},  // ì, à, no-break space
      {0x00FF, 0xFF},  {0x201A, 0x82},  {0x0160, 0x8A},  {0x2013, 0x96},
      {0x2122, 0x99},  {0x0178, 0x9F},  {0x0081, 0x81},  {0x008D, 0x8D},  // undefined bytes
      {0x008F, 0x8F},  {0x0090, 0x90},  {0x009D, 0x9D},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.byte));
    const QString text(QChar(c.character));
    EXPECT_EQ(ToCp1252(text), QByteArray(1, char(c.byte)));
    EXPECT_EQ(FromCp1252(QByteArray(1, char(c.byte))), text);
  }
}

// 256 distinct characters from 256 bytes make the reading one-to-one, and writing them back gives
// the same bytes.
TEST(CodePage, EveryByteHasItsOwnCharacterAndComesBack) {
  QByteArray all;
  for (int b = 0; b < 256; ++b)
    all.append(char(b));
  const QString text = FromCp1252(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 256);
  EXPECT_EQ(ToCp1252(text), all);
}

TEST(CodePage, MissingCharactersBecomeOneQuestionMarkEach) {
  struct Case {
    QString text;
    QByteArray bytes;
  };
  const Case cases[] = {
      {QString(QChar(0x0080)), "?"},  // a control code whose byte is the euro sign
      {QString(QChar(0x0100)), "?"},
      {QStringLiteral("a\u4E2Db"), "a?b"},
      {QStringLiteral("x\U0001F600y"), "x?y"},  // one character outside 16 bits
      {QString(QChar(0xD800)) + u'z', "?z"},    // a lone surrogate half
  };
  for (const Case &c : cases)
    EXPECT_EQ(ToCp1252(c.text), c.bytes) << c.text.toStdString();
}

TEST(Text, TrimRemovesBlanksAndControlCodesOnly) {
  struct Case {
    QString text, both, left, right;
  };
  const QString nbsp(QChar(0x00A0));
  // Trimming removes spaces and control codes such as U+0001 and U+001F, but the no-break space is
  // kept on both sides.
  const Case cases[] = {
      {"", "", "", ""},
      {" \t\r\n", "", "", ""},
      {" \tab c\r\n", "ab c", "ab c\r\n", " \tab c"},
      {QString(QChar(1)) + "x" + QChar(0x1F), "x", QStringLiteral("x\u001F"), QStringLiteral("\u0001x")},
      {nbsp + "x" + nbsp, nbsp + "x" + nbsp, nbsp + "x" + nbsp, nbsp + "x" + nbsp},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Trim(c.text), c.both);
    EXPECT_EQ(TrimLeft(c.text), c.left);
    EXPECT_EQ(TrimRight(c.text), c.right);
  }
}

TEST(Text, CaseChangesTouchOnlyAsciiLetters) {
  // The punctuation sits just outside the ASCII letter ranges (@ before A, [ after Z, ` before a,
  // { after z). An off-by-one in the range check would change it, and accented letters must stay
  // as they are.
  EXPECT_EQ(UpperAscii(QStringLiteral("abz àèì ÀÈ éß 09@[`{")), QStringLiteral("ABZ àèì ÀÈ éß 09@[`{"));
  EXPECT_EQ(LowerAscii(QStringLiteral("ABZ ÀÈÌ àè ÉÑ 09@[`{")), QStringLiteral("abz ÀÈÌ àè ÉÑ 09@[`{"));
}

TEST(Text, FirstAndLastCharacters) {
  struct Case {
    QString text;
    int count;
    QString first, last;
  };
  // A count above the length gives the whole text; a count of zero or below gives an empty one.
  const Case cases[] = {
      {"abcdef", 2, "ab", "ef"},
      {"abc", 3, "abc", "abc"},
      {"abc", 10, "abc", "abc"},
      {"abc", 0, "", ""},
      {"abc", -1, "", ""},
      {"", 2, "", ""},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(PrimiCaratteri(c.text, c.count), c.first) << c.count;
    EXPECT_EQ(UltimiCaratteri(c.text, c.count), c.last) << c.count;
  }
}

TEST(Text, SottostringaCutsDatesAndKeepsInsideTheText) {
  struct Case {
    QString text;
    int start, count;
    QString piece;
  };
  // Positions start at 1, so from "25/12/2020" a start of 7 with 4 characters gives "2020". A
  // start of 0 or below counts as 1, a start past the end gives an empty text, and a count running
  // past the end stops there.
  const Case cases[] = {
      {"25/12/2020", 7, 4, "2020"}, {"25/12/2020", 4, 2, "12"}, {"25/12/2020", 1, 2, "25"},
      {"abc", 0, 2, "ab"},          {"abc", -3, 2, "ab"},       {"abc", 4, 1, ""},
      {"abc", 3, 5, "c"},           {"abc", 2, 0, ""},          {"", 1, 2, ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Sottostringa(c.text, c.start, c.count), c.piece) << c.text.toStdString() << " " << c.start;
}

TEST(Text, SoloCifre) {
  struct Case {
    QString text;
    bool digits;
  };
  // The empty text passes, but spaces, signs, commas and full-width digits do not, so only ASCII 0
  // to 9 count.
  const Case cases[] = {
      {"", true},       {"0123456789", true}, {"12a", false},
      {" 12", false},   {"1,5", false},       {QStringLiteral("\uFF11\uFF12"), false},  // full-width digits
      {"-1", false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(SoloCifre(c.text), c.digits) << c.text.toStdString();
}

// Lines, slots and chapters are named with their number in two digits at least; a number of
// three digits keeps all three. The text and the Latin-1 form give the same name.
TEST(Text, NomeNumeratoPadsTheNumberToTwoDigits) {
  struct Case {
    const char *prefix;
    int n;
    const char *name;
  };
  const Case cases[] = {
      {"txtQuant", 1, "txtQuant01"}, {"txtQuant", 7, "txtQuant07"},   {"lblRigo", 10, "lblRigo10"},
      {"txtQuant", 50, "txtQuant50"}, {"titCampo", 100, "titCampo100"}, {"linea", 0, "linea00"},
      {"", 3, "03"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NomeNumerato(QString::fromLatin1(c.prefix), c.n), QString::fromLatin1(c.name));
    // The char pointer overload gives the same name as a QByteArray.
    EXPECT_EQ(NomeNumerato(c.prefix, c.n), QByteArray(c.name));
    // DueCifre gives only the number part: the expected name with its prefix removed.
    EXPECT_EQ(DueCifre(c.n), QString::fromLatin1(c.name + std::strlen(c.prefix)));
  }
}

TEST(Text, ConteggioPutsTheNounInTheRightNumber) {
  // Only 1 takes the singular; 0 takes the plural.
  EXPECT_EQ(Conteggio(1, "scheda", "schede"), "1 scheda");
  EXPECT_EQ(Conteggio(0, "scheda", "schede"), "0 schede");
  EXPECT_EQ(Conteggio(12, "articolo", "articoli"), "12 articoli");
  EXPECT_EQ(Conteggio(2, "unità", "unità"), QString::fromUtf8("2 unità"));
}

}  // namespace
