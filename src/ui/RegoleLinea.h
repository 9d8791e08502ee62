#pragma once
// The entry rules of a goods line, shared by the document editors that compute their
// lines (the e-invoice, the sales quote, the transport document): each editor gives
// the controls of each line, its total label and the opener of its nature picker.
//
// - Quantity, unit price and discount: every key that reaches the field first makes
//   the line stale (its taxable amount and total emptied, the document total "---"),
//   then only digits, the comma, Backspace, Delete, Left and Right pass. A paste or cut
//   makes the line stale too, and is not filtered; so does a different text written by
//   code (the article picker's price), which is why a loader writes a line's results
//   after its amounts. On leaving, the text is rounded to 2 / 4 / 2 decimals (blank
//   stays blank, not a number becomes "0,00"); this rounding keeps the line's results.
//   Typing and pasting stop at 8 / 15 / 8 characters; a longer text left by the exit
//   stays whole.
// - Description: the forbidden characters refused as they are typed, 250 characters.
// - VAT rate list: nothing typed; Backspace and Delete empty it, Left and Right pass.
//   Every change (a pick, the shown item picked again, an emptying, code writing a
//   different text, the list about to take the focus) empties the line total, shows
//   "---" and, when a rate is set, empties the nature.
// - Nature: Backspace and Delete empty it and nothing else; Left, Right and a modifier
//   alone do nothing; any other key opens the nature picker.
#include <QLabel>
#include <functional>
#include <optional>
#include <vector>

#include "common/TotaliDocumento.h"

#include "ui/ComboEdit.h"
#include "ui/Edit.h"

struct ControlliLinea {
  Edit *quant, *descBene, *prezzoUni, *percSconto, *imponibile;
  ComboEdit *percIva;
  Edit *esenz, *prezzoTot;
};

void ImpostaRegoleLinea(const ControlliLinea &linea, QLabel *totale, std::function<void()> apriNatura);

// What a change of quantity, price or discount does to its line, typed or written by an
// import: the taxable amount and the total emptied, the document total "---".
void LineaNonCalcolata(const ControlliLinea &linea, QLabel *totale);

// The rule of a list whose value is only picked (Backspace and Delete empty it, Left and
// Right pass, every other key is discarded), without a change rule of its own.
void ImpostaListaSoloScelta(ComboEdit *lista);

// The totals labels of a document editor (taxable total and tax hidden, total shown).
struct TotaliLinee {
  QLabel *imponibile, *imposta, *totale;
};
// Calcola: copies the lines' texts into CalcolaTotaliDocumento and shows what it wrote
// (defaults, line amounts, totals); the value that is not a number, if one stopped it.
std::optional<ValoreIllegibile> CalcolaLinee(const std::vector<ControlliLinea> &linee, const TotaliLinee &totali);
// The control of a line that holds the field a computation could not read.
QWidget *CampoIllegibile(const ControlliLinea &linea, ValoreIllegibile::Campo campo);
