#pragma once
// The FatturaPA 1.2 file of an invoice, without widgets: invoice data in, the bytes of the
// file out. One line of UTF-8 with no byte-order mark and no line break; every value
// trimmed and escaped, amounts with a decimal point, dates as yyyy-mm-dd, codes cut from
// their table rows; an empty element is a start and an end tag, never "<x/>". The data
// check has refused, before, what the schema would reject.
#include <QByteArray>
#include <QString>
#include <array>

#include "einvoice/DatiFattura.h"

namespace FatturaXml {

struct File {
  QByteArray bytes;
  int linee = 1;  // the DettaglioLinee written, numbered 1 to linee
};

File Scrivi(const DatiFattura &dati);

// Where the file writes the goods lines: line 1 always, lines 2 to 50 with a unit price.
bool LineaScritta(const DatiFattura &dati, int n);
// The summary rows the file writes, the three rate rows and the 21 nature rows (in code
// order): every row with a taxable amount, and every rate or nature a written line uses
// even when its amounts come to zero (the exchange system refuses a line whose rate has no
// row), a rate only once.
struct RigheScritte {
  std::array<bool, RiepilogoIva::Aliquote> aliquote{};
  std::array<bool, RiepilogoIva::Nature> nature{};
};
RigheScritte RigheRiepilogo(const DatiFattura &dati);

// The value forms of the file.
// "12,5" -> "12.50", "2" -> "2.00", "1,2345" -> "1.2345": the comma becomes a point and
// zeros complete two decimals; nothing is rounded. An empty text stays empty.
QString PuntoDecimale(const QString &testo);
// "05/03/2024" -> "2024-03-05", cut by position (an empty text gives "--").
QString DataIso(const QString &testo);
// "&", "<" and ">" as XML writes them in element text.
QString Escape(const QString &testo);
// The company names: every "&" becomes "e".
QString RegolaEcommerciale(const QString &testo);

}  // namespace FatturaXml
