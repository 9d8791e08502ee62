#include "einvoice/ConformitaFattura.h"

#include <QDate>
#include <QRegularExpression>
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

bool Compilato(const DatiFattura &d, const QString &campo) { return !Trim(d.testo(campo)).isEmpty(); }
Quando Sempre() {
  return [](const DatiFattura &) { return true; };
}
Quando SeCompilato(const QString &campo) {
  return [campo](const DatiFattura &d) { return Compilato(d, campo); };
}
Quando SeSpuntato(const char *casella, bool spuntato = true) {
  return [casella = QString::fromLatin1(casella), spuntato](const DatiFattura &d) {
    return d.spuntato(casella) == spuntato;
  };
}
Quando Entrambi(Quando a, Quando b) {
  return [a, b](const DatiFattura &d) { return a(d) && b(d); };
}
// The companies register block, the transport document and the payment block.
const Quando kRea = SeCompilato(QStringLiteral("txtUfficioDitta"));
const Quando kDdt = Entrambi(SeCompilato(QStringLiteral("txtNumeroDDT")), SeCompilato(QStringLiteral("txtDataDDT")));
const Quando kPagamento = [](const DatiFattura &d) {
  return Compilato(d, QStringLiteral("txtCondizioniPagamento")) && Compilato(d, QStringLiteral("txtModalitaPagamento")) &&
         Compilato(d, QStringLiteral("txtImportoPagamento"));
};

// One rule: the control whose text the file writes (trimmed, or as it stands when
// `grezzo`), its caption, the section and goods line that show it, what the file accepts,
// and when it writes it. `seVuoto`: a message of its own for an empty value; `messaggio`:
// a message of its own for any refusal. `focus`: the control shown instead (the totals,
// which no one types, send the person to the first line).
struct Regola {
  QString campo, didascalia;
  int sezione = 0, linea = 0;
  Forma forma;
  Quando quando = Sempre();
  QString seVuoto = {}, messaggio = {};
  bool grezzo = false;
  QString focus = {};
};

// Fields no one types, whose values come from the lines: the first quantity is shown.
Regola Totale(QString campo, QString didascalia, Quando quando) {
  Regola r{campo, didascalia, 3, 1, Importo(), quando};
  r.focus = QStringLiteral("txtQuant01");
  return r;
}

