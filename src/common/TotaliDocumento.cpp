/*
 * Computes the amounts of a goods-line document from the texts its lines show. CalcolaNettoRiga,
 * shared with other documents, gives each line's net from quantity, price and discount; the line's
 * tax and total follow from it. The document totals then come from the shown taxable amounts
 * through TotaliDaRighe and the per-rate grouping of TotaliIva. CalcolaTotaliDocumento runs both
 * stages, and any stop sets the totals to the not-computed mark. MessaggioValoreIllegibile turns
 * the returned stop into the user's warning.
 */
#include "common/TotaliDocumento.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "common/TotaliIva.h"

namespace {

// A failed CalcolaTotaliDocumento writes this into all three totals, so no figure from an earlier
// run stays shown.
const QString kNonCalcolato = QStringLiteral("---");

bool Blank(const QString &text) { return Trim(text).isEmpty(); }

}  // namespace

std::optional<long double> Valore(const QString &text) {
  const QString trimmed = Trim(text);
  // The check comes after trimming, so " , " also reads 0; the lone comma never reaches
  // ParseNumber.
  if (trimmed == QLatin1String(",")) return 0.0L;
  return ParseNumber(trimmed);
}

std::optional<long double> ValoreOZero(const QString &text) {
  if (Blank(text)) return 0.0L;
  return Valore(text);
}

ValoreIllegibile ImportoFuoriIntervallo(int linea, ValoreIllegibile::Campo campo) {
  // The stop carries no text, because the out-of-range warning names only the field and its place.
  return {linea, campo, QString(), true};
}

QString NomeCampoRiga(ValoreIllegibile::Campo campo) {
  switch (campo) {
    case ValoreIllegibile::Quant: return QString::fromUtf8("quantità");
    case ValoreIllegibile::PrezzoUni: return QStringLiteral("prezzo unitario");
    case ValoreIllegibile::PercSconto: return QStringLiteral("sconto");
    case ValoreIllegibile::PercIva: return QStringLiteral("aliquota IVA");
    case ValoreIllegibile::Imponibile: return QStringLiteral("imponibile");
    case ValoreIllegibile::TotaleRiga: return QStringLiteral("totale IVA inclusa");
    case ValoreIllegibile::Importo: return QStringLiteral("importo");
    case ValoreIllegibile::TotImponibile: return QStringLiteral("totale imponibile");
    case ValoreIllegibile::TotImposta: return QStringLiteral("totale imposta");
    case ValoreIllegibile::TotIva: return QStringLiteral("totale IVA inclusa");
    case ValoreIllegibile::TotEsente: return QStringLiteral("totale esente");
    case ValoreIllegibile::TotDocumento: return QStringLiteral("totale del documento");
  }
  // This is reached only by a value outside the enumerators, and it leaves the field name empty.
  return QString();
}

QString MessaggioValoreIllegibile(const ValoreIllegibile &errore) {
  const QString dove = errore.linea == 0 ? QStringLiteral("del documento")
                                         : QStringLiteral("nella linea %1").arg(errore.linea);
  if (errore.fuoriIntervallo)
    return QString::fromUtf8("Attenzione: l'importo del campo %1 %2 è troppo grande: gli importi devono essere "
                             "inferiori a 1000000000000000.\n\r\n\rCorreggere le quantità e i prezzi prima di "
                             "proseguire.")
        .arg(NomeCampoRiga(errore.campo), dove);
  return QString::fromUtf8("Attenzione: il valore \"%1\" del campo %2 %3 non è un numero valido.\n\r\n\r"
                           "Correggere il valore prima di proseguire.")
      .arg(Trim(errore.testo), NomeCampoRiga(errore.campo), dove);
}

NettoRiga CalcolaNettoRiga(int linea, QString &quant, QString &prezzo, const QString &percSconto,
                           const QString &quantPredefinita) {
  // When both are blank the line is skipped with net 0 and nothing written back; the caller clears
  // the line's results.
  if (Blank(quant) && Blank(prezzo)) return {true, 0, std::nullopt};
  // The defaults are written into the caller's texts before any parsing, so a line that fails
  // afterwards still shows them.
  if (Blank(quant)) quant = quantPredefinita;
  if (Blank(prezzo)) prezzo = QStringLiteral("0,00");

  // The discount is read first, then the price, then the quantity, so when several values are bad
  // the discount is the one reported.
  const auto sconto = ValoreOZero(percSconto);
  if (!sconto) return {false, 0, ValoreIllegibile{linea, ValoreIllegibile::PercSconto, percSconto}};
  const auto prezzoUni = Valore(prezzo);
  if (!prezzoUni) return {false, 0, ValoreIllegibile{linea, ValoreIllegibile::PrezzoUni, prezzo}};
  const auto quantita = Valore(quant);
  if (!quantita) return {false, 0, ValoreIllegibile{linea, ValoreIllegibile::Quant, quant}};

  // Example: quantity "3", price "10", discount "10" give a gross of 30, a discount of 3 and a net
  // of 27.
  const double sc = double(*sconto);
  const double lordo = double(*prezzoUni * *quantita);
  const double importoSconto = double((long double)lordo * sc / 100);
  return {false, double((long double)lordo - importoSconto), std::nullopt};
}

