#include "einvoice/ConformitaFattura.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <vector>

#include "common/Dates.h"
#include "common/Numbers.h"
#include "common/TabelleCodici.h"
#include "common/Text.h"
#include "einvoice/FatturaXml.h"

namespace ConformitaFattura {

namespace {

using TabelleCodici::Tabella;
using F = FatturaCampi;
using namespace VociFattura;

const char *const kMessaggio =
    "Attenzione: il contenuto del campo \"%1\" non è accettato nella fattura elettronica: %2.";
const char *const kCodiceFiscaleTra = "Attenzione: il codice fiscale del soggetto trasmittente non è corretto.";
const char *const kProgressivo = "Attenzione: il Progressivo invio deve essere composto da 5 caratteri alfanumerici.";
// The messages of the header checks 6 and 17, for a first name the file would write empty.
const char *const kNomeDitta =
    "Attenzione: è obbligatorio indicare cognome e nome del titolare della Ditta emittente oppure togliere il segno "
    "di spunta dalla corrispondente casella per l'inserimento nel file XML.";
const char *const kNomeCliente =
    "Attenzione: è obbligatorio indicare cognome e nome del cliente oppure togliere il segno di spunta dalla "
    "corrispondente casella per l'inserimento nel file XML.";
const char *const kAliquotaZero =
    "Attenzione: nella linea %1 l'aliquota IVA è zero ma manca la natura della non imponibilità, obbligatoria nella "
    "fattura elettronica per i beni e servizi a cui non si applica l'IVA: scegliere la natura nel campo Esenz. "
    "oppure indicare un'aliquota diversa da zero.";
const char *const kNessunRiepilogo =
    "Attenzione: il riepilogo IVA non contiene nessun importo: indicare almeno una linea con imponibile diverso da "
    "zero.";

QString Utf8(const char *text) { return QString::fromUtf8(text); }

// --- what the file accepts of one value -------------------------------------------------

// Why the file cannot take a value, or nothing when it can.
using Esito = std::optional<QString>;
using Forma = std::function<Esito(const QString &valore)>;

// Characters no value of the file may hold: the controls of both ranges, and what UTF-16
// cannot encode as a character of the file.
bool CaratteriDiControllo(const QString &valore) {
  if (!valore.isValidUtf16()) return true;
  for (const QChar c : valore) {
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0xFFFE || u == 0xFFFF) return true;
  }
  return false;
}

// Text of `minimo` to `massimo` characters, each of the blank to the tilde, or also of the
// Latin-1 letters and signs (U+00A0 to U+00FF) when `latino`.
Forma Testo(int minimo, int massimo, bool latino) {
  const QString frase =
      latino ? Utf8("ammessi da %1 a %2 caratteri dell'alfabeto latino (accentate sì; €, – e virgolette curve no)")
                   .arg(minimo)
                   .arg(massimo)
             : Utf8("ammessi da %1 a %2 caratteri semplici (accentate, €, ° e virgolette curve no)").arg(minimo).arg(massimo);
  return [=](const QString &valore) -> Esito {
    if (valore.size() < minimo || valore.size() > massimo) return frase;
    for (const QChar c : valore) {
      const char16_t u = c.unicode();
      if (!(u >= 0x20 && u <= 0x7E) && !(latino && u >= 0xA0 && u <= 0xFF)) return frase;
    }
    return std::nullopt;
  };
}
Forma Latino(int massimo) { return Testo(1, massimo, true); }
Forma Base(int massimo) { return Testo(1, massimo, false); }

// A pattern of the schema, matched against the whole value.
Forma Modello(const char *pattern, const char *frase) {
  const QRegularExpression modello(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern)));
  const QString testo = Utf8(frase);
  return [=](const QString &valore) -> Esito {
    return modello.match(valore).hasMatch() ? Esito() : Esito(testo);
  };
}

