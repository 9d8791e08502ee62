#pragma once
// The summary of a year's work sheets without widgets: the sheets of a customer and a
// plate (blank filters count for nothing) issued within an interval of days, both ends
// included, with the total of their invoiced amounts.
#include <QDate>
#include <QString>
#include <vector>

#include "lists/ListSearch.h"

struct FiltriRiepilogo {
  QString archivio;  // the year's archive, full path
  QDate inizio, fine;
  QString cliente, targa;  // as typed
};

struct RiepilogoLavoro {
  int filtri = 0;              // customer and plate filters given (not blank)
  std::vector<ListRow> righe;  // sorted by their text
  double totale = 0;           // the running sum of the listed amounts
  int importiIlleggibili = 0;  // listed sheets whose amount is not a number: counted as 0
  int dateIlleggibili = 0;     // sheets of the customer and plate whose date is not a date: left out
  bool ok = true;              // false: the archive could not be read, and the rest is empty
};

// Reads the archive (a missing one is created empty) to its end.
RiepilogoLavoro CaricaRiepilogo(const FiltriRiepilogo &filtri);

// The total as the summary shows it: rounded to four decimals, at least two shown
// ("15,50", "15,125", "0,00").
QString TestoTotaleRiepilogo(double totale);

// The warning after a summary that met amounts or dates it could not read; empty when
// there were none.
QString AvvisoRiepilogo(const RiepilogoLavoro &riepilogo);
