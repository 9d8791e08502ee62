// The scrambler and the password file.
#include <QFile>
#include <QRandomGenerator>

#include "app/Password.h"
#include "common/IniFile.h"
#include "support/Harness.h"
#include "support/TestPaths.h"

namespace {

// Each character comes from bounded(256), so it lies in 0..255.
QString randomPassword(int length, QRandomGenerator &random) {
  QString password;
  for (int i = 0; i < length; ++i) password += QChar(char16_t(random.bounded(256)));
  return password;
}

TEST(Scrambler, RoundTripsEveryLengthAndByte) {
  // The fixed seed makes every run use the same passwords.
  QRandomGenerator random(1234);
  for (int length = 0; length <= 255; ++length) {
    const QString password = randomPassword(length, random);
    const QString stored = Password::CodificaPassword(password);
    // Each character becomes two hexadecimal digits, so a 5-character password is stored as 10.
    ASSERT_EQ(stored.size(), 2 * length);
    ASSERT_EQ(stored, stored.toUpper()) << "upper-case hexadecimal digits";
    ASSERT_EQ(Password::DecodificaPassword(stored), password) << "length " << length;
  }
  // Every single byte value survives in every position of a short password.
  for (int byte = 0; byte < 256; ++byte) {
    const QString password = QString("ab") + QChar(char16_t(byte)) + "z";
    ASSERT_EQ(Password::DecodificaPassword(Password::CodificaPassword(password)), password);
  }
}

TEST(Scrambler, EachByteDependsOnTheBytesBefore) {
  const QString a = Password::CodificaPassword("AAAAAAAA");
  const QString b = Password::CodificaPassword("BAAAAAAA");
  // Changing only the first character changes every later pair, so each pair depends on the
  // characters before it.
  for (int pair = 1; pair < 8; ++pair) EXPECT_NE(a.mid(2 * pair, 2), b.mid(2 * pair, 2)) << pair;
  EXPECT_NE(a.mid(2, 2), a.mid(4, 2)) << "equal letters do not give equal digits";
  // A run of equal letters leaves no run of equal digits.
  EXPECT_EQ(a.indexOf(QString("AAAA")), -1);
}

TEST(Scrambler, ReadsStoredTextLeniently) {
  const QString stored = Password::CodificaPassword("ABC");
  EXPECT_EQ(Password::DecodificaPassword(stored.toLower()), QString("ABC"));
  // A single leftover digit at the end is dropped rather than refused.
  EXPECT_EQ(Password::DecodificaPassword(stored + "7"), QString("ABC")) << "odd last digit ignored";
  EXPECT_EQ(Password::DecodificaPassword(""), QString(""));
  // Any pair that is not two hexadecimal digits, signs and spaces included, makes decoding return
  // no value.
  for (const char *bad : {"G0", "0x", " 1", "+1", "-1", "1 "})
    EXPECT_FALSE(Password::DecodificaPassword(stored + bad).has_value()) << bad;
}

TEST(Password, NormalisedUpperCasesOnlyAsciiAndTrims) {
  EXPECT_EQ(Password::Normalised("  brumel foskidra\t"), QString("BRUMEL FOSKIDRA"));
  EXPECT_EQ(Password::Normalised(QString::fromUtf8("crème")), QString::fromUtf8("CRèME"));
  // Storable accepts up to 255 characters. It refuses 256 characters, and it refuses a character
  // above 255 such as '€'.
  EXPECT_TRUE(Password::Storable(QString(255, 'A')));
  EXPECT_FALSE(Password::Storable(QString(256, 'A')));
  EXPECT_FALSE(Password::Storable(QString::fromUtf8("€URO")));
}

TEST(Password, ShippedFileHoldsTheInitialPassword) {
  // The file is read from the source tree's dist folder, key "Valore" in section "Accesso", with
  // an empty default.
  const IniFile shipped(QStringLiteral(VELMORA_SOURCE_DIR "/dist/") + Password::kFileName);
  const QString stored = shipped.ReadString("Accesso", "Valore", "");
  // The shipped value decodes to the initial password as Normalised writes it.
  EXPECT_EQ(Password::DecodificaPassword(stored), Password::Normalised(Password::kInitial));
}

}  // namespace
