#pragma once
// The list row of an article, shared by the article find dialog and the low-stock list:
// code, brand and model, cost, stock and notes.
#include "common/ArticoloRecord.h"
#include "lists/RowFormat.h"

inline RowFormat RigaArticolo() {
  using A = ArticoloFields;
  return {{A::Codice, 30}, "  ", {A::Marca, A::Modello, 40}, "  Costo: ", {A::Costo, 12}, "  Giacenza: ",
          {A::Giacenza, 12}, "  Note: ", A::Note};
}
