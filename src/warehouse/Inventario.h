#pragma once
// The inventory of a category of articles (or of all): the rows of the listed articles
// and the total of their stored stock values.
#include <QString>
#include <vector>

#include "lists/ListSearch.h"

struct Inventario {
  std::vector<ListRow> righe;   // in archive order
  double totale = 0;            // sum of the stored values, as the list is filled
  int valoriIlleggibili = 0;    // listed articles whose value could not be read: counted as 0
  bool ok = true;               // false: the archive could not be read
};

// The articles whose trimmed category is not empty and contains `tipologia` (as typed,
// only A-Z lower-cased); every article when `tipologia` is blank.
Inventario CaricaInventario(const QString &tipologia);

// The row of an article in the inventory: code, brand and model, cost, stock and value.
RowFormat RigaInventario();

// The total as the inventory shows it: "€ " and the amount rounded to 4 decimals with at
// least two shown ("€ 1234,50", "€ 12,3457").
QString TestoTotale(double totale);

// The notice shown when some values could not be read.
QString AvvisoValoriIlleggibili(int quanti);
