#pragma once
// The entry rules of a goods line, shared by the document editors that compute their
// lines (the e-invoice, the sales quote, the transport document): each editor gives
// the controls of each line, its total label and the opener of its nature picker.
//
// - Quantity, unit price and discount: every key that reaches the field first makes
//   the line stale (its taxable amount and total emptied, every total "---"),
//   then only digits, the comma, Backspace, Delete, Left and Right pass. A paste or cut
//   makes the line stale too, and is not filtered; so does a different text written by
//   code (the article picker's price or quantity), which is why a loader writes a line's
//   results after its amounts. On leaving, the text is rounded to 2 / 4 / 2 decimals (blank
//   stays blank, not a number becomes "0,00"); this rounding keeps the line's results.
//   Typing and pasting stop at 8 / 15 / 8 characters; a longer text left by the exit
//   stays whole.
// - Description: the forbidden characters refused as they are typed, 250 characters.
// - VAT rate list: nothing typed; Backspace and Delete empty it, Left and Right pass.
//   Every change (a pick, the shown item picked again, an emptying, code writing a
//   different text, the list about to take the focus) empties the line total, shows
//   "---" in every total and, when a rate is set, empties the nature.
// - Nature: Backspace and Delete empty it and nothing else; Left, Right and a modifier
//   alone do nothing; any other key opens the nature picker.
#include <QCheckBox>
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

// The totals labels of a document editor (taxable total and tax hidden, total shown).
struct TotaliLinee {
  QLabel *imponibile, *imposta, *totale;
  // "---" in all three: what a line's results emptied leaves of the totals.
  void svuota() const;
};

void ImpostaRegoleLinea(const ControlliLinea &linea, const TotaliLinee &totali, std::function<void()> apriNatura);

// What a change of quantity, price or discount does to its line, typed or written by an
// import: the taxable amount and the total emptied, every total "---".
void LineaNonCalcolata(const ControlliLinea &linea, const TotaliLinee &totali);

// A value typed as an amount (a line's quantity, price or discount, a document's VAT
// rate): every key that reaches the field first runs `nonCalcolato` (what the value fed
// is no longer computed), then Enter moves to `successivo` when one is given, then only
// digits, the comma, Backspace, Delete, Left, Right and the editing shortcuts pass. A
// paste or cut runs `nonCalcolato` too; a paste holding any other character is refused
// whole and changes nothing.
void ImpostaImportoDigitato(Edit *field, std::function<void()> nonCalcolato, QWidget *successivo = nullptr);

// The rule of a list whose value is only picked (Backspace and Delete empty it, Left and
// Right pass, every other key is discarded), without a change rule of its own.
void ImpostaListaSoloScelta(ComboEdit *lista);

// Calcola: copies the lines' texts into CalcolaTotaliDocumento and shows what it wrote
// (defaults, line amounts, totals); the value that is not a number, if one stopped it.
std::optional<ValoreIllegibile> CalcolaLinee(const std::vector<ControlliLinea> &linee, const TotaliLinee &totali);
// The control of a line that holds the field a computation could not read; for a result
// out of range, the line's quantity (the values typed are what mends it).
QWidget *CampoIllegibile(const ControlliLinea &linea, ValoreIllegibile::Campo campo);
// "Calcola" of an editor's lines (its button, its save and its prints): CalcolaLinee; a
// value that is not a number is warned and `mostraCampo(line, field)` shows the field to
// mend (a total out of range has no line to show); false then.
bool CalcolaLineeOAvvisa(const std::vector<ControlliLinea> &linee, const TotaliLinee &totali,
                         const std::function<void(int linea, QWidget *campo)> &mostraCampo);

// --- thirty-line documents (the tyre quote, the 30-line transport documents and quotes)

struct ControlliLineaTrenta {
  Edit *quant, *codice, *desc, *consumo, *aderenza, *rumore, *onde, *prezzo, *percSconto;
  QLabel *importo;
  QCheckBox *esente;
};

// The entry rules of a thirty-line document's line, each field with its focus rectangle.
// Quantity, price and discount are typed as amounts (ImpostaImportoDigitato: stale means
// the line amount emptied and `svuotaTotali` run), and a quantity or price written by code
// (the article picker's) makes the line stale too; on leaving, quantity and discount are
// rounded to 4 decimals (a lone comma gives "0", a text that is no number empties the
// field) and the price to 4 decimals with two at least (blank stays blank, no number
// gives "0,00"). Typing stops at quantity 6, code 20, description 55, each tyre label
// value 6, price 10, discount 6 characters. Enter moves along the line and ends at its
// exemption box. The exemption box is an input too: any change of it, by a click, the space
// bar or code, makes the line stale as a key in its amounts does (a load writes the box
// before the line's amount). The tyre's label values are absent (null) in the other
// documents; their description takes the keys `filtroDescrizione` lets through.
void ImpostaRegoleLineaTrenta(const ControlliLineaTrenta &linea, const std::function<void()> &svuotaTotali,
                              KeyFilter filtroDescrizione = KeyFilter::Free);

// A quantity, discount or rate of a thirty-line document on leaving: 4 decimals in number
// text, a lone comma "0", a text that is no number empty.
QString NumeroTrentaOnExit(const QString &text);

// The five total labels of a thirty-line document.
struct TotaliTrentaLabel {
  QLabel *imponibile, *imposta, *totIva, *esente, *totale;
  void svuota() const;
};
// Calcola: copies the lines and the rate into CalcolaTotaliTrentaRighe and shows what it
// wrote (defaults, line amounts, the rate, the totals); the value that is not a number,
// if one stopped it (line 0: the rate).
std::optional<ValoreIllegibile> CalcolaLineeTrenta(const std::vector<ControlliLineaTrenta> &linee, Edit *percIva,
                                                   const TotaliTrentaLabel &totali);
QWidget *CampoIllegibile(const ControlliLineaTrenta &linea, ValoreIllegibile::Campo campo);
