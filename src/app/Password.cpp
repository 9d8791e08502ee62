/*
 * Turns the access password into hexadecimal text and back, and reads or writes that text in an
 * ini file in the program folder. Encoding and decoding walk the characters with the same running
 * key, starting from kStartKey and advancing on each scrambled byte, so decoding retraces every
 * key step as long as it reads the same bytes in the same order.
 */
#include "app/Password.h"

#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"

namespace {
// A running 16-bit key: each byte is combined with the key's high byte, and the key
// then advances with the scrambled byte fed back, so every scrambled byte depends on
// all the bytes before it.
constexpr quint16 kStartKey = 0x5A17;
constexpr quint16 kMultiplier = 0x6D2B;
constexpr quint16 kIncrement = 0x3C91;

quint16 advance(quint16 key, quint8 scrambled) {
  // Computed in 32 bits and cut back to 16, so the key wraps modulo 65536; the scrambled byte is
  // added before the multiplication, which ties the next key to the byte just produced.
  return quint16((quint32(scrambled) + key) * kMultiplier + kIncrement);
}

int hexValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  // Any other character, a space or sign included, makes DecodificaPassword give up on the whole
  // text.
  return -1;
}

const QString kSection = QStringLiteral("Accesso");
const QString kKey = QStringLiteral("Valore");

IniFile passwordFile() { return IniFile(ProgramFolder::file(Password::kFileName)); }
}  // namespace

namespace Password {

QString Normalised(const QString &typed) { return Trim(UpperAscii(typed)); }

bool Storable(const QString &password) {
  if (password.size() > 255) return false;
  for (QChar c : password)
    if (c.unicode() > 0xFF) return false;
  return true;
}

QString CodificaPassword(const QString &password) {
  QString stored;
  quint16 key = kStartKey;
  for (QChar c : password) {
    // Only the character's low byte is kept, which is why Storable admits just U+0000-U+00FF.
    const quint8 scrambled = quint8(c.unicode()) ^ quint8(key >> 8);
    stored += QString("%1").arg(scrambled, 2, 16, QChar('0')).toUpper();
    key = advance(key, scrambled);
  }
  return stored;
}

std::optional<QString> DecodificaPassword(const QString &stored) {
  QString password;
  quint16 key = kStartKey;
  // An empty stored text runs no step and gives an empty password, not nothing.
  for (qsizetype i = 0; i + 1 < stored.size(); i += 2) {
    const int high = hexValue(stored.at(i)), low = hexValue(stored.at(i + 1));
    if (high < 0 || low < 0) return std::nullopt;
    const quint8 scrambled = quint8(high * 16 + low);
    // The XOR with the same high byte undoes the one made in CodificaPassword, since both sides
    // advance the key on the same scrambled byte.
    password += QChar(char16_t(scrambled ^ quint8(key >> 8)));
    key = advance(key, scrambled);
  }
  return password;
}

std::optional<QString> ReadStoredText() {
  return passwordFile().TryReadString(kSection, kKey, QString());
}

bool WriteStoredText(const QString &stored) { return passwordFile().WriteString(kSection, kKey, stored); }

}  // namespace Password
