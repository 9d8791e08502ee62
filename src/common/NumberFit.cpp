#include "common/NumberFit.h"

#include "common/CodePage.h"
#include "common/Text.h"

std::optional<QString> PrimoNumeroTroppoLungo(const QList<NumeroDaSalvare> &numbers) {
  for (const NumeroDaSalvare &number : numbers)
    if (ToCp1252(Trim(number.text)).size() > number.field.capacity) return number.caption;
  return std::nullopt;
}

QString MessaggioNumeroTroppoLungo(const QString &caption) {
  return QString::fromUtf8("Attenzione: il valore del campo \"%1\" è troppo lungo per essere salvato in archivio.")
      .arg(caption);
}