// The file's value is the first `lunghezza` characters (0: the whole text): a code of the list.
Forma Codice(QStringList codici, int lunghezza) {
  return [=](const QString &valore) -> Esito {
    const QString codice = lunghezza ? PrimiCaratteri(valore, lunghezza) : valore;
    if (codici.contains(codice)) return std::nullopt;
    return Utf8("il codice \"%1\" non è tra quelli ammessi").arg(codice);
  };
}
Forma Codice(Tabella tabella, int lunghezza) {
  QStringList codici;
  for (const QString &riga : TabelleCodici::Righe(tabella)) codici << TabelleCodici::Codice(riga);
  return Codice(codici, lunghezza);
}

// A real date written dd/mm/yyyy (the file cuts it by position), not before `minima`.
Forma Data(const QDate &minima) {
  static const QRegularExpression forma(QStringLiteral("\\A[0-9]{2}/[0-9]{2}/[0-9]{4}\\z"));
  const QString frase = minima.isValid() ? Utf8("indicare una data reale dal %1 nella forma gg/mm/aaaa").arg(FormatDate(minima))
                                         : Utf8("indicare una data reale nella forma gg/mm/aaaa");
  return [=](const QString &valore) -> Esito {
    const std::optional<QDate> data = forma.match(valore).hasMatch() ? ParseDate(valore) : std::nullopt;
    if (!data || (minima.isValid() && *data < minima)) return frase;
    return std::nullopt;
  };
}

// A number as the editor writes it, -?digits[,digits], with at most `interi` digits before
// the comma and `decimali` after it (the file adds zeros up to two decimals, never rounds).
// A percentage (`massimo` 100) takes no sign.
Forma Numero(int interi, int decimali, const char *frase, bool negativo = true, int massimo = 0) {
  static const QRegularExpression forma(QStringLiteral("\\A(-?)([0-9]+)(?:,([0-9]+))?\\z"));
  const QString testo = Utf8(frase);
  return [=](const QString &valore) -> Esito {
    const QRegularExpressionMatch m = forma.match(valore);
    if (!m.hasMatch() || (!negativo && !m.captured(1).isEmpty()) || m.captured(2).size() > interi ||
        m.captured(3).size() > decimali)
      return testo;
    if (massimo && *ParseNumber(valore) > massimo) return testo;
    return std::nullopt;
  };
}
Forma Importo() { return Numero(11, 2, "ammesso un importo di al massimo 11 cifre intere e 2 decimali"); }
Forma Importo8() { return Numero(11, 8, "ammesso un importo di al massimo 11 cifre intere e 8 decimali"); }
Forma Quantita() {
  return Numero(12, 8, "ammessa una quantità non negativa di al massimo 12 cifre intere e 8 decimali", false);
}
Forma Percentuale() { return Numero(3, 2, "ammessa una percentuale da 0 a 100 con al massimo 2 decimali", false, 100); }
// A rate the file can write without a nature (its form is Percentuale's rule).
Forma AliquotaNonZero() {
  return [](const QString &valore) -> Esito {
    if (ParseNumber(valore).value_or(1) != 0) return std::nullopt;
    return QString();
  };
}

// The schema's own patterns, transcribed. The e-mail of the recipient (EmailType) takes the
// dot-atom form before the "@" (the quoted form is not offered) and a dot-atom or a domain
// literal after it; the contact e-mail (EmailContattiType) only needs "@" and a dot after it.
const char *const kAtomo = "[!#-'*+/-9=?A-Z^-~-]+(\\.[!#-'*+/-9=?A-Z^-~-]+)*";
Forma Pec() {
  static const QString pattern =
      QStringLiteral("%1@(%1|\\[[\\t -Z^-~]*\\])").arg(QString::fromLatin1(kAtomo));
  const QRegularExpression modello(QRegularExpression::anchoredPattern(pattern));
  return [=](const QString &valore) -> Esito {
    if (valore.size() <= 256 && modello.match(valore).hasMatch()) return std::nullopt;
    return Utf8("indicare un indirizzo di posta elettronica valido, senza spazi né accenti");
  };
}
Forma EmailContatti() {
  const QRegularExpression modello(QRegularExpression::anchoredPattern(QStringLiteral("[^\\n\\r]+@[^\\n\\r]+[.]+[^\\n\\r]+")));
  return [=](const QString &valore) -> Esito {
    if (valore.size() >= 7 && valore.size() <= 256 && modello.match(valore).hasMatch()) return std::nullopt;
    return Utf8("indicare un indirizzo di posta elettronica valido (almeno 7 caratteri, con \"@\" e un punto dopo)");
  };
}

