#include "common/TotaliDocumento.h"

#include "common/Numbers.h"
#include "common/Text.h"

namespace {

const QString kNonCalcolato = QStringLiteral("---");

bool Blank(const QString &text) { return Trim(text).isEmpty(); }

}  // namespace

std::optional<long double> Valore(const QString &text) {
  const QString trimmed = Trim(text);
  if (trimmed == QLatin1String(",")) return 0.0L;
  return ParseNumber(trimmed);
}

std::optional<long double> ValoreOZero(const QString &text) {
  if (Blank(text)) return 0.0L;
  return Valore(text);
}

QString TestoImporto(double value, int decimals) {
  // The value passes through its number text first, as the field would show it.
  const double shown = double(*ParseNumber(FormatNumber(value)));
  return NormalizzaImporto(FormatNumber(Arrotonda(shown, decimals)));
}

QString ImpostaDaTotali(const QString &totale, const QString &imponibile) {
  // Rounding the difference only clears the binary error of the subtraction: both figures
  // are whole cents, so their difference is too.
  return NormalizzaImporto(FormatNumber(Arrotonda(*ParseNumber(totale) - *ParseNumber(imponibile), 2)));
}

QString NomeCampoRiga(ValoreIllegibile::Campo campo) {
  switch (campo) {
    case ValoreIllegibile::Quant: return QString::fromUtf8("quantità");
    case ValoreIllegibile::PrezzoUni: return QStringLiteral("prezzo unitario");
    case ValoreIllegibile::PercSconto: return QStringLiteral("sconto");
    case ValoreIllegibile::PercIva: return QStringLiteral("aliquota IVA");
  }
  return QString();
}

QString MessaggioValoreIllegibile(const ValoreIllegibile &errore) {
  if (errore.linea == 0)
    return QString::fromUtf8("Attenzione: il valore \"%1\" del campo %2 del documento non è un numero valido.\n\r\n\r"
                             "Correggere il valore prima di proseguire.")
        .arg(Trim(errore.testo), NomeCampoRiga(errore.campo));
  return QString::fromUtf8("Attenzione: il valore \"%1\" del campo %2 nella linea %3 non è un numero valido.\n\r\n\r"
                           "Correggere il valore prima di proseguire.")
      .arg(Trim(errore.testo), NomeCampoRiga(errore.campo))
      .arg(errore.linea);
}

NettoRiga CalcolaNettoRiga(int linea, QString &quant, QString &prezzo, const QString &percSconto,
                           const QString &quantPredefinita) {
  if (Blank(quant) && Blank(prezzo)) return {.saltata = true};
  if (Blank(quant)) quant = quantPredefinita;
  if (Blank(prezzo)) prezzo = QStringLiteral("0,00");

  const auto sconto = ValoreOZero(percSconto);
  if (!sconto) return {false, 0, ValoreIllegibile{linea, ValoreIllegibile::PercSconto, percSconto}};
  const auto prezzoUni = Valore(prezzo);
  if (!prezzoUni) return {false, 0, ValoreIllegibile{linea, ValoreIllegibile::PrezzoUni, prezzo}};
  const auto quantita = Valore(quant);
  if (!quantita) return {false, 0, ValoreIllegibile{linea, ValoreIllegibile::Quant, quant}};

  const double sc = double(*sconto);
  const double lordo = double(*prezzoUni * *quantita);
  const double importoSconto = double((long double)lordo * sc / 100);
  return {false, double((long double)lordo - importoSconto), std::nullopt};
}

std::optional<ValoreIllegibile> CalcolaTotaliDocumento(std::vector<RigaImporti> &righe, TotaliImporti &totali) {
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
    riga.imponibile = TestoImporto(netto, 4);

    const auto aliquota = ValoreOZero(riga.percIva);
    if (!aliquota) return fail({linea, ValoreIllegibile::PercIva, riga.percIva});
    const double iva = double(*aliquota);
    const double imposta = double((long double)netto * iva / 100);
    const double totale = double((long double)netto + imposta);
    riga.prezzoTot = TestoImporto(totale, 4);
  }

  totali = *TotaliDaRighe(righe);  // every result text was just written, or emptied
  return std::nullopt;
}

std::optional<TotaliImporti> TotaliDaRighe(const std::vector<RigaImporti> &righe) {
  const auto read = [](const QString &text) { return Blank(text) ? std::optional<long double>(0.0L) : ParseNumber(text); };
  double s = 0;
  long double run = 0;
  for (std::size_t i = 0; i < righe.size(); ++i) {
    const auto totale = read(righe[i].prezzoTot);
    if (!totale) return std::nullopt;
    run += double(*totale);
    if (i % 10 == 9 || i + 1 == righe.size()) {  // five runs of ten: a double between runs
      s = double(run);
      run = s;
    }
  }
  double imponibile = 0;
  for (const RigaImporti &riga : righe) {
    const auto valore = read(riga.imponibile);
    if (!valore) return std::nullopt;
    imponibile = double(imponibile + *valore);
  }
  const QString testoImponibile = TestoImporto(imponibile, 2), testoTotale = TestoImporto(s, 2);
  return TotaliImporti{testoImponibile, ImpostaDaTotali(testoTotale, testoImponibile), testoTotale};
}
