#pragma once
// The invoiced takings of each month of a year, without widgets: the sum of the document
// totals of the invoices dated in that month of the year, each month then rounded to the
// whole euro. Dates are read by the one strict date reader: an invoice whose date is not a
// date ("31/02/2024", "15-03-2024") counts in no month and is counted, as is a total of
// the year that is not a number (it counts as 0); an archive that cannot be read gives no
// sums at all.
#include <QString>
#include <array>

#include "lists/ArchiveType.h"

struct IncassiMensili {
  std::array<double, 12> somme{};  // January first, as summed (double)
  int importiIlleggibili = 0;      // invoices of the year whose total is not a number
  int dateIlleggibili = 0;         // invoices whose date is not a date: left out
  bool ok = true;                  // false: the archive could not be read; the sums are zero
};

// Reads the archive (a missing one is created empty) to its end.
IncassiMensili CaricaIncassiMensili(const ArchiveType &archivio, const QString &anno);

// A month's sum rounded to the whole euro, half away from zero (1320,99 → 1321).
double EuroInteri(double somma);
