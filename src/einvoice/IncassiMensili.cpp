#include "einvoice/IncassiMensili.h"

#include "common/FatturaRecord.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "lists/ListSearch.h"

IncassiMensili CaricaIncassiMensili(const ArchiveType &archivio, const QString &anno) {
  using F = FatturaFields;
  const QString annoCercato = Trim(anno);
  IncassiMensili incassi;
  const ScanResult letto = ScorriRighe(archivio, {}, [&](const RecordBuffer &record) -> RowDecision {
    const FieldText campo = archivio.reader(record);
    const QString data = Trim(campo(F::Data)) + QString(10, QLatin1Char(' '));
    const QString mese = Trim(Sottostringa(data, 4, 2));
    const int m = mese.size() == 2 && SoloCifre(mese) ? mese.toInt() : 0;
    if (m < 1 || m > 12 || Trim(Sottostringa(data, 7, 4)) != annoCercato) return RowChoice::Skip;
    const std::optional<long double> totale = ParseNumber(campo(F::TotFattura));
    incassi.somme[std::size_t(m - 1)] += double(totale.value_or(0));
    incassi.importiIlleggibili += totale ? 0 : 1;
    return RowChoice::Skip;  // nothing is listed: only the sums count
  });
  if (!letto.ok) return {.ok = false};
  return incassi;
}

double EuroInteri(double somma) { return double(Arrotonda(static_cast<long double>(somma), 0)); }