// --- where the file writes each element ------------------------------------------------

using Quando = std::function<bool(const DatiFattura &)>;

bool Compilato(const DatiFattura &d, int voce) { return !Trim(d.testo(voce)).isEmpty(); }
Quando Sempre() {
  return [](const DatiFattura &) { return true; };
}
Quando SeCompilato(int voce) {
  return [voce](const DatiFattura &d) { return Compilato(d, voce); };
}
Quando SeSpuntato(F::Campo casella, bool spuntato = true) {
  return [casella, spuntato](const DatiFattura &d) { return d.spuntato(casella) == spuntato; };
}
Quando Entrambi(Quando a, Quando b) {
  return [a, b](const DatiFattura &d) { return a(d) && b(d); };
}
// The companies register block, the transport document and the payment block.
const Quando kRea = SeCompilato(F::UfficioDitta);
const Quando kDdt = Entrambi(SeCompilato(F::NumeroDDT), SeCompilato(F::DataDDT));
const Quando kPagamento = [](const DatiFattura &d) {
  return Compilato(d, F::CondizioniPagamento) && Compilato(d, F::ModalitaPagamento) &&
         Compilato(d, F::ImportoPagamento);
};

// One rule: the value the file writes (trimmed, or as it stands when `grezzo`), its
// caption, the section and goods line that show it, what the file accepts, and when it
// writes it. `seVuoto`: a message of its own for an empty value; `messaggio`: a message of
// its own for any refusal. `focus`: the value shown instead (the totals, which no one
// types, send the person to the first line).
struct Regola {
  int voce;
  QString didascalia;
  int sezione = 0, linea = 0;
  Forma forma;
  Quando quando = Sempre();
  QString seVuoto = {}, messaggio = {};
  bool grezzo = false;
  int focus = -1;
};

// Values no one types, which come from the lines: the first quantity is shown.
Regola Totale(int voce, QString didascalia, Quando quando) {
  Regola r{voce, didascalia, 3, 1, Importo(), quando};
  r.focus = F::CampoLinea(F::Quant, 1);
  return r;
}

