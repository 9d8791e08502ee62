/*
 * Converts between QString and Windows-1252 bytes with a 256-entry table built at compile time:
 * bytes outside 80-9F map to the character of equal value, and those 32 bytes take their
 * characters from kHighBlock.
 */
#include "common/CodePage.h"

#include <array>

namespace {

// Bytes 80 to 9F hex; every other byte has the character of the same value.
constexpr std::array<char16_t, 32> kHighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr std::array<char16_t, 256> MakeTable() {
  std::array<char16_t, 256> table{};
  for (int b = 0; b < 256; ++b)
    table[b] = (b >= 0x80 && b <= 0x9F) ? kHighBlock[b - 0x80] : char16_t(b);
  return table;
}

constexpr std::array<char16_t, 256> kTable = MakeTable();

// The identity ranges are checked first, then the 32 high-block entries are searched; a character
// found nowhere, such as a lone surrogate, becomes '?'.
char EncodeChar(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
    return char(c);
  for (int i = 0; i < int(kHighBlock.size()); ++i)
    if (kHighBlock[i] == c)
      return char(0x80 + i);
  return '?';
}

}  // namespace

QByteArray ToCp1252(const QString &text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    // A character outside the 16-bit range is one '?', not one per half.
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
      ++i;
    // For a surrogate pair c is still the high half, which EncodeChar turns into '?'.
    bytes.append(EncodeChar(c.unicode()));
  }
  return bytes;
}

QString FromCp1252(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar *out = text.data();
  for (qsizetype i = 0; i < bytes.size(); ++i)
    out[i] = QChar(kTable[static_cast<unsigned char>(bytes[i])]);
  return text;
}