void Testata(std::vector<Regola> &regole) {
  const auto r = [&regole](const char *campo, const char *didascalia, int sezione, Forma forma, Quando quando = Sempre()) {
    regole.push_back({QString::fromLatin1(campo), Utf8(didascalia), sezione, 0, std::move(forma), std::move(quando)});
    return &regole.back();
  };
  const Forma codiceFiscale = Modello("[A-Z0-9]{11,16}", "ammesse da 11 a 16 lettere maiuscole o cifre");
  const Forma cap = Modello("[0-9]{5}", "ammesse 5 cifre");
  // Transmission data.
  r("txtCodFiscTra", "Codice fiscale soggetto trasmittente", 0, Base(28));
  Regola *progressivo = r("txtProgressivo", "Progressivo invio", 0, Modello("[A-Za-z0-9]{1,10}", ""));
  progressivo->messaggio = Utf8(kProgressivo);
  progressivo->grezzo = true;
  r("txtCodiceDest", "Codice Destinatario (attribuito da SdI)", 2,
    Modello("[A-Z0-9]{7}", "ammessi 7 caratteri tra lettere maiuscole e cifre (i codici di 6 caratteri della pubblica "
                           "amministrazione non sono gestiti)"),
    SeSpuntato("chkCodiceDest"));
  r("txtPecDest", "Indirizzo PEC Destinatario", 2, Pec(),
    Entrambi(SeSpuntato("chkCodiceDest", false), SeCompilato(QStringLiteral("txtPecDest"))));
  // Issuer.
  r("txtIdCodiceDitta", "Partita IVA", 1, Base(28));
  r("txtCodFiscDitta", "Codice fiscale", 1, codiceFiscale);
  r("txtDenominazioneDitta", "Denominazione Ditta emittente", 1, Latino(80), SeSpuntato("optDenominazioneDitta"));
  r("txtNomeDitta", "Nome", 1, Latino(60), SeSpuntato("optDenominazioneDitta", false))->seVuoto = Utf8(kNomeDitta);
  r("txtCognomeDitta", "Cognome", 1, Latino(60), SeSpuntato("optDenominazioneDitta", false))->seVuoto = Utf8(kNomeDitta);
  r("txtRegimeFiscaleDitta", "Regime Fiscale", 1, Codice(Tabella::RegimeFiscale, 4));
  r("txtIndirizzoDitta", "Indirizzo sede e numero civico", 1, Latino(60));
  r("txtCapDitta", "CAP", 1, cap);
  r("txtComuneDitta", "Comune", 1, Latino(60));
  r("txtProvDitta", "Provincia", 1, Codice(Tabella::Province, 2));
  r("txtUfficioDitta", "Ufficio REA", 1, Codice(Tabella::Province, 2), kRea);
  r("txtNumeroREADitta", "Numero REA", 1, Base(20), kRea);
  r("txtCapitaleSociale", "Capitale sociale", 1, Importo(), Entrambi(kRea, SeCompilato(QStringLiteral("txtCapitaleSociale"))));
  r("txtSocioUnico", "Socio unico", 1, Codice(Tabella::SocioUnico, 2), Entrambi(kRea, SeCompilato(QStringLiteral("txtSocioUnico"))));
  r("txtStatoLiquidazioneDitta", "Stato Liquidazione", 1, Codice(Tabella::StatoLiquidazione, 2), kRea);
  r("txtTelefonoDitta", "Telefono", 1, Testo(5, 12, false), SeCompilato(QStringLiteral("txtTelefonoDitta")));
  r("txtEmailDitta", "Email", 1, EmailContatti(), SeCompilato(QStringLiteral("txtEmailDitta")));
  // Customer.
  const Quando idFiscale = SeCompilato(QStringLiteral("txtIdCodiceCliente"));
  r("txtPaeseCliente", "Paese", 2, Codice(Tabella::Paesi, 2), idFiscale);
  r("txtIdCodiceCliente", "Partita IVA italiana / ID fiscale estero", 2, Base(28), idFiscale);
  r("txtCodFiscCliente", "Codice fiscale", 2, codiceFiscale, SeCompilato(QStringLiteral("txtCodFiscCliente")));
  r("txtDenominazioneCliente", "Denominazione Ditta cliente", 2, Latino(80), SeSpuntato("chkDenominazioneCliente"));
  r("txtNomeCliente", "Nome", 2, Latino(60), SeSpuntato("chkDenominazioneCliente", false))->seVuoto = Utf8(kNomeCliente);
  r("txtCognomeCliente", "Cognome", 2, Latino(60), SeSpuntato("chkDenominazioneCliente", false))->seVuoto =
      Utf8(kNomeCliente);
  r("txtIndirizzoCliente", "Indirizzo sede e numero civico", 2, Latino(60));
  r("txtCapCliente", "CAP", 2, cap);
  r("txtComuneCliente", "Comune", 2, Latino(60));
  r("txtProvCliente", "Sigla prov.", 2, Modello("[A-Z]{2}", "ammesse 2 lettere maiuscole"),
    SeCompilato(QStringLiteral("txtProvCliente")));
  r("txtNazioneCliente", "Nazione", 2, Codice(Tabella::Paesi, 2));
  // General document data.
  r("txtTipoDocumento", "Tipo documento", 0, Codice(Tabella::TipoDocumento, 4));
  r("txtDivisa", "Divisa", 0, Codice(Tabella::Divise, 3));
  r("txtData", "Data emissione", 0, Data(QDate(1970, 1, 1)));
  r("txtNumero", "Numero documento", 0, Base(20));
  r("txtImportoBollo", "Importo bollo virtuale", 6, Importo(), SeCompilato(QStringLiteral("txtImportoBollo")));
  regole.push_back(Totale(QStringLiteral("lblTotFattura"), QStringLiteral("Totale fattura"), Sempre()));
  r("txtCausale", "Causale fattura", 6, Latino(200), SeCompilato(QStringLiteral("txtCausale")));
  r("txtNumeroDDT", "Numero DDT", 6, Base(20), kDdt);
  r("txtDataDDT", "Data DDT", 6, Data(QDate()), kDdt);
}

