#include "common/Numbers.h"

#include "common/Text.h"

#include <algorithm>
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

// A finite, non-zero value at 15 significant digits: digits[0] stands for
// 10^exponent, digits[i] for 10^(exponent - i).
struct FifteenDigits {
  bool negative;
  char digits[kSignificantDigits];
  int exponent;
};

FifteenDigits AtFifteenDigits(long double value) {
  // to_chars gives "-d.dddddddddddddde+XX", correctly rounded from the binary value.
  char buffer[64];
  const char *const end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                        kSignificantDigits - 1).ptr;
  FifteenDigits decimal{};
  const char *at = buffer;
  decimal.negative = *at == '-';
  if (decimal.negative)
    ++at;
  decimal.digits[0] = *at;
  std::copy_n(at + 2, kSignificantDigits - 1, decimal.digits + 1);  // past the point
  at += 2 + kSignificantDigits - 1 + 1;                             // past the 'e'
  if (*at == '+')
    ++at;
  std::from_chars(at, end, decimal.exponent);
  return decimal;
}

// The long double nearest to the decimal sign * digits * 10^exponent, the digits first
// raised by one unit of the last when roundUp. from_chars reads the decimal text
// correctly rounded; the text lives on the stack, since every rounding comes here.
long double FromDecimal(bool negative, const char *digits, int count, bool roundUp, int exponent) {
  char text[64];
  char *out = text;
  if (negative)
    *out++ = '-';
  *out++ = '0';  // room for a carry: 999 + 1 = 1000
  char *const first = out;
  out = std::copy_n(digits, count, out);
  for (char *at = out; roundUp; ) {
    --at;
    roundUp = *at == '9';
    *at = roundUp ? '0' : char(*at + 1);
  }
  if (std::all_of(first - 1, out, [](char c) { return c == '0'; }))
    return 0;  // never -0
  *out++ = 'e';
  out = std::to_chars(out, text + sizeof text, exponent).ptr;
  long double value = 0;
  std::from_chars(text, out, value);
  return value;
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
    return std::nullopt;  // beyond even a long double
  if (std::fabs(value) > std::numeric_limits<double>::max())
    return std::nullopt;  // beyond a double: a value no other reader of the files could hold
  return value;
}

QString FormatNumber(long double value) {
  if (std::isnan(value))
    return QStringLiteral("NAN");
  if (std::isinf(value))
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  if (value == 0)
    return QStringLiteral("0");  // -0 too

  const FifteenDigits decimal = AtFifteenDigits(value);
  QString digits = QString::fromLatin1(decimal.digits, kSignificantDigits);
  while (digits.size() > 1 && digits.endsWith(u'0'))
    digits.chop(1);
  const int exponent = decimal.exponent;

  QString text;
  if (exponent > kLargestPlainExponent || exponent < kSmallestPlainExponent) {
    text = WithComma(digits.left(1), digits.mid(1)) + u'E' + QString::number(exponent);
  } else if (exponent >= 0) {
    const QString whole = digits.left(exponent + 1).leftJustified(exponent + 1, u'0');
    text = WithComma(whole, digits.mid(exponent + 1));
  } else {
    text = QStringLiteral("0,") + QString(-exponent - 1, u'0') + digits;
  }
  return decimal.negative ? u'-' + text : text;
}

int DecimaliScritte(long double value) {
  const QString text = FormatNumber(value);
  const qsizetype e = text.indexOf(QLatin1Char('E'));
  const QString cifre = e < 0 ? text : text.left(e);
  const int esponente = e < 0 ? 0 : text.mid(e + 1).toInt();
  const qsizetype virgola = cifre.indexOf(QLatin1Char(','));
  return std::max(0, (virgola < 0 ? 0 : int(cifre.size() - virgola - 1)) - esponente);
}

long double Arrotonda(long double value, int decimals) {
  if (value == 0 || !std::isfinite(value))
    return value;
  // Rounding works on the decimal digits, so that no binary representation error
  // (0,585 is stored a little below the half) decides which way a half goes.
  const FifteenDigits decimal = AtFifteenDigits(value);
  const int kept = decimal.exponent + 1 + decimals;  // the digits down to 10^-decimals
  if (kept >= kSignificantDigits)
    return FromDecimal(decimal.negative, decimal.digits, kSignificantDigits, false,
                       decimal.exponent + 1 - kSignificantDigits);
  if (kept < 0)
    return 0;  // below a tenth of the last kept place
  // A half and more goes away from zero.
  return FromDecimal(decimal.negative, decimal.digits, kept, decimal.digits[kept] >= '5', -decimals);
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

std::optional<QString> TestoImporto(long double value, int decimals) {
  const long double rounded = Arrotonda(value, decimals);
  if (!std::isfinite(rounded) || std::fabs(rounded) >= kLimiteImporti) return std::nullopt;
  return NormalizzaImporto(FormatNumber(rounded));
}

QString FixImportoOnExit(const QString &text, int decimals, const QString &emptyDefault,
                         const QString &errorDefault) {
  if (Trim(text).isEmpty())
    return emptyDefault;
  const std::optional<long double> value = ParseNumber(text);
  if (!value)
    return errorDefault;
  return TestoImporto(*value, decimals).value_or(text);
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
