/*
 * Builds a period summary in one pass over the archive. Each record passes the filter selector
 * first, then the blank-amount rule, then the date parse and the interval check, and only then
 * adds its amount to the total. Bad dates and bad amounts are counted apart because a bad date
 * drops the record while a bad amount keeps it at 0. A failed scan discards everything gathered;
 * otherwise the rows are sorted and then moved into the result.
 */
#include "lists/RiepilogoPeriodo.h"

#include "common/Dates.h"
#include "common/Numbers.h"
#include "common/Text.h"

RiepilogoPeriodo CaricaRiepilogo(const RichiestaRiepilogo &richiesta) {
  const RowSelector trovato = SelettoreFiltri(richiesta.archivio, richiesta.filtri);
  RiepilogoPeriodo riepilogo;
  riepilogo.filtri = int(FiltriUsati(richiesta.filtri).size());
  ScanResult letto = ScorriRighe(richiesta.archivio, richiesta.riga, [&](const RecordBuffer &record) -> RowDecision {
    if (trovato(record).choice == RowChoice::Skip) return RowChoice::Skip;
    const FieldText campo = richiesta.archivio.reader(record);
    const QString testoImporto = campo(richiesta.campoImporto);
    if (richiesta.senzaImportoEscluso && Trim(testoImporto).isEmpty()) return RowChoice::Skip;
    const std::optional<QDate> data = ParseDate(Trim(campo(richiesta.campoData)));
    if (!data) {
      ++riepilogo.dateIlleggibili;
      return RowChoice::Skip;
    }
    if (*data < richiesta.inizio || *data > richiesta.fine) return RowChoice::Skip;
    const std::optional<long double> importo = ParseNumber(testoImporto);
    riepilogo.totale += double(importo.value_or(0));
    // value_or(0) keeps the record listed with nothing added: one record that parses as 12 and one
    // that does not give totale 12 and importiIlleggibili 1.
    riepilogo.importiIlleggibili += importo ? 0 : 1;
    return RowChoice::List;
  });
  if (!letto.ok) {  // never a summary of part of the archive
    RiepilogoPeriodo illeggibile;
    illeggibile.ok = false;
    return illeggibile;
  }
  OrdinaRighe(letto.rows);
  riepilogo.righe = std::move(letto.rows);
  return riepilogo;
}

std::optional<QString> TestoTotaleRiepilogo(double totale) { return TestoImporto(totale, 4); }

const QString kTotaleFuoriIntervallo = QString::fromUtf8(
    "Attenzione: il totale è troppo grande per essere scritto (gli importi devono essere inferiori a "
    "1000000000000000) e non viene mostrato.\r\n\r\nControllare gli importi delle voci elencate.");