// The lines the file writes (FatturaXml::LineaScritta).
void Linee(std::vector<Regola> &regole) {
  for (int n = 1; n <= CampiFattura::Linee; ++n) {
    const Quando scritta = [n](const DatiFattura &d) { return FatturaXml::LineaScritta(d, n); };
    const auto r = [&](const char *prefisso, const char *didascalia, Forma forma, Quando quando) {
      const QString campo = CampiFattura::Linea(QString::fromLatin1(prefisso), n);
      regole.push_back({campo, Utf8(didascalia) + QStringLiteral(" (linea %1)").arg(campo.right(2)), 3, n,
                        std::move(forma), std::move(quando)});
    };
    const QString iva = CampiFattura::Linea(QStringLiteral("txtPercIva"), n);
    const Quando senzaIva = [scritta, iva](const DatiFattura &d) { return scritta(d) && !Compilato(d, iva); };
    r("txtDescBene", "Descrizione bene o servizio", Latino(1000), scritta);
    r("txtQuant", "Quant.", Quantita(), scritta);
    r("txtPrezzoUni", "Prezzo unitario", Importo8(), scritta);
    r("txtPercSconto", "% Sc.", Percentuale(),
      Entrambi(scritta, SeCompilato(CampiFattura::Linea(QStringLiteral("txtPercSconto"), n))));
    r("txtImponibile", "Imponibile", Importo8(), scritta);
    r("txtPercIva", "% IVA", Percentuale(), Entrambi(scritta, SeCompilato(iva)));
    // A line with a rate is written without a nature: at rate 0 the exchange system wants one.
    Regola zero{iva, QString(), 3, n, AliquotaNonZero(), Entrambi(scritta, SeCompilato(iva))};
    zero.messaggio = Utf8(kAliquotaZero).arg(CampiFattura::Linea(QString(), n));
    zero.focus = CampiFattura::Linea(QStringLiteral("txtEsenz"), n);
    regole.push_back(zero);
    r("txtEsenz", "Esenz.", Codice(Tabella::NaturaIva, 0), senzaIva);
  }
}

