#pragma once
// The VAT summary of an e-invoice, without widgets: the header checks, the checks of each
// goods line, the rate and nature rows each line adds into, and the taxes and totals. It
// works on the texts the editor shows and gives back the texts to show, so "CALCOLA  >>"
// of the summary section and the data check of the XML section run the same stages.
#include <QString>
#include <QStringList>
#include <optional>

#include "einvoice/DatiFattura.h"

namespace RiepilogoIva {

// The data check computes no grand totals and leaves them as they are.
enum class Modo { Riepilogo, ControlloDati };

using Celle = CelleRiepilogo;

// Where a failed check sends the user: its message, the section to show (0: none, the
// field is always in view), for a goods line its number (0: not a line) and the value to
// show (VociFattura). `imprevisto`: a value that could not be read after all the checks;
// it is shown in a plain box and nothing is shown.
struct Arresto {
  QString messaggio;
  int sezione = 0;
  int linea = 0;
  int voce = -1;
  bool imprevisto = false;
};

// The nature codes of the 21 nature rows, in row order ("N1", "N2.1", ... "N7").
const QStringList &CodiciNatura();

// The invoice's three totals as its summary rows give them, as two-decimal texts: the
// rows' taxable amounts, their taxes, and both together.
struct Totali {
  QString imponibile, imposta, totale;
};

// The totals of the invoice whose summary the lines make: each counted line (1 always, 2 to
// 50 when their total is filled) falls in exactly one row (its configured rate, or its
// nature code), the rows are computed as the summary computes them, to the cent, and summed.
// No header or other line check runs. Nothing when a counted line has no single row or an
// amount cannot be read: the invoice then has no summary to take its totals from.
std::optional<Totali> TotaliDaRiepilogo(const DatiFattura &fattura);

// Runs the stages on the cleared summary fattura.riepilogo (the header stage writes "0000000"
// into CodiceDest when the invoice goes by PEC): shows the invoice total and the rates, checks the
// header, then each line (1 always, 2 to 50 when their total is filled) adding it into its
// rows, then the rows totalled as every document totals its lines (common/TotaliIva.h:
// each rate row's taxable and tax rounded to the cent, the nature rows exempt) and the
// grand totals, the sums of those figures (as TotaliDaRiepilogo gives them; the taxable
// total counts the nature rows). Stops at the first failed check, or at an amount out of
// range: the rates, the invoice total and the PEC's recipient code stay written, every row's
// amount and tax is emptied (no partial sum is shown) and the grand totals are not set.
// A line goes into the first rate row whose rate is its rate as a number ("22" is
// "22,00"), or into the row of its nature code. The rows hold texts: line 1 sets its row's
// text, a later line adds its amount to the text read back. Every amount ends at two
// decimals; a zero row is emptied.
std::optional<Arresto> Calcola(DatiFattura &fattura, Modo modo);

}  // namespace RiepilogoIva
