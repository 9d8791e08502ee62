/*
 * Implements the shared text helpers on QString, with rules of their own where Qt's differ. Any
 * code up to 0x20 counts as blank, case changes touch ASCII letters only, and counts and positions
 * follow the never-negative, 1-based rules the header states.
 */
#include "common/Text.h"

#include <algorithm>

namespace {

// Control characters count as blank as well; a no-break space (U+00A0) and other Unicode spaces
// are kept.
bool IsBlank(QChar c) { return c.unicode() <= 0x20; }

// It is called only with the range a-z or A-Z, so flipping the bit always gives the other case of
// the same letter.
QString ShiftCase(QString text, char16_t from, char16_t to) {
  for (QChar &c : text)
    if (c.unicode() >= from && c.unicode() <= to)
      c = QChar(c.unicode() ^ 0x20);  // a-z and A-Z differ in this bit only
  return text;
}

}  // namespace

QString Trim(const QString &text) { return TrimLeft(TrimRight(text)); }

QString TrimLeft(const QString &text) {
  qsizetype start = 0;
  while (start < text.size() && IsBlank(text.at(start)))
    ++start;
  return text.mid(start);
}

QString TrimRight(const QString &text) {
  qsizetype end = text.size();
  while (end > 0 && IsBlank(text.at(end - 1)))
    --end;
  return text.left(end);
}

QString UpperAscii(const QString &text) { return ShiftCase(text, u'a', u'z'); }
QString LowerAscii(const QString &text) { return ShiftCase(text, u'A', u'Z'); }

// Qt's left() and right() return the whole text for a negative count; here it gives none.
QString PrimiCaratteri(const QString &text, int count) { return text.left(std::max(count, 0)); }
QString UltimiCaratteri(const QString &text, int count) { return text.right(std::max(count, 0)); }

QString Sottostringa(const QString &text, int start, int count) {
  // A start equal to the size still yields the last character: ("abc", 3, 5) -> "c", while a start
  // of 4 yields nothing.
  if (count <= 0 || start > text.size()) return QString();
  return text.mid(std::max(start, 1) - 1, count);
}

QString Conteggio(int quanti, const char *singolare, const char *plurale) {
  // Only exactly 1 takes the singular, so 0 reads "0 schede".
  return QString::number(quanti) + u' ' + QString::fromUtf8(quanti == 1 ? singolare : plurale);
}

bool SoloCifre(const QString &text) {
  return std::all_of(text.begin(), text.end(),
                     [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString DueCifre(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString NomeNumerato(const QString &prefisso, int n) { return prefisso + DueCifre(n); }

QByteArray NomeNumerato(const char *prefisso, int n) { return NomeNumerato(QString::fromLatin1(prefisso), n).toLatin1(); }
