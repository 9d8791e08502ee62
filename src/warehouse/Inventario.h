#pragma once
// The inventory of a category of articles (or of all): the rows of the listed articles
// and the total of their stored stock values.
#include <QString>
#include <optional>
#include <vector>

#include "lists/ListSearch.h"

struct Inventario {
  std::vector<ListRow> righe;   // in archive order
  double totale = 0;            // sum of the stored values, as the list is filled
  int valoriIlleggibili = 0;    // listed articles whose value could not be read: counted as 0
  bool ok = true;               // false: the archive could not be read, and the rest is empty
};

// The articles whose trimmed category is not empty and contains `tipologia` (as typed,
// only A-Z lower-cased); every article when `tipologia` is blank.
Inventario CaricaInventario(const QString &tipologia);

// The row of an article in the inventory: code, brand and model, cost, stock and value.
RowFormat RigaInventario();

// The total as the inventory shows it: "€ " and the amount rounded to 4 decimals with at
// least two shown ("€ 1234,50", "€ 12,3457"); nothing when it is out of range
// (TestoImporto), which the window tells (kTotaleFuoriIntervallo).
std::optional<QString> TestoTotale(double totale);

// The numbers of an article that a scan of the archive reads: the stored value (the
// inventory), the stock and the low-stock threshold (the low-stock list).
enum class NumeriArticolo { Valore, GiacenzaSottoscorta };
// The warning after a scan that counted such numbers as zero because they were not
// numbers: how many articles ("1 articolo", "3 articoli") and how to mend them. The one
// such warning of the inventory window and of the low-stock list.
QString AvvisoNumeriIlleggibili(NumeriArticolo quali, int articoli);
