#pragma once
// The list row of an article, shared by the article find dialog and the low-stock list:
// code, brand and model, cost, stock and notes; and the ten filters of the article
// find dialog and the article pickers.
#include "common/ArticoloRecord.h"
#include "lists/ListDialog.h"
#include "lists/RowFormat.h"

inline RowFormat RigaArticolo() {
  using A = ArticoloFields;
  return {{A::Codice, 30}, "  ", {A::Marca, A::Modello, 40}, "  Costo: ", {A::Costo, 12}, "  Giacenza: ",
          {A::Giacenza, 12}, "  Note: ", A::Note};
}

// The article filters in the order of their Enter chain; the dialogs differ only in the
// caption of the description.
inline std::vector<FilterField> FiltriArticolo(const QString &labelDescrizione) {
  using A = ArticoloFields;
  return {{"txtCodice", "Codice articolo:", A::Codice},
          {"txtTipologia", "Tipologia:", A::Tipologia},
          {"txtMarca", "Marca:", A::Marca},
          {"txtModello", "Modello:", A::Modello},
          {"txtDescrizione", labelDescrizione, A::Descrizione},
          {"txtAccessori", "Accessori:", A::Accessori},
          {"txtFornitore", "Fornitore:", A::Fornitore},
          {"txtDocumento", "Estremi documento di acquisto:", A::Documento},
          {"txtCollocazione", "Collocazione in magazzino:", A::Collocazione},
          {"txtNote", "Note:", A::Note}};
}
