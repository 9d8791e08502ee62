#include "common/Numbers.h"

#include "common/Text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kLargestPlainExponent = 14;   // 10^15 and more: exponent form
constexpr int kSmallestPlainExponent = -5;  // below 0,00001: exponent form

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Appends the run of ASCII digits starting at `at` to `out`; returns how many there were.
int TakeDigits(const QString &text, qsizetype &at, std::string &out) {
  const qsizetype start = at;
  while (at < text.size() && IsDigit(text.at(at)))
    out.push_back(char(text.at(at++).unicode()));
  return int(at - start);
}

// Copies an optional sign at `at` to `out`: "-" is kept, "+" dropped.
void TakeSign(const QString &text, qsizetype &at, std::string &out) {
  if (at < text.size() && (text.at(at) == u'+' || text.at(at) == u'-')) {
    if (text.at(at) == u'-')
      out.push_back('-');
    ++at;
  }
}

QString WithComma(const QString &whole, const QString &fraction) {
  return fraction.isEmpty() ? whole : whole + u',' + fraction;
}

}  // namespace

std::optional<long double> ParseNumber(const QString &text) {
  const QString t = Trim(text);
  qsizetype at = 0;
  // Rebuilt in the C form that from_chars reads: [-]digits[.digits][e[-]digits].
  std::string c;
  TakeSign(t, at, c);
  c.push_back('0');  // from_chars wants a digit before the point
  int digits = TakeDigits(t, at, c);
  if (at < t.size() && t.at(at) == u',') {
    ++at;
    c.push_back('.');
    digits += TakeDigits(t, at, c);
  }
  if (digits == 0)
    return std::nullopt;
  if (at < t.size() && (t.at(at) == u'E' || t.at(at) == u'e')) {
    ++at;
    c.push_back('e');
    TakeSign(t, at, c);
    if (TakeDigits(t, at, c) == 0)
      return std::nullopt;
  }
  if (at != t.size())
    return std::nullopt;

  long double value = 0;
  const auto [end, error] = std::from_chars(c.data(), c.data() + c.size(), value);
  if (error != std::errc() || end != c.data() + c.size())
    return std::nullopt;  // out of range too
  return value;
}

QString FormatNumber(long double value) {
  if (std::isnan(value))
    return QStringLiteral("NAN");
  if (std::isinf(value))
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  if (value == 0)
    return QStringLiteral("0");  // -0 too

  // to_chars gives "-d.dddddddddddddde+XX", already rounded to 15 significant digits.
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                     std::chars_format::scientific, kSignificantDigits - 1);
  const std::string s(buffer, written.ptr);
  const bool negative = s[0] == '-';
  const std::size_t first = negative ? 1 : 0;
  const std::size_t e = s.find('e');
  QString digits = QString::fromLatin1(s.substr(first, 1) + s.substr(first + 2, e - first - 2));
  while (digits.size() > 1 && digits.endsWith(u'0'))
    digits.chop(1);
  const int exponent = std::stoi(s.substr(e + 1));

  QString text;
  if (exponent > kLargestPlainExponent || exponent < kSmallestPlainExponent) {
    text = WithComma(digits.left(1), digits.mid(1)) + u'E' + QString::number(exponent);
  } else if (exponent >= 0) {
    const QString whole = digits.left(exponent + 1).leftJustified(exponent + 1, u'0');
    text = WithComma(whole, digits.mid(exponent + 1));
  } else {
    text = QStringLiteral("0,") + QString(-exponent - 1, u'0') + digits;
  }
  return negative ? u'-' + text : text;
}

long double Arrotonda(long double value, int decimals) {
  long double factor = 1;
  for (int i = 0; i < decimals; ++i)
    factor *= 10;
  const long double magnitude = std::trunc(std::fabs(value) * factor + 0.5L) / factor;
  return std::signbit(value) ? -magnitude : magnitude;
}

QString NormalizzaImporto(const QString &text) {
  QString t = text;
  if (!t.contains(u','))
    t += QStringLiteral(",00");
  if (Trim(t) == u",")
    t = QStringLiteral("0,00");
  if (t.startsWith(u','))
    t = u'0' + Trim(t);
  if (t.endsWith(u','))
    t = Trim(t) + QStringLiteral("00");
  if (t.size() >= 2 && t.at(t.size() - 2) == u',' && IsDigit(t.back()))
    t = Trim(t) + u'0';
  return t;
}

QString NormalizzaNumero(const QString &text, const QString &loneCommaValue) {
  QString t = text;
  if (Trim(t) == u",")
    t = loneCommaValue;
  if (t.startsWith(u','))
    t = u'0' + Trim(t);
  if (t.endsWith(u','))
    t = Trim(t) + QStringLiteral("00");
  return t;
}

QString NormalizzaIntero(const QString &text, const QString &defaultText) {
  QString t = text;
  if (Trim(t) == u",")
    t = defaultText;
  if (t.startsWith(u','))
    t = defaultText;
  if (t.endsWith(u','))
    t = defaultText;
  return t;
}

QString FixImportoOnExit(const QString &text, int decimals, const QString &emptyDefault,
                         const QString &errorDefault) {
  if (Trim(text).isEmpty())
    return emptyDefault;
  const std::optional<long double> value = ParseNumber(text);
  if (!value)
    return errorDefault;
  return NormalizzaImporto(FormatNumber(Arrotonda(*value, decimals)));
}

QString FixNumeroOnExit(const QString &text, const QString &errorDefault, int decimals) {
  if (Trim(text).isEmpty())
    return text;
  const std::optional<long double> value = ParseNumber(text);
  if (!value)
    return errorDefault;
  return NormalizzaNumero(FormatNumber(Arrotonda(*value, decimals)), errorDefault);
}

QString FixInteroOnExit(const QString &text, const QString &defaultText) {
  if (Trim(text).isEmpty())
    return defaultText;
  const std::optional<long double> value = ParseNumber(text);
  if (!value)
    return defaultText;
  return NormalizzaIntero(FormatNumber(Arrotonda(*value, 0)), defaultText);
}
