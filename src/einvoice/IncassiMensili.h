#pragma once
// The invoiced takings of each month of a year, without widgets: the sum of the document
// totals of the invoices whose date (trimmed, padded with ten blanks) holds the month in
// characters 4-5 and the year in 7-10, each month then rounded to the whole euro. A date
// written otherwise ("1/3/2020") counts in no month; a total that is not a number counts
// as 0 and is counted; an archive that cannot be read gives no sums at all.
#include <QString>
#include <array>

#include "lists/ArchiveType.h"

struct IncassiMensili {
  std::array<double, 12> somme{};  // January first, as summed (double)
  int importiIlleggibili = 0;      // invoices of the year whose total is not a number
  bool ok = true;                  // false: the archive could not be read; the sums are zero
};

// Reads the archive (a missing one is created empty) to its end.
IncassiMensili CaricaIncassiMensili(const ArchiveType &archivio, const QString &anno);

// A month's sum rounded to the whole euro, half away from zero (1320,99 → 1321).
double EuroInteri(double somma);