void Testata(std::vector<Regola> &regole) {
  const auto r = [&regole](int voce, const char *didascalia, int sezione, Forma forma, Quando quando = Sempre()) {
    regole.push_back({voce, Utf8(didascalia), sezione, 0, std::move(forma), std::move(quando)});
    return &regole.back();
  };
  const Forma codiceFiscale = Modello("[A-Z0-9]{11,16}", "ammesse da 11 a 16 lettere maiuscole o cifre");
  const Forma cap = Modello("[0-9]{5}", "ammesse 5 cifre");
  // Transmission data.
  r(CodFiscTra, "Codice fiscale soggetto trasmittente", 0, Base(28));
  Regola *progressivo = r(Progressivo, "Progressivo invio", 0, Modello("[A-Za-z0-9]{1,10}", ""));
  progressivo->messaggio = Utf8(kProgressivo);
  progressivo->grezzo = true;
  r(F::CodiceDest, "Codice Destinatario (attribuito da SdI)", 2,
    Modello("[A-Z0-9]{7}", "ammessi 7 caratteri tra lettere maiuscole e cifre (i codici di 6 caratteri della pubblica "
                           "amministrazione non sono gestiti)"),
    SeSpuntato(F::FlagCodiceDest));
  r(F::PecDest, "Indirizzo PEC Destinatario", 2, Pec(),
    Entrambi(SeSpuntato(F::FlagCodiceDest, false), SeCompilato(F::PecDest)));
  // Issuer.
  r(F::IdCodiceDitta, "Partita IVA", 1, Base(28));
  r(F::CodFiscDitta, "Codice fiscale", 1, codiceFiscale);
  r(F::DenominazioneDitta, "Denominazione Ditta emittente", 1, Latino(80), SeSpuntato(F::FlagDenominazioneDitta));
  r(F::NomeDitta, "Nome", 1, Latino(60), SeSpuntato(F::FlagDenominazioneDitta, false))->seVuoto = Utf8(kNomeDitta);
  r(F::CognomeDitta, "Cognome", 1, Latino(60), SeSpuntato(F::FlagDenominazioneDitta, false))->seVuoto = Utf8(kNomeDitta);
  r(F::RegimeFiscaleDitta, "Regime Fiscale", 1, Codice(Tabella::RegimeFiscale, 4));
  r(F::IndirizzoDitta, "Indirizzo sede e numero civico", 1, Latino(60));
  r(F::CapDitta, "CAP", 1, cap);
  r(F::ComuneDitta, "Comune", 1, Latino(60));
  r(F::ProvDitta, "Provincia", 1, Codice(Tabella::Province, 2));
  r(F::UfficioDitta, "Ufficio REA", 1, Codice(Tabella::Province, 2), kRea);
  r(F::NumeroREADitta, "Numero REA", 1, Base(20), kRea);
  r(F::CapitaleSociale, "Capitale sociale", 1, Importo(), Entrambi(kRea, SeCompilato(F::CapitaleSociale)));
  r(F::SocioUnico, "Socio unico", 1, Codice(Tabella::SocioUnico, 2), Entrambi(kRea, SeCompilato(F::SocioUnico)));
  r(F::StatoLiquidazioneDitta, "Stato Liquidazione", 1, Codice(Tabella::StatoLiquidazione, 2), kRea);
  r(F::TelefonoDitta, "Telefono", 1, Testo(5, 12, false), SeCompilato(F::TelefonoDitta));
  r(F::EmailDitta, "Email", 1, EmailContatti(), SeCompilato(F::EmailDitta));
  // Customer.
  const Quando idFiscale = SeCompilato(F::IdCodiceCliente);
  r(F::PaeseCliente, "Paese", 2, Codice(Tabella::Paesi, 2), idFiscale);
  r(F::IdCodiceCliente, "Partita IVA italiana / ID fiscale estero", 2, Base(28), idFiscale);
  r(F::CodFiscCliente, "Codice fiscale", 2, codiceFiscale, SeCompilato(F::CodFiscCliente));
  r(F::DenominazioneCliente, "Denominazione Ditta cliente", 2, Latino(80), SeSpuntato(F::FlagDenominazioneCliente));
  r(F::NomeCliente, "Nome", 2, Latino(60), SeSpuntato(F::FlagDenominazioneCliente, false))->seVuoto = Utf8(kNomeCliente);
  r(F::CognomeCliente, "Cognome", 2, Latino(60), SeSpuntato(F::FlagDenominazioneCliente, false))->seVuoto =
      Utf8(kNomeCliente);
  r(F::IndirizzoCliente, "Indirizzo sede e numero civico", 2, Latino(60));
  r(F::CapCliente, "CAP", 2, cap);
  r(F::ComuneCliente, "Comune", 2, Latino(60));
  r(F::ProvCliente, "Sigla prov.", 2, Modello("[A-Z]{2}", "ammesse 2 lettere maiuscole"),
    SeCompilato(F::ProvCliente));
  r(F::NazioneCliente, "Nazione", 2, Codice(Tabella::Paesi, 2));
  // General document data.
  r(F::TipoDocumento, "Tipo documento", 0, Codice(Tabella::TipoDocumento, 4));
  r(F::Divisa, "Divisa", 0, Codice(Tabella::Divise, 3));
  r(F::Data, "Data emissione", 0, Data(QDate(1970, 1, 1)));
  r(F::Numero, "Numero documento", 0, Base(20));
  r(F::ImportoBollo, "Importo bollo virtuale", 6, Importo(), SeCompilato(F::ImportoBollo));
  regole.push_back(Totale(F::TotFattura, QStringLiteral("Totale fattura"), Sempre()));
  r(F::Causale, "Causale fattura", 6, Latino(200), SeCompilato(F::Causale));
  r(F::NumeroDDT, "Numero DDT", 6, Base(20), kDdt);
  r(F::DataDDT, "Data DDT", 6, Data(QDate()), kDdt);
}

