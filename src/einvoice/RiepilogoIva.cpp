#include "einvoice/RiepilogoIva.h"

#include "common/Numbers.h"
#include "common/Prezzi.h"
#include "common/TabelleCodici.h"
#include "common/Text.h"
#include "common/TotaliIva.h"

namespace RiepilogoIva {

namespace {

using F = FatturaCampi;
constexpr F::Campo kNessuno = F::NumeroCampi;

bool Vuoto(const QString &text) { return Trim(text).isEmpty(); }

// One required header field. It fails when `campo` is empty, but only while `spunta` (a
// selector box) is ticked, `seCompilato` is filled and `alternativa` is empty, for those given.
struct ControlloTestata {
  F::Campo campo;
  const char *messaggio;
  int sezione;
  F::Campo spunta = kNessuno, seCompilato = kNessuno, alternativa = kNessuno;
};

const ControlloTestata kControlliTestata[] = {
    {F::TipoDocumento, "Attenzione: è obbligatorio indicare la tipologia di documento.", 0},
    {F::Numero, "Attenzione: è obbligatorio indicare il numero progressivo attribuito al documento.", 0},
    {F::Data, "Attenzione: è obbligatorio indicare la data di emissione del documento.", 0},
    {F::Divisa, "Attenzione: è obbligatorio indicare il tipo di valuta utilizzata per esprimere gli importi.", 0},
    {F::DenominazioneDitta,
     "Attenzione: è obbligatorio indicare la denominazione della Ditta emittente oppure togliere il segno di spunta "
     "dalla corrispondente casella per l'inserimento nel file XML.",
     1, F::FlagDenominazioneDitta},
    {F::CognomeDitta,
     "Attenzione: è obbligatorio indicare cognome e nome del titolare della Ditta emittente oppure togliere il segno "
     "di spunta dalla corrispondente casella per l'inserimento nel file XML.",
     1, F::FlagCognomeDitta},
    {F::IdCodiceDitta, "Attenzione: è obbligatorio indicare la partita IVA della Ditta emittente.", 1},
    {F::CodFiscDitta, "Attenzione: è obbligatorio indicare il codice fiscale della Ditta emittente.", 1},
    {F::RegimeFiscaleDitta, "Attenzione: è obbligatorio indicare il Regime Fiscale della Ditta emittente.", 1},
    {F::IndirizzoDitta,
     "Attenzione: è obbligatorio indicare l'indirizzo e numero civico della sede legale della Ditta emittente.", 1},
    {F::ComuneDitta,
     "Attenzione: è obbligatorio indicare il Comune in cui è ubicata la sede legale della Ditta emittente.", 1},
    {F::CapDitta,
     "Attenzione: è obbligatorio indicare il CAP del Comune in cui è ubicata la sede legale della Ditta emittente.",
     1},
    {F::ProvDitta,
     "Attenzione: è obbligatorio indicare la provincia in cui è ubicata la sede legale della Ditta emittente.", 1},
    {F::NumeroREADitta,
     "Attenzione: è obbligatorio indicare il Numero REA della Ditta emittente oppure cancellare la provincia ove ha "
     "sede l'Ufficio del Registro delle Imprese.",
     1, kNessuno, F::UfficioDitta},
    {F::StatoLiquidazioneDitta,
     "Attenzione: è obbligatorio indicare lo Stato di Liquidazione della Ditta emittente oppure cancellare la "
     "provincia ove ha sede l'Ufficio del Registro delle Imprese.",
     1, kNessuno, F::UfficioDitta},
    {F::DenominazioneCliente,
     "Attenzione: è obbligatorio indicare la denominazione della Ditta del cliente oppure togliere il segno di spunta "
     "dalla corrispondente casella per l'inserimento nel file XML.",
     2, F::FlagDenominazioneCliente},
    {F::CognomeCliente,
     "Attenzione: è obbligatorio indicare cognome e nome del cliente oppure togliere il segno di spunta dalla "
     "corrispondente casella per l'inserimento nel file XML.",
     2, F::FlagCognomeCliente},
    {F::IdCodiceCliente, "Attenzione: è obbligatorio indicare la partita IVA e/o il codice fiscale del cliente.", 2,
     kNessuno, kNessuno, F::CodFiscCliente},
    {F::PaeseCliente,
     "Attenzione: è obbligatorio indicare il codice del Paese assegnante l'identifcativo fiscale del cliente.", 2},
    {F::CodiceDest,
     "Attenzione: è obbligatorio indicare il Codice Destinatario del cliente oppure togliere il segno di spunta dalla "
     "corrispondente casella per l'inserimento nel file XML.",
     2, F::FlagCodiceDest},
    {F::PecDest,
     "Attenzione: è obbligatorio indicare l'indirizzo della PEC del cliente oppure togliere il segno di spunta dalla "
     "corrispondente casella per l'inserimento nel file XML.",
     2, F::FlagPecDest},
    {F::IndirizzoCliente, "Attenzione: è obbligatorio indicare l'indirizzo e numero civico del cliente.", 2},
    {F::ComuneCliente, "Attenzione: è obbligatorio indicare il Comune in cui risiede il cliente.", 2},
    {F::CapCliente, "Attenzione: è obbligatorio indicare il CAP del Comune in cui risiede il cliente.", 2},
    {F::NazioneCliente, "Attenzione: è obbligatorio indicare la nazione in cui risiede il cliente.", 2},
};
// The PEC check, after which the recipient code for delivery by PEC is written.
constexpr int kControlloPec = 20;

bool Fallisce(const ControlloTestata &c, const DatiFattura &f) {
  if (!Vuoto(f.testo(c.campo))) return false;
  if (c.spunta != kNessuno && !f.spuntato(c.spunta)) return false;
  if (c.seCompilato != kNessuno && Vuoto(f.testo(c.seCompilato))) return false;
  return !(c.alternativa != kNessuno && !Vuoto(f.testo(c.alternativa)));
}

std::optional<Arresto> ControllaTestata(DatiFattura &f) {
  for (int i = 0; i < int(std::size(kControlliTestata)); ++i) {
    const ControlloTestata &c = kControlliTestata[i];
    if (Fallisce(c, f)) return Arresto{QString::fromUtf8(c.messaggio), c.sezione, 0, c.campo};
    if (i == kControlloPec && !Vuoto(f.testo(F::PecDest)) && f.spuntato(F::FlagPecDest))
      f.campi[F::CodiceDest] = QStringLiteral("0000000");
  }
  return std::nullopt;
}

// The configured rate row a line's rate falls in, compared as numbers (the first of equal
// rates), or -1.
int RigaAliquota(const DatiFattura &f, const QString &percIva) {
  for (int r = 0; r < Aliquote; ++r)
    if (StessaAliquota(percIva, f.aliquote[std::size_t(r)])) return r;
  return -1;
}

// The texts of one goods line the stages read.
struct Linea {
  QString quant, descBene, prezzoUni, percIva, esenz, imponibile, prezzoTot;
};
Linea LineaDi(const DatiFattura &f, int n) {
  return {f.linea(F::Quant, n),   f.linea(F::DescBene, n),   f.linea(F::PrezzoUni, n), f.linea(F::PercIva, n),
          f.linea(F::Esenz, n),   f.linea(F::Imponibile, n), f.linea(F::PrezzoTot, n)};
}

// The checks of line n, in order; the first that fails names its message and field.
std::optional<Arresto> ControllaLinea(const DatiFattura &f, int n) {
  const Linea l = LineaDi(f, n);
  const auto arresto = [n](const char *message, F::Colonna colonna) {
    return Arresto{QString::fromUtf8(message), 3, n, F::CampoLinea(colonna, n)};
  };
  const bool senzaAliquota = Vuoto(l.percIva), senzaNatura = Vuoto(l.esenz);
  if (senzaAliquota && senzaNatura)
    return arresto("Attenzione: è obbligatorio indicare la natura della non imponibilità per i beni e servizi a cui "
                   "non si applica l'IVA.",
                   F::Esenz);
  if (Vuoto(l.descBene))
    return arresto("Attenzione: è obbligatorio indicare la descrizione del bene o servizio fornito.", F::DescBene);
  if (Vuoto(l.quant) || Vuoto(l.prezzoUni))
    return arresto("Attenzione: è obbligatorio indicare la quantità e il prezzo unitario del bene o servizio fornito.",
                   Vuoto(l.quant) ? F::Quant : F::PrezzoUni);
  if (!senzaAliquota && !senzaNatura)
    return arresto("Attenzione: per ciascuna linea indicare l'aliquota IVA oppure la natura della non imponibilità, "
                   "non entrambe.",
                   F::Esenz);
  if (!senzaAliquota) {
    if (RigaAliquota(f, l.percIva) < 0)
      return arresto("Attenzione: l'aliquota IVA della linea non corrisponde a nessuna delle aliquote impostate.",
                     F::PercIva);
    const std::optional<long double> rate = ParseNumber(l.percIva);
    if (!rate || *rate < 0 || *rate > 100)
      return arresto("Attenzione: l'aliquota IVA della linea non è un numero valido.", F::PercIva);
  }
  if (!senzaNatura && !TabelleCodici::CodiceValido(TabelleCodici::Tabella::NaturaIva, Trim(l.esenz)))
    return arresto("Attenzione: la natura della non imponibilità della linea non è valida.", F::Esenz);
  return std::nullopt;
}

// A value the checks should have made readable and that is not: the run ends with a plain
// message and shows nothing.
Arresto Illeggibile(const QString &text) {
  return Arresto{QStringLiteral("Il valore \"%1\" non è un numero: il riepilogo non è stato completato.").arg(text),
                 0, 0, -1, true};
}

// Adds line n into the row's text. Line 1 gives the row its own amount text; a later line
// adds its amount to the row's text read back, and the sum is written back as text.
std::optional<Arresto> Aggiungi(QString &riga, const Linea &l, int n) {
  if (n == 1) {
    riga = Trim(l.imponibile);
    return std::nullopt;
  }
  double valore = 0;
  if (!Vuoto(riga)) {
    const std::optional<long double> letto = ParseNumber(riga);
    if (!letto) return Illeggibile(riga);
    valore = double(*letto);
  }
  const std::optional<long double> importo = ParseNumber(l.imponibile);
  if (!importo) return Illeggibile(l.imponibile);
  riga = FormatNumber(double(*importo + valore));
  return std::nullopt;
}

// The rows a line's amount goes into: the configured rate row of its rate and the row of
// its nature code, -1 for none.
struct RigheLinea {
  int aliquota = -1;
  qsizetype natura = -1;
};
RigheLinea RigheDi(const DatiFattura &f, const Linea &l) {
  return {Vuoto(l.percIva) ? -1 : RigaAliquota(f, l.percIva), CodiciNatura().indexOf(Trim(l.esenz))};
}

std::optional<Arresto> Accumula(const DatiFattura &f, Celle &celle, int n) {
  const Linea l = LineaDi(f, n);
  const RigheLinea righe = RigheDi(f, l);
  std::optional<Arresto> errore;
  if (righe.aliquota >= 0) errore = Aggiungi(celle.imponibile[std::size_t(righe.aliquota)], l, n);
  if (!errore && righe.natura >= 0) errore = Aggiungi(celle.natura[std::size_t(righe.natura)], l, n);
  return errore;
}

// The lines the summary counts: line 1 always, lines 2 to 50 when their total is filled.
bool Contata(const DatiFattura &f, int n) { return n == 1 || !Vuoto(f.linea(F::PrezzoTot, n)); }

std::optional<Arresto> ControllaLinee(const DatiFattura &f, Celle &celle) {
  if (Vuoto(f.linea(F::PrezzoTot, 1)))
    return Arresto{QString::fromUtf8("Attenzione: è obbligatorio compilare la prima linea relativa ai beni e servizi "
                                     "forniti."),
                   3, 1, F::CampoLinea(F::Quant, 1)};
  for (int n = 1; n <= Linee; ++n) {
    if (!Contata(f, n)) continue;
    if (std::optional<Arresto> stop = ControllaLinea(f, n)) return stop;
    if (std::optional<Arresto> stop = Accumula(f, celle, n)) return stop;
  }
  return std::nullopt;
}

// A summary amount that only the exponent form could write: the run stops, and the
// summary is shown with the focus on its command.
Arresto FuoriIntervallo() {
  return Arresto{QString::fromUtf8("Attenzione: un importo del riepilogo IVA è troppo grande: gli importi devono "
                                   "essere inferiori a 1000000000000000.\n\r\n\rCorreggere le quantità e i prezzi "
                                   "delle linee prima di proseguire."),
                 4, 0, VociFattura::ComandoRiepilogo};
}

// An amount cell: two decimals, empty for zero.
std::optional<Arresto> Scrivi(QString &cella, long double valore) {
  const std::optional<QString> testo = TestoImporto(valore, 2);
  if (!testo) return FuoriIntervallo();
  cella = *testo == QLatin1String("0,00") ? QString() : *testo;
  return std::nullopt;
}

// The rows as every document totals its lines (common/TotaliIva.h): each rate row that
// holds an amount is one rate, each nature row an exempt group; their rounded taxable
// amounts and taxes are written into the rows (a zero row emptied) and the invoice's
// totals are the sums of those figures: the taxable total counts the nature rows too.
std::optional<Arresto> Completa(Celle &celle, Totali &totali) {
  std::vector<GruppoIva> gruppi;
  std::vector<std::pair<QString *, QString *>> righe;  // the row's amount cell and tax cell (none for a nature)
  for (std::size_t r = 0; r < Aliquote; ++r) {
    if (Vuoto(celle.imponibile[r])) continue;
    const std::optional<long double> imponibile = ParseNumber(celle.imponibile[r]);
    const std::optional<long double> aliquota = ParseNumber(celle.iva[r]);
    if (!imponibile || !aliquota) return Illeggibile(imponibile ? celle.iva[r] : celle.imponibile[r]);
    gruppi.push_back({*aliquota, *imponibile});
    righe.emplace_back(&celle.imponibile[r], &celle.imposta[r]);
  }
  for (QString &cella : celle.natura) {
    if (Vuoto(cella)) continue;
    const std::optional<long double> importo = ParseNumber(cella);
    if (!importo) return Illeggibile(cella);
    gruppi.push_back({std::nullopt, *importo});
    righe.emplace_back(&cella, nullptr);
  }
  const TotaliIva iva = CalcolaTotaliIva(gruppi);
  for (std::size_t i = 0; i < righe.size(); ++i) {
    if (std::optional<Arresto> stop = Scrivi(*righe[i].first, iva.gruppi[i].imponibile)) return stop;
    if (righe[i].second)
      if (std::optional<Arresto> stop = Scrivi(*righe[i].second, iva.gruppi[i].imposta)) return stop;
  }
  const std::optional<QString> imponibile = TestoImporto(iva.imponibile + iva.esente, 2),
                               imposta = TestoImporto(iva.imposta, 2), totale = TestoImporto(iva.totale, 2);
  if (!imponibile || !imposta || !totale) return FuoriIntervallo();
  totali = {*imponibile, *imposta, *totale};
  return std::nullopt;
}

}  // namespace

const QStringList &CodiciNatura() {
  static const QStringList codici = [] {
    QStringList codes;
    for (const QString &riga : TabelleCodici::Righe(TabelleCodici::Tabella::NaturaIva))
      codes << TabelleCodici::Codice(riga);
    return codes;
  }();
  return codici;
}

std::optional<Totali> TotaliDaRiepilogo(const DatiFattura &fattura) {
  Celle celle;
  for (std::size_t r = 0; r < Aliquote; ++r) celle.iva[r] = Trim(fattura.aliquote[r]);
  if (Vuoto(fattura.linea(F::PrezzoTot, 1))) return std::nullopt;
  for (int n = 1; n <= Linee; ++n) {
    if (!Contata(fattura, n)) continue;
    const RigheLinea righe = RigheDi(fattura, LineaDi(fattura, n));
    if ((righe.aliquota >= 0) == (righe.natura >= 0)) return std::nullopt;
    if (Accumula(fattura, celle, n)) return std::nullopt;
  }
  Totali totali;
  if (Completa(celle, totali)) return std::nullopt;
  return totali;
}

std::optional<Arresto> Calcola(DatiFattura &fattura, Modo modo) {
  Celle &celle = fattura.riepilogo;
  celle.totDocumento = Trim(fattura.campi[F::TotFattura]);
  for (std::size_t r = 0; r < Aliquote; ++r) celle.iva[r] = Trim(fattura.aliquote[r]);
  Totali totali;
  std::optional<Arresto> stop = ControllaTestata(fattura);
  if (!stop) stop = ControllaLinee(fattura, celle);
  if (!stop) stop = Completa(celle, totali);
  if (stop) {
    // The rows of a run that stops are not all finished: none shows a partial sum.
    celle.imponibile = {};
    celle.imposta = {};
    celle.natura = {};
    return stop;
  }
  if (modo == Modo::Riepilogo) {
    celle.totImponibile = totali.imponibile;
    celle.totImposta = totali.imposta;
  }
  return std::nullopt;
}

}  // namespace RiepilogoIva