std::optional<ValoreIllegibile> CalcolaTotaliDocumento(std::vector<RigaImporti> &righe, TotaliImporti &totali) {
  // The lambda returns the stop unchanged, so each failure is a single return; rows already
  // processed keep what was written to them.
  const auto fail = [&totali](const ValoreIllegibile &errore) {
    totali = {kNonCalcolato, kNonCalcolato, kNonCalcolato};
    return errore;
  };

  // Line stage.
  for (std::size_t i = 0; i < righe.size(); ++i) {
    RigaImporti &riga = righe[i];
    const int linea = int(i) + 1;
    const NettoRiga calcolo = CalcolaNettoRiga(linea, riga.quant, riga.prezzoUni, riga.percSconto, "1,00");
    if (calcolo.saltata) {
      riga.imponibile.clear();
      riga.prezzoTot.clear();
      continue;
    }
    if (calcolo.errore) return fail(*calcolo.errore);
    const double netto = calcolo.netto;
    // TestoImporto gives nothing for an amount out of range, which becomes an out-of-range stop on
    // this line's taxable field.
    const std::optional<QString> imponibile = TestoImporto(netto, 4);
    if (!imponibile) return fail(ImportoFuoriIntervallo(linea, ValoreIllegibile::Imponibile));
    riga.imponibile = *imponibile;

    const auto aliquota = ValoreOZero(riga.percIva);
    if (!aliquota) return fail({linea, ValoreIllegibile::PercIva, riga.percIva});
    const double iva = double(*aliquota);
    // Tax starts from the unrounded double net, not from the 4-decimal text: a net of 27 at rate
    // 22 gives tax 5.94 and a total of 32.94.
    const double imposta = double((long double)netto * iva / 100);
    const std::optional<QString> totale = TestoImporto(double((long double)netto + imposta), 4);
    if (!totale) return fail(ImportoFuoriIntervallo(linea, ValoreIllegibile::TotaleRiga));
    riga.prezzoTot = *totale;
  }

  // TotaliDaRighe leaves the totals alone when it fails, but passing its stop through fail still
  // sets them to "---".
  if (std::optional<ValoreIllegibile> errore = TotaliDaRighe(righe, totali)) return fail(*errore);
  return std::nullopt;
}

std::optional<ValoreIllegibile> TotaliDaRighe(const std::vector<RigaImporti> &righe, TotaliImporti &totali) {
  SommeIva somme;
  for (std::size_t i = 0; i < righe.size(); ++i) {
    const RigaImporti &riga = righe[i];
    // Lines skipped in the line stage were emptied, so they add nothing here.
    if (Blank(riga.imponibile)) continue;
    const int linea = int(i) + 1;
    // The shown taxable text is read rather than the net double, so the totals add up exactly what
    // the user sees.
    const std::optional<long double> importo = ParseNumber(riga.imponibile);
    if (!importo) return ValoreIllegibile{linea, ValoreIllegibile::Imponibile, riga.imponibile};
    const std::optional<long double> aliquota = ValoreOZero(riga.percIva);
    if (!aliquota) return ValoreIllegibile{linea, ValoreIllegibile::PercIva, riga.percIva};
    // Each line goes to the group of its rate and none to the exempt group, so esente stays 0 and
    // only the taxable total, tax and total are shown.
    somme.Aggiungi(*aliquota, *importo);
  }
  const TotaliIva iva = CalcolaTotaliIva(somme.gruppi());
  const std::optional<QString> imponibile = TestoImporto(iva.imponibile, 2), imposta = TestoImporto(iva.imposta, 2),
                               totale = TestoImporto(iva.totale, 2);
  if (!imponibile) return ImportoFuoriIntervallo(0, ValoreIllegibile::TotImponibile);
  if (!imposta) return ImportoFuoriIntervallo(0, ValoreIllegibile::TotImposta);
  if (!totale) return ImportoFuoriIntervallo(0, ValoreIllegibile::TotDocumento);
  // The totals are assigned only after all three texts succeed, so a stop leaves the earlier
  // totals whole.
  totali = {*imponibile, *imposta, *totale};
  return std::nullopt;
}