// The lines the file writes (FatturaXml::LineaScritta).
void Linee(std::vector<Regola> &regole) {
  for (int n = 1; n <= RiepilogoIva::Linee; ++n) {
    const Quando scritta = [n](const DatiFattura &d) { return FatturaXml::LineaScritta(d, n); };
    const QString numero = DueCifre(n);
    const auto r = [&](F::Colonna colonna, const char *didascalia, Forma forma, Quando quando) {
      regole.push_back({F::CampoLinea(colonna, n), Utf8(didascalia) + QStringLiteral(" (linea %1)").arg(numero), 3, n,
                        std::move(forma), std::move(quando)});
    };
    const int iva = F::CampoLinea(F::PercIva, n);
    const Quando senzaIva = [scritta, iva](const DatiFattura &d) { return scritta(d) && !Compilato(d, iva); };
    r(F::DescBene, "Descrizione bene o servizio", Latino(1000), scritta);
    r(F::Quant, "Quant.", Quantita(), scritta);
    r(F::PrezzoUni, "Prezzo unitario", Importo8(), scritta);
    r(F::PercSconto, "% Sc.", Percentuale(), Entrambi(scritta, SeCompilato(F::CampoLinea(F::PercSconto, n))));
    r(F::Imponibile, "Imponibile", Importo8(), scritta);
    r(F::PercIva, "% IVA", Percentuale(), Entrambi(scritta, SeCompilato(iva)));
    // A line with a rate is written without a nature: at rate 0 the exchange system wants one.
    Regola zero{iva, QString(), 3, n, AliquotaNonZero(), Entrambi(scritta, SeCompilato(iva))};
    zero.messaggio = Utf8(kAliquotaZero).arg(numero);
    zero.focus = F::CampoLinea(F::Esenz, n);
    regole.push_back(zero);
    r(F::Esenz, "Esenz.", Codice(Tabella::NaturaIva, 0), senzaIva);
  }
}

// The summary rows the file writes (FatturaXml::RigheRiepilogo: those with amounts and
// those of a rate or nature whose lines come to zero), then the check that one has an amount.
// A row: its rate or nature index, its caption's end, and its values.
void Riepilogo(std::vector<Regola> &regole) {
  const auto riga = [&regole](bool aliquota, int i, const QString &nome) {
    const Quando scritta = [aliquota, i](const DatiFattura &d) {
      const FatturaXml::RigheScritte righe = FatturaXml::RigheRiepilogo(d);
      return aliquota ? righe.aliquote[std::size_t(i)] : righe.nature[std::size_t(i)];
    };
    const auto campo = [&](int voce, const char *didascalia, Forma forma, Quando quando) {
      regole.push_back({voce, Utf8(didascalia) + nome, 4, 0, std::move(forma), std::move(quando)});
    };
    // A filled value, then whether its row is written (the cheaper test first).
    const auto seScritto = [&scritta](int voce) { return Entrambi(SeCompilato(voce), scritta); };
    const int imponibile = aliquota ? RepImponibile01 + i : RepNatura01 + i;
    if (aliquota) campo(RepIva01 + i, "% IVA", Percentuale(), scritta);
    // An empty amount of a written row is written 0.00.
    regole.push_back(Totale(imponibile, QStringLiteral("Imponibile") + nome, seScritto(imponibile)));
    if (aliquota) {
      regole.push_back(Totale(RepImposta01 + i, QStringLiteral("Imposta") + nome, seScritto(RepImposta01 + i)));
      campo(F::RepEsigibilita01 + i, "Esegibilità IVA", Codice({"D", "I", "S"}, 1), seScritto(F::RepEsigibilita01 + i));
    }
    const int riferimento = aliquota ? F::RepRife01 + i : F::RepRife00N1 + i;
    campo(riferimento, "Riferimento normativo", Latino(100), seScritto(riferimento));
  };
  for (int r = 0; r < RiepilogoIva::Aliquote; ++r) riga(true, r, QStringLiteral(" (aliquota %1)").arg(r + 1));
  for (int k = 0; k < RiepilogoIva::Nature; ++k)
    riga(false, k, QStringLiteral(" (%1)").arg(RiepilogoIva::CodiciNatura()[k]));
  Regola nessuna = Totale(RepImponibile01, QString(), [](const DatiFattura &d) {
    const CelleRiepilogo &celle = d.riepilogo;
    const auto vuota = [](const QString &cella) { return Trim(cella).isEmpty(); };
    return std::all_of(celle.imponibile.begin(), celle.imponibile.end(), vuota) &&
           std::all_of(celle.natura.begin(), celle.natura.end(), vuota);
  });
  nessuna.forma = [](const QString &) { return Esito(QString()); };
  nessuna.messaggio = Utf8(kNessunRiepilogo);
  regole.push_back(nessuna);
}

