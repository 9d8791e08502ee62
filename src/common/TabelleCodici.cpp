/*
 * Holds the fixed code tables of the electronic invoice as UTF-8 rows and serves each one as a
 * QStringList, passing the three place tables on from TabelleLuoghi. Righe builds every list once
 * and hands out references to it. Codice cuts the code off a row. RigaDelCodice scans a table's
 * rows through Codice to find the row of a stored code, and CodiceValido in the header reduces
 * that to a yes or no. Because a row's code is the text before its first " - ", each row must keep
 * that separator right after its code.
 */
#include "common/TabelleCodici.h"

#include "common/TabelleLuoghi.h"
#include "common/Text.h"

namespace TabelleCodici {
namespace {

// The rows exactly as the program has always shown them (stored invoices hold them),
// odd spellings included.
const char *const kTipiDocumento[] = {
    "TD01 - Fattura",
    "TD02 - Acconto/Anticipo su fattura",
    "TD03 - Acconto/Anticipo su parcella",
    "TD04 - Nota di credito",
    "TD05 - Nota di debito",
    "TD06 - Parcella",
    "TD16 - Integrazione fattura reverse charge interno",
    "TD17 - Integrazione/Autofattura per acquisto servizio dall'estero",
    "TD18 - Integrazione per acquisto di beni intracomunitari",
    "TD19 - Integrazione/Autofattura per acquisto di beni ex art. 17 c.2 DPR 633/72",
    "TD20 - Autofattura per regolarizzazione e integrazione delle fatture",
    "TD21 - Autofattura per splafonamento",
    "TD22 - Estrazione beni da Deposito IVA",
    "TD23 - Estrazione beni da Deposito IVA con versamento dell'IVA",
    "TD24 - Fattura differita di cui l'art. 21, comma 4, lett. a)",
    "TD25 - Fattura differita di cui l'art. 21, comma 4, terzo periodo lett. b)",
    "TD26 - Cessione di beni ammortizzabili e per passaggi interni (ex art.36 DPR 663/72)",
    "TD27 - Fattura per autoconsumo o per cessioni gratuite senza rivalsa",
};

// The RF10 and RF15 rows are each two adjacent string literals that join into one entry, so the
// array still holds one entry per code.
const char *const kRegimiFiscali[] = {
    "RF01 - Regime Ordinario",
    "RF02 - Regime Contribuenti minimi (art. 1, c. 96-117, L. 244/07)",
    "RF04 - Regime Agricoltura e attività connesse a pesca (art. 34 e 34-bis, D.P.R. 633/72)",
    "RF05 - Regime Vendita sali e tabacchi (art. 74, c. 1, D.P.R. 633/72)",
    "RF06 - Regime Commercio fiammiferi (art. 74, c. 1, D.P.R. 633/72)",
    "RF07 - Regime Editoria (art. 74, c. 1, D.P.R. 633/72)",
    "RF08 - Regime Gestione servizi telefonia pubblica (art. 74, c. 1, D.P.R. 633/72)",
    "RF09 - Regime Rivendita documenti di trasporto pubblico e di sosta (art. 74, c. 1, D.P.R. 633/72)",
    "RF10 - Regime Intrattenimenti, giochi e altre attività di cui alla tariffa allegata al D.P.R. 640/72 "
    "(art. 74, c. 6, D.P.R. 633/72)",
    "RF11 - Regime Agenzia viaggi e turismo (art. 74-ter, D.P.R. 633/72)",
    "RF12 - Regime Agriturismo (art. 5, c. 2, L. 413/91)",
    "RF13 - Regime Vendite a domicilio (art. 25-bis, c. 6, D.P.R. 600/73)",
    "RF14 - Regime Rivendita beni usati, oggetti d'arte, d'antiquariato o da collezione (art. 36, D.L. 41/95)",
    "RF15 - Regime Agenzie di vendite all'asta di oggetti d'arte, antiquariato o da collezione "
    "(art. 40-bis, D.L. 41/95)",
    "RF16 - IVA per cassa P.A. (art. 6, c. 5, D.P.R. 633/1972)",
    "RF17 - IVA per cassa (art. 32-bis, D.L. 83/2012)",
    "RF18 - Altro",
    "RF19 - Regime forfettario",
};

const char *const kStatiLiquidazione[] = {
    "LS - La società è in stato di liquidazione",
    "LN - La società NON è in stato di liquidazione",
};

const char *const kCondizioniPagamento[] = {
    "TP01 - Pagamento a rate",
    "TP02 - Pagamento completo",
    "TP03 - Anticipo",
};

const char *const kModalitaPagamento[] = {
    "MP01 - Contanti",
    "MP02 - Assegno",
    "MP03 - Assegno circolare",
    "MP04 - Contanti presso Tesoreria",
    "MP05 - Bonifico",
    "MP06 - Vaglia cambiario",
    "MP07 - Bollettino bancario",
    "MP08 - Carta di pagamento",
    "MP09 - RID",
    "MP10 - RID utenze",
    "MP11 - RID veloce",
    "MP12 - RIBA",
    "MP13 - MAV",
    "MP14 - Quietanza erario",
    "MP15 - Giroconto su conti di contabilità speciale",
    "MP16 - Domiciliazione bancaria",
    "MP17 - Domiciliazione postale",
    "MP18 - Bollettino di c/c postale",
    "MP19 - SEPA Direct Debit",
    "MP20 - SEPA Direct Debit CORE",
    "MP21 - SEPA Direct Debit B2B",
    "MP22 - Trattenuta su somme già riscosse",
    "MP23 - PagoPA",
};

// These are two-letter codes; Codice cuts them at " - " exactly as it cuts the four-character
// ones.
const char *const kSocioUnico[] = {
    "SU - Socio unico",
    "SM - Più soci",
};

// Every code takes four characters; the N3 and N6 cases follow an en dash, N2.2's a hyphen.
const char *const kNatureIva[] = {
    "N1   - Escluse ex art. 15",
    "N2.1 - Non soggette ad IVA ai sensi degli artt. da 7 a 7-septies del DPR 633/72",
    "N2.2 - Non soggette - Altri casi",
    "N3.1 - Non imponibili – Esportazioni",
    "N3.2 - Non imponibili – Cessioni intracomunitarie",
    "N3.3 - Non imponibili – Cessioni verso San Marino",
    "N3.4 - Non imponibili – Operazioni assimilate alle cessioni all'esportazione",
    "N3.5 - Non imponibili – A seguito di dichiarazioni d'intento",
    "N3.6 - Non imponibili – Altre operazioni che non concorrono alla formazione del plafond",
    "N4   - Esenti",
    "N5   - Regime del margine / IVA non esposta in fattura",
    "N6.1 - Inversione contabile – Cessione di rottami e altri materiali di recupero",
    "N6.2 - Inversione contabile – Cessione di oro e argento puro",
    "N6.3 - Inversione contabile – Subappalto nel settore edile",
    "N6.4 - Inversione contabile – Cessione di fabbricati",
    "N6.5 - Inversione contabile – Cessione di telefoni cellulari",
    "N6.6 - Inversione contabile – Cessione di prodotti elettronici",
    "N6.7 - Inversione contabile – Prestazioni comparto edile e settori connessi",
    "N6.8 - Inversione contabile – Operazioni settore energetico",
    "N6.9 - Inversione contabile – Altri casi",
    "N7   - IVA assolta in altro stato UE (vendite a distanza)",
};

// N is deduced from the array reference, so a row added to a table needs no count kept elsewhere;
// the rows are read as UTF-8 into the list in array order.
template <std::size_t N>
QStringList Righe(const char *const (&rows)[N]) {
  QStringList out;
  for (const char *row : rows) out << QString::fromUtf8(row);
  return out;
}

}  // namespace

const QStringList &Righe(Tabella tabella) {
  // These are function-local statics: all seven lists are built together on the first call for any
  // table, and C++ runs that initialisation once even with concurrent callers. Every later call
  // returns a reference to the same list, which lives until the program ends.
  static const QStringList tipi = Righe(kTipiDocumento), regimi = Righe(kRegimiFiscali),
                           stati = Righe(kStatiLiquidazione), condizioni = Righe(kCondizioniPagamento),
                           modalita = Righe(kModalitaPagamento), soci = Righe(kSocioUnico),
                           nature = Righe(kNatureIva);
  switch (tabella) {
    case Tabella::TipoDocumento: return tipi;
    case Tabella::RegimeFiscale: return regimi;
    case Tabella::StatoLiquidazione: return stati;
    case Tabella::CondizioniPagamento: return condizioni;
    case Tabella::ModalitaPagamento: return modalita;
    case Tabella::SocioUnico: return soci;
    case Tabella::NaturaIva: return nature;
    // The place tables come as references from TabelleLuoghi and are handed on as they are.
    case Tabella::Province: return TabelleLuoghi::Province();
    case Tabella::Divise: return TabelleLuoghi::Divise();
    case Tabella::Paesi: return TabelleLuoghi::Paesi();
  }
  // Each enumerator returns inside the switch, so control gets here only for a value outside the
  // enum.
  Q_UNREACHABLE();
}

QString Codice(const QString &riga) {
  // Only the first " - " counts: "N2.2 - Non soggette - Altri casi" gives "N2.2", and "N1   -
  // Escluse ex art. 15" gives "N1   ", trimmed to "N1". A row with no separator yields its whole
  // text, trimmed.
  const qsizetype separatore = riga.indexOf(QStringLiteral(" - "));
  return Trim(separatore < 0 ? riga : riga.left(separatore));
}

QString RigaDelCodice(Tabella tabella, const QString &codice) {
  // An empty code returns at once, without scanning the table.
  if (codice.isEmpty()) return QString();
  // This is a linear scan that returns the first match. The code itself is not trimmed, so " TD01"
  // finds no row.
  for (const QString &riga : Righe(tabella))
    if (Codice(riga) == codice) return riga;
  return QString();
}

}  // namespace TabelleCodici
