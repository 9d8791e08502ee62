#pragma once
// The amounts of a document of goods lines (the e-invoice, and every line document that
// computes the same way): each line's taxable amount and total with VAT from its
// quantity, unit price, discount and VAT rate, then the document's taxable total, tax
// and total. Works on the texts the lines show and writes texts back, so a form copies
// its line controls in, runs it and shows what it left.
#include <QString>
#include <optional>
#include <vector>

// The texts of one line that the computation reads and writes.
struct RigaImporti {
  QString quant = {}, prezzoUni = {}, percSconto = {}, percIva = {};  // read; blank quantity/price get defaults
  QString imponibile = {}, prezzoTot = {};  // written
};

// The three totals as texts (two decimals at least, "---" while not computed).
struct TotaliImporti {
  QString imponibile, imposta, totale;
};

// What stops a computation: a value that is not a number, or an amount computed out of
// range (kLimiteImporti: only the exponent form could write it). The 1-based line (0: a
// field of the whole document, such as the one VAT rate of a thirty-line document or a
// total), which field, and its text.
struct ValoreIllegibile {
  enum Campo {
    Quant, PrezzoUni, PercSconto, PercIva,                                 // read
    Imponibile, TotaleRiga, Importo,                                       // a line's results
    TotImponibile, TotImposta, TotIva, TotEsente, TotDocumento             // the totals
  };
  int linea = 0;
  Campo campo = Quant;
  QString testo;
  bool fuoriIntervallo = false;
};

// The stop for an amount out of range in `campo` of `linea`.
ValoreIllegibile ImportoFuoriIntervallo(int linea, ValoreIllegibile::Campo campo);

// The Italian name of a field in a warning ("quantità", "prezzo unitario", ...).
QString NomeCampoRiga(ValoreIllegibile::Campo campo);
// The warning naming the line and the field: a value that is not a number, or an amount
// out of range.
QString MessaggioValoreIllegibile(const ValoreIllegibile &errore);

// A line value as the computations read it: a lone comma reads as 0, anything else through
// the number text. ValoreOZero: a blank value (discount, rate) counts as 0 as well.
std::optional<long double> Valore(const QString &text);
std::optional<long double> ValoreOZero(const QString &text);

// One line's net amount, the step every document computation shares. A line whose
// quantity and price are both blank is skipped; otherwise a blank quantity becomes
// `quantPredefinita` and then a blank price "0,00" (written back). Read in this order:
// discount (blank counts 0), price, quantity; net = P x Q - P x Q x Sc / 100, products in
// long double, each result stored as a double.
struct NettoRiga {
  bool saltata = false;
  double netto = 0;
  std::optional<ValoreIllegibile> errore;  // the first value of the line that is not a number
};
NettoRiga CalcolaNettoRiga(int linea, QString &quant, QString &prezzo, const QString &percSconto,
                           const QString &quantPredefinita);

// Computes the lines in order and then the totals.
// - A line whose quantity and unit price are both blank is skipped: its taxable amount
//   and total are emptied and it adds nothing to the totals.
// - Otherwise a blank quantity becomes "1,00" and then a blank price "0,00"; a blank
//   discount or rate counts as 0 and stays blank; a lone comma reads as 0.
// - gross = P x Q, discount = gross x Sc / 100, net = gross - discount, tax = net x Iva /
//   100, total = net + tax: conversions and products in long double, each result stored
//   as a double. A result is shown as its number text read back, rounded to 4 decimals
//   and given two decimals at least; tax and total start from the unrounded net.
// - Totals (TotaliDaRighe): the taxable amounts as shown, totalled per rate as every
//   document totals its lines (common/TotaliIva.h); a blank rate is rate 0. The line
//   totals with VAT are shown, not summed.
// A value that is not a number, or a result out of range (TestoImporto), stops the run
// there: the lines before keep their new results, the failing line its defaults; the
// totals become "---" (stale) and the stop is returned.
std::optional<ValoreIllegibile> CalcolaTotaliDocumento(std::vector<RigaImporti> &righe, TotaliImporti &totali);

// The totals stage alone, from the lines' taxable amounts and rates: a line whose taxable
// amount is blank adds nothing. A taxable amount or rate that is not a number, or a total
// out of range, stops it: the totals are left as they were and the stop returned.
std::optional<ValoreIllegibile> TotaliDaRighe(const std::vector<RigaImporti> &righe, TotaliImporti &totali);