void Pagamento(std::vector<Regola> &regole) {
  const auto r = [&regole](int voce, const char *didascalia, Forma forma, Quando quando) {
    regole.push_back({voce, Utf8(didascalia), 6, 0, std::move(forma), std::move(quando)});
    return &regole.back();
  };
  r(F::CondizioniPagamento, "Condizioni", Codice(Tabella::CondizioniPagamento, 4), kPagamento);
  r(F::Beneficiario, "Estremi anagrafici del beneficiario del pagamento (se diverso dalla Ditta emittente)",
    Latino(200), Entrambi(kPagamento, SeCompilato(F::Beneficiario)));
  r(F::ModalitaPagamento, "Modalità", Codice(Tabella::ModalitaPagamento, 4), kPagamento);
  r(F::ImportoPagamento, "Importo", Importo(), kPagamento);
  // The IBAN goes into the file only at exactly 27 characters as the field holds it.
  r(F::IBAN, "IBAN", Modello("[a-zA-Z]{2}[0-9]{2}[a-zA-Z0-9]{11,30}", "ammessi due lettere, due cifre, poi da 11 a 30 lettere o cifre"),
    Entrambi(kPagamento, [](const DatiFattura &d) { return d.testo(F::IBAN).size() == 27; }));
}

// The rules in the order of the file.
const std::vector<Regola> &Regole() {
  static const std::vector<Regola> regole = [] {
    std::vector<Regola> tutte;
    Testata(tutte);
    Linee(tutte);
    Riepilogo(tutte);
    Pagamento(tutte);
    return tutte;
  }();
  return regole;
}

std::optional<Arresto> Applica(const Regola &regola, const DatiFattura &dati) {
  if (!regola.quando(dati)) return std::nullopt;
  const QString grezzo = dati.testo(regola.voce);
  const QString valore = regola.grezzo ? grezzo : Trim(grezzo);
  QString messaggio = regola.seVuoto;
  if (!valore.isEmpty() || messaggio.isEmpty()) {
    const Esito esito = CaratteriDiControllo(valore) ? Esito(Utf8("contiene caratteri di controllo, non ammessi"))
                                                     : regola.forma(valore);
    if (!esito) return std::nullopt;
    messaggio = regola.messaggio.isEmpty() ? Utf8(kMessaggio).arg(regola.didascalia, *esito) : regola.messaggio;
  }
  return Arresto{messaggio, regola.sezione, regola.linea, regola.focus < 0 ? regola.voce : regola.focus};
}

template <class Filtro>
std::optional<Arresto> Prima(const DatiFattura &dati, Filtro filtro) {
  for (const Regola &regola : Regole())
    if (filtro(regola))
      if (std::optional<Arresto> arresto = Applica(regola, dati)) return arresto;
  return std::nullopt;
}

}  // namespace

std::optional<Arresto> ControllaTrasmittente(const QString &codFiscTra, const QString &progressivo) {
  if (codFiscTra.size() < 11) return Arresto{Utf8(kCodiceFiscaleTra), 0, 0, CodFiscTra};
  if (progressivo.size() < 5) return Arresto{Utf8(kProgressivo), 0, 0, Progressivo};
  return std::nullopt;
}

std::optional<Arresto> ConformitaTrasmittente(const DatiFattura &dati) {
  return Prima(dati, [](const Regola &regola) { return regola.voce == CodFiscTra || regola.voce == Progressivo; });
}

std::optional<Arresto> Conformita(const DatiFattura &dati) {
  return Prima(dati, [](const Regola &) { return true; });
}

}  // namespace ConformitaFattura
