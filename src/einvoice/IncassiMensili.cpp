/*
 * Sums the invoice totals of each month of one year in a single scan of the archive. Each row is
 * skipped, so only the sums and the two counts of unreadable values come back.
 */
#include "einvoice/IncassiMensili.h"

#include "common/Dates.h"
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
    const std::optional<QDate> data = ParseDate(Trim(campo(F::Data)));
    if (!data) {
      ++incassi.dateIlleggibili;
      return RowChoice::Skip;
    }
    // Compares the last four characters of the formatted date with the trimmed year text.
    if (FormatDate(*data).right(4) != annoCercato) return RowChoice::Skip;
    const std::optional<long double> totale = ParseNumber(campo(F::TotFattura));
    // The month picks the slot: March has month() 3, so its total goes to index 2.
    incassi.somme[std::size_t(data->month() - 1)] += double(totale.value_or(0));
    incassi.importiIlleggibili += totale ? 0 : 1;
    return RowChoice::Skip;  // nothing is listed: only the sums count
  });
  // On a failed read, everything counted so far is dropped.
  if (!letto.ok) return {.ok = false};
  return incassi;
}

double EuroInteri(double somma) { return double(Arrotonda(static_cast<long double>(somma), 0)); }
