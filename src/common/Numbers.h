#pragma once
// Number text, the one conversion between numbers and the text of fields, records
// and settings: decimal comma, no thousands separator. Arithmetic is done in
// long double (64-bit mantissa), the precision the program's computations use.
#include <QString>
#include <limits>
#include <optional>

static_assert(std::numeric_limits<long double>::digits == 64,
              "amount arithmetic needs the 80-bit extended long double");

// Reads blanks, an optional sign, digits with at most one decimal comma, an optional
// exponent (E or e, optional sign, digits), blanks. Nothing when the text is anything
// else, empty or a lone comma included, and nothing for a value beyond the range of a
// double ("1E999", "-1E400"), though a long double could hold it.
std::optional<long double> ParseNumber(const QString &text);

// At most 15 significant digits, decimal comma, no trailing zeros, no comma for whole
// values ("12", "12,5", "0,0001"); exponent form from 10^15 up and below 0,00001
// ("1E15", "1,5E-6"). Never "-0".
QString FormatNumber(long double value);
// The decimals of a value's number text: "7,25" has 2, "1,5E-6" has 7, "1E15" none.
int DecimaliScritte(long double value);

// Rounds the decimal number the value stands for: the value is taken at its 15
// significant digits (the digits FormatNumber writes), then rounded on those decimal
// digits to `decimals` (0 or more) places, half away from zero, negatives too:
// 1,005 -> 1,01; 2,675 -> 2,68; -2,675 -> -2,68; a computed 1,15 * 0,5 -> 0,58.
// No binary representation error decides a half. The result is the long double
// nearest to the rounded decimal. Callers pass the value as computed: narrowing it to
// double first would add a binary error of its own, so keep long double until here.
long double Arrotonda(long double value, int decimals);

// Text fix-ups of amounts, quantities and whole numbers, each applied exactly in its
// step order to whatever text it is given.
// ",00" appended without a comma; "," -> "0,00"; leading comma -> "0" in front;
// trailing comma -> "00" after; one decimal digit -> "0" after.
QString NormalizzaImporto(const QString &text);
// "," -> loneCommaValue; leading comma -> "0" in front; trailing comma -> "00" after.
QString NormalizzaNumero(const QString &text, const QString &loneCommaValue);
// A lone, leading or trailing comma makes the whole text defaultText.
QString NormalizzaIntero(const QString &text, const QString &defaultText);

// Amounts of 10^15 and more have only the exponent form ("1E15"), which the amount
// fix-ups cannot complete into a text that reads back: such an amount is out of range.
inline constexpr long double kLimiteImporti = 1e15L;

// The one writer of amount texts: the value rounded (Arrotonda) to `decimals` places, in
// number text completed by NormalizzaImporto ("12" -> "12,00", "0,125" stays). Nothing
// for a value that is not finite or whose rounded magnitude reaches kLimiteImporti, so
// no amount text is ever written that cannot be read back; the caller says so.
std::optional<QString> TestoImporto(long double value, int decimals);

// What a numeric field shows after it loses the focus; the rounding is Arrotonda's,
// and a text beyond the range of a double is not a number.
// Amounts: blank -> emptyDefault; not a number -> errorDefault; otherwise rounded to
// `decimals` places and given at least two decimals ("12" -> "12,00"); a value out of
// range (kLimiteImporti) keeps the text typed, which reads back as it is.
QString FixImportoOnExit(const QString &text, int decimals, const QString &emptyDefault,
                         const QString &errorDefault);
// Quantities: blank stays as it is; not a number (or a lone comma) -> errorDefault;
// otherwise rounded to `decimals` places ("2,50" -> "2,5", "3" stays "3").
QString FixNumeroOnExit(const QString &text, const QString &errorDefault, int decimals = 4);
// Whole numbers: blank or not a number -> defaultText; otherwise rounded to a whole number.
QString FixInteroOnExit(const QString &text, const QString &defaultText);
