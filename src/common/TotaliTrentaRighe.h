#pragma once
// The amounts of a thirty-line document (the tyre quote, the 30-line transport document
// and the 30-line quote compute alike): each line's amount from its quantity, price and
// discount; then, with the one VAT rate of the document, the taxable total, the tax, the
// total with tax, the total of the VAT-exempt lines and the document total. Works on the
// texts the form shows and writes texts back, like the 50-line computation.
#include "common/TotaliDocumento.h"

#include <QString>
#include <optional>
#include <vector>

// The texts of one line that the computation reads and writes.
struct RigaTrenta {
  QString quant = {}, prezzo = {}, percSconto = {};  // read; blank quantity/price get defaults
  bool esente = false;                               // the line is exempt from VAT
  QString importo = {};                              // written
};

// The five totals as texts: two decimals, or all empty while not computed.
struct TotaliTrenta {
  QString imponibile, imposta, totIva, esente, totale;
};

// Computes the lines in order and then the totals.
// - A line whose quantity and price are both blank is skipped: its amount is emptied and
//   adds nothing. Otherwise a blank quantity becomes "1" and then a blank price "0,00"; a
//   blank discount counts as 0 and stays blank.
// - amount = P x Q less P x Q x Sc / 100 (products in long double, each result a double),
//   shown as its number text read back and rounded to 4 decimals.
// - Totals from the amounts as shown, as every document totals its lines
//   (common/TotaliIva.h): a blank rate becomes "0"; the lines not exempt at the document's
//   rate, the exempt lines apart; the total with tax is the taxable total plus the tax,
//   the document total that plus the exempt total, so every sum on the page holds.
// A value that is not a number, or an amount out of range (TestoImporto), stops the run
// there: the lines before keep their new amounts, the failing line its defaults; the
// five totals are emptied and the stop returned (line 0 for the rate and the totals).
std::optional<ValoreIllegibile> CalcolaTotaliTrentaRighe(std::vector<RigaTrenta> &righe, QString &percIva,
                                                         TotaliTrenta &totali);
