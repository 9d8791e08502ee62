/*
 * Fits number texts to their fields without changing their value: PrimoNumeroTroppoLungo passes
 * each number through NumeroPerCampo and returns the caption of the first one still too long, for
 * MessaggioNumeroTroppoLungo's warning.
 */
#include "common/NumberFit.h"

#include "common/CodePage.h"
#include "common/Text.h"

namespace {
// Length counts Windows-1252 bytes, not QString characters.
qsizetype Lunghezza(const QString &text) { return ToCp1252(text).size(); }
}  // namespace

QString NumeroPerCampo(const QString &text, int capacity) {
  QString number = Trim(text);
  const qsizetype comma = number.indexOf(u',');
  if (Lunghezza(number) <= capacity || comma < 0) return number;
  // Only zeros after the decimal comma go, and only when every character there is a digit:
  // "1,5E10" and "10" keep theirs.
  for (qsizetype i = comma + 1; i < number.size(); ++i)
    if (number[i] < u'0' || number[i] > u'9') return number;
  while (number.endsWith(u'0') && number.size() > comma + 1) number.chop(1);
  // "1000,00" for six bytes loses both zeros to "1000,", then this bare comma: "1000".
  if (number.size() == comma + 1) number.chop(1);
  return number;
}

std::optional<QString> PrimoNumeroTroppoLungo(const QList<NumeroDaSalvare> &numbers) {
  for (const NumeroDaSalvare &number : numbers)
    if (Lunghezza(NumeroPerCampo(number.text, number.field.capacity)) > number.field.capacity) return number.caption;
  return std::nullopt;
}

QString MessaggioNumeroTroppoLungo(const QString &caption) {
  return QString::fromUtf8("Attenzione: il valore del campo \"%1\" è troppo lungo per essere salvato in archivio.")
      .arg(caption);
}