// The summary rows the file writes (FatturaXml::RigheRiepilogo: those with amounts and
// those of a rate or nature whose lines come to zero), then the check that one has an amount.
void Riepilogo(std::vector<Regola> &regole) {
  const auto riga = [&regole](const QString &suffisso, const QString &nome, bool aliquota) {
    const QString imponibile = QStringLiteral("repImponibile") + suffisso;
    const Quando scritta = [suffisso](const DatiFattura &d) {
      return FatturaXml::RigheRiepilogo(d).contains(suffisso);
    };
    const auto campo = [&](const char *prefisso, const char *didascalia, Forma forma, Quando quando) {
      regole.push_back({QString::fromLatin1(prefisso) + suffisso, Utf8(didascalia) + nome, 4, 0, std::move(forma),
                        std::move(quando)});
    };
    // A filled value, then whether its row is written (the cheaper test first).
    const auto seScritto = [&scritta](const QString &campo) { return Entrambi(SeCompilato(campo), scritta); };
    if (aliquota) campo("repIva", "% IVA", Percentuale(), scritta);
    // An empty amount of a written row is written 0.00.
    regole.push_back(Totale(imponibile, QStringLiteral("Imponibile") + nome, seScritto(imponibile)));
    if (aliquota) {
      const QString imposta = QStringLiteral("repImposta") + suffisso;
      regole.push_back(Totale(imposta, QStringLiteral("Imposta") + nome, seScritto(imposta)));
      campo("RepEsigibilita", "Esegibilità IVA", Codice({"D", "I", "S"}, 1),
            seScritto(QStringLiteral("RepEsigibilita") + suffisso));
    }
    campo("RepRife", "Riferimento normativo", Latino(100), seScritto(QStringLiteral("RepRife") + suffisso));
  };
  for (int k = 1; k <= RiepilogoIva::Aliquote; ++k)
    riga(QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')), QStringLiteral(" (aliquota %1)").arg(k), true);
  for (const QString &codice : RiepilogoIva::CodiciNatura()) {
    QString suffisso = codice;
    suffisso.remove(QLatin1Char('.'));
    riga(suffisso.rightJustified(4, QLatin1Char('0')), QStringLiteral(" (%1)").arg(codice), false);
  }
  Regola nessuna = Totale(QStringLiteral("repImponibile01"), QString(), [](const DatiFattura &d) {
    for (const QString &campo : CampiFattura::Testi())
      if (campo.startsWith(QLatin1String("repImponibile")) && Compilato(d, campo)) return false;
    return true;
  });
  nessuna.forma = [](const QString &) { return Esito(QString()); };
  nessuna.messaggio = Utf8(kNessunRiepilogo);
  regole.push_back(nessuna);
}

void Pagamento(std::vector<Regola> &regole) {
  const auto r = [&regole](const char *campo, const char *didascalia, Forma forma, Quando quando) {
    regole.push_back({QString::fromLatin1(campo), Utf8(didascalia), 6, 0, std::move(forma), std::move(quando)});
    return &regole.back();
  };
  r("txtCondizioniPagamento", "Condizioni", Codice(Tabella::CondizioniPagamento, 4), kPagamento);
  r("txtBeneficiario", "Estremi anagrafici del beneficiario del pagamento (se diverso dalla Ditta emittente)",
    Latino(200), Entrambi(kPagamento, SeCompilato(QStringLiteral("txtBeneficiario"))));
  r("txtModalitaPagamento", "Modalità", Codice(Tabella::ModalitaPagamento, 4), kPagamento);
  r("txtImportoPagamento", "Importo", Importo(), kPagamento);
  // The IBAN goes into the file only at exactly 27 characters as the field holds it.
  r("txtIBAN", "IBAN", Modello("[a-zA-Z]{2}[0-9]{2}[a-zA-Z0-9]{11,30}", "ammessi due lettere, due cifre, poi da 11 a 30 lettere o cifre"),
    Entrambi(kPagamento, [](const DatiFattura &d) { return d.testo(QStringLiteral("txtIBAN")).size() == 27; }));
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
  const QString grezzo = dati.testo(regola.campo);
  const QString valore = regola.grezzo ? grezzo : Trim(grezzo);
  QString messaggio = regola.seVuoto;
  if (!valore.isEmpty() || messaggio.isEmpty()) {
    const Esito esito = CaratteriDiControllo(valore) ? Esito(Utf8("contiene caratteri di controllo, non ammessi"))
                                                     : regola.forma(valore);
    if (!esito) return std::nullopt;
    messaggio = regola.messaggio.isEmpty() ? Utf8(kMessaggio).arg(regola.didascalia, *esito) : regola.messaggio;
  }
  return Arresto{messaggio, regola.sezione, regola.linea, regola.focus.isEmpty() ? regola.campo : regola.focus};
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
  if (codFiscTra.size() < 11) return Arresto{Utf8(kCodiceFiscaleTra), 0, 0, QStringLiteral("txtCodFiscTra")};
  if (progressivo.size() < 5) return Arresto{Utf8(kProgressivo), 0, 0, QStringLiteral("txtProgressivo")};
  return std::nullopt;
}

std::optional<Arresto> ConformitaTrasmittente(const DatiFattura &dati) {
  return Prima(dati, [](const Regola &regola) { return CampiFattura::Trasmittente().contains(regola.campo); });
}

std::optional<Arresto> Conformita(const DatiFattura &dati) {
  return Prima(dati, [](const Regola &) { return true; });
}

}  // namespace ConformitaFattura
