#pragma once
// The summary of an archive over an interval of days, without widgets: the records that
// hold the non-blank filters and whose date lies within the interval (both ends
// included), sorted by row text, with the double running sum of one amount field. An
// amount that is not a number counts as 0 and a date that is not a date leaves its record
// out: both are counted for the warning the form shows afterwards. An archive that cannot
// be read gives no summary at all, never the part read before the failure.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "lists/ListSearch.h"

struct RichiestaRiepilogo {
  ArchiveType archivio;
  RowFormat riga;
  std::vector<SearchFilter> filtri;  // as typed
  int campoData = 0, campoImporto = 0;
  QDate inizio, fine;
  bool senzaImportoEscluso = false;  // a record whose amount is blank is left out silently
};

struct RiepilogoPeriodo {
  int filtri = 0;              // filters given (not blank)
  std::vector<ListRow> righe;  // sorted by their text
  double totale = 0;           // the running sum of the listed amounts
  int importiIlleggibili = 0;  // listed records whose amount is not a number: counted as 0
  int dateIlleggibili = 0;     // matching records whose date is not a date: left out
  bool ok = true;              // false: the archive could not be read, and the rest is empty
};

// Reads the archive (a missing one is created empty) to its end.
RiepilogoPeriodo CaricaRiepilogo(const RichiestaRiepilogo &richiesta);

// The total as a summary shows it: rounded to four decimals, at least two shown
// ("15,50", "15,125", "0,00"); nothing when it is out of range (TestoImporto).
std::optional<QString> TestoTotaleRiepilogo(double totale);

// What a summary or an inventory says when its total is out of range; its total shows
// kTotaleNonScritto instead.
extern const QString kTotaleFuoriIntervallo;
inline const QString kTotaleNonScritto = QStringLiteral("---");
