#pragma once
// The fifty goods lines of the 50-line documents (the e-invoice, the sales quote and the
// transport document): eight columns of fifty fields each, stored column by column (all
// fifty quantities, then all fifty descriptions, ...). Each record that holds them derives
// from this table and places the first line field where its header ends.

struct LineeDocumento {
  static constexpr int Linee = 50;

  // The columns of a goods line, in their order in the record.
  enum Colonna { Quant, DescBene, PrezzoUni, PercSconto, Imponibile, PercIva, Esenz, PrezzoTot, NumeroColonne };

  static constexpr int kCapacitaColonne[NumeroColonne] = {8, 250, 15, 8, 15, 5, 4, 15};

  // Quantities, prices, discounts, rates and line amounts are numbers: never cut when stored.
  static constexpr bool ColonnaNumerica(int colonna) { return colonna != DescBene && colonna != Esenz; }

  // The index of line `linea`'s (1 to 50) field in `colonna`, for a record whose first line
  // field has the index `primaLinea`.
  static constexpr int IndiceLinea(int primaLinea, Colonna colonna, int linea) {
    return primaLinea + colonna * Linee + (linea - 1);
  }
};
