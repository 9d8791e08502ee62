/*
 * Writes the whole e-invoice as one XML string. Scrivi writes the fixed prolog and root, then
 * calls one function per section in file order, each appending through a Documento that reads
 * values from the DatiFattura. Amounts go through PuntoDecimale, dates through DataIso, and every
 * element value through Escape. LineaScritta decides which invoice lines exist, and RigheRiepilogo
 * uses the same test to pick the summary rows those lines need. The result is the UTF-8 bytes plus
 * the count of lines written.
 */
#include "einvoice/FatturaXml.h"

#include <QSet>

#include "common/Prezzi.h"
#include "common/Text.h"
#include "einvoice/RiepilogoIva.h"

namespace FatturaXml {

namespace {
using F = FatturaCampi;
using namespace VociFattura;
}  // namespace

// Trims, turns a comma into a dot and pads to at least two decimals: "12,5" gives "12.50", "3"
// gives "3.00", "1.234" stays as it is; an empty value stays empty.
QString PuntoDecimale(const QString &testo) {
  QString valore = Trim(testo);
  if (valore.isEmpty()) return valore;
  valore.replace(QLatin1Char(','), QLatin1Char('.'));
  const qsizetype punto = valore.indexOf(QLatin1Char('.'));
  if (punto < 0) return valore + QStringLiteral(".00");
  const qsizetype decimali = valore.size() - punto - 1;
  return decimali < 2 ? valore + QString(2 - decimali, QLatin1Char('0')) : valore;
}

// Cuts the trimmed date at fixed positions and joins the pieces year first with dashes, so the
// date must be typed in the layout those positions expect.
QString DataIso(const QString &testo) {
  const QString data = Trim(testo);
  return Sottostringa(data, 7, 4) + QLatin1Char('-') + Sottostringa(data, 4, 2) + QLatin1Char('-') +
         Sottostringa(data, 1, 2);
}

// Only &, < and > are replaced, because every value is written as element content and never inside
// an attribute.
QString Escape(const QString &testo) {
  QString escaped;
  escaped.reserve(testo.size());
  for (const QChar c : testo) {
    if (c == QLatin1Char('&')) escaped += QStringLiteral("&amp;");
    else if (c == QLatin1Char('<')) escaped += QStringLiteral("&lt;");
    else if (c == QLatin1Char('>')) escaped += QStringLiteral("&gt;");
    else escaped += c;
  }
  return escaped;
}

// Used only on the two denominations: every & becomes the letter e, so "A&B" is written "AeB".
QString RegolaEcommerciale(const QString &testo) {
  QString valore = testo;
  return valore.replace(QLatin1Char('&'), QLatin1Char('e'));
}

bool LineaScritta(const DatiFattura &dati, int n) {
  return n == 1 || !Trim(dati.linea(F::PrezzoUni, n)).isEmpty();
}

RigheScritte RigheRiepilogo(const DatiFattura &dati) {
  // The rates and the natures of the written lines.
  QStringList aliquote;
  QSet<QString> nature;
  for (int n = 1; n <= RiepilogoIva::Linee; ++n) {
    if (!LineaScritta(dati, n)) continue;
    const QString aliquota = Trim(dati.linea(F::PercIva, n));
    // A written line with a rate counts toward the rate rows; one without a rate counts toward the
    // nature named by its trimmed exemption code.
    if (!aliquota.isEmpty())
      aliquote << aliquota;
    else
      nature.insert(Trim(dati.linea(F::Esenz, n)));
  }
  const CelleRiepilogo &celle = dati.riepilogo;
  RigheScritte righe;
  for (std::size_t r = 0; r < RiepilogoIva::Aliquote; ++r) {
    // The first row of a rate takes every line of that rate, however the line writes it.
    const qsizetype prima = aliquote.size();
    // Each row removes every pending line whose rate matches its own. A later row with the same
    // rate therefore finds none left. With three pending lines of which two match, the size drops
    // from 3 to 1, so the row is written even when its taxable cell is empty.
    aliquote.removeIf([&](const QString &aliquota) { return StessaAliquota(aliquota, celle.iva[r]); });
    righe.aliquote[r] = !Trim(celle.imponibile[r]).isEmpty() || aliquote.size() < prima;
  }
  for (std::size_t k = 0; k < RiepilogoIva::Nature; ++k)
    righe.nature[k] = !Trim(celle.natura[k]).isEmpty() || nature.contains(RiepilogoIva::CodiciNatura()[qsizetype(k)]);
  return righe;
}

namespace {

// The document as it grows: containers opened and closed by hand, elements with a value.
// An empty value gives the start tag followed by the end tag, never "<x/>".
class Documento {
public:
  // Keeps only a reference, so the invoice must outlive the document.
  explicit Documento(const DatiFattura &dati) : dati_(dati) {}

  void apri(const char *tag) { testo_ += QLatin1Char('<') + QLatin1String(tag) + QLatin1Char('>'); }
  void chiudi(const char *tag) { testo_ += QStringLiteral("</") + QLatin1String(tag) + QLatin1Char('>'); }
  // An empty value still gives the start tag followed by the end tag.
  void elemento(const char *tag, const QString &valore) {
    apri(tag);
    testo_ += Escape(valore);
    chiudi(tag);
  }
  void letterale(const QString &testo) { testo_ += testo; }

  // A value as shown, and trimmed.
  QString grezzo(int voce) const { return dati_.testo(voce); }
  // Most elements take this trimmed form; grezzo is kept for the IBAN length test, which counts
  // blanks.
  QString t(int voce) const { return Trim(grezzo(voce)); }
  bool pieno(int voce) const { return !t(voce).isEmpty(); }
  bool spuntato(F::Campo casella) const { return dati_.spuntato(casella); }
  // The code at the start of a code-table row ("TD01 - Fattura", 4 -> "TD01").
  QString codice(int voce, int n) const { return PrimiCaratteri(t(voce), n); }
  // PuntoDecimale trims on its own, so the untrimmed text is passed.
  QString numero(int voce) const { return PuntoDecimale(dati_.testo(voce)); }

  QString testo() const { return testo_; }

private:
  const DatiFattura &dati_;
  QString testo_;
};

// The transmitter's country is always IT; its code and progressive are trimmed here, after
// ConformitaTrasmittente has passed them.
void DatiTrasmissione(Documento &d) {
  d.apri("DatiTrasmissione");
  d.apri("IdTrasmittente");
  d.elemento("IdPaese", "IT");
  d.elemento("IdCodice", d.t(CodFiscTra));
  d.chiudi("IdTrasmittente");
  d.elemento("ProgressivoInvio", d.t(Progressivo));
  d.elemento("FormatoTrasmissione", "FPR12");
  // The recipient-code box chooses between the typed code and the fixed "0000000", which may be
  // followed by a PEC address when one is filled.
  if (d.spuntato(F::FlagCodiceDest)) {
    d.elemento("CodiceDestinatario", d.t(F::CodiceDest));
  } else {
    // Without a recipient code the exchange system delivers to the PEC address when there
    // is one, and otherwise leaves the invoice in the customer's reserved area.
    d.elemento("CodiceDestinatario", "0000000");
    if (d.pieno(F::PecDest)) d.elemento("PECDestinatario", d.t(F::PecDest));
  }
  d.chiudi("DatiTrasmissione");
}

void CedentePrestatore(Documento &d) {
  d.apri("CedentePrestatore");
  d.apri("DatiAnagrafici");
  d.apri("IdFiscaleIVA");
  d.elemento("IdPaese", "IT");
  d.elemento("IdCodice", d.t(F::IdCodiceDitta));
  d.chiudi("IdFiscaleIVA");
  d.elemento("CodiceFiscale", d.t(F::CodFiscDitta));
  d.apri("Anagrafica");
  // A checked box writes the denomination; otherwise the name and surname are both written, even
  // when empty.
  if (d.spuntato(F::FlagDenominazioneDitta)) {
    d.elemento("Denominazione", RegolaEcommerciale(d.t(F::DenominazioneDitta)));
  } else {
    d.elemento("Nome", d.t(F::NomeDitta));
    d.elemento("Cognome", d.t(F::CognomeDitta));
  }
  d.chiudi("Anagrafica");
  d.elemento("RegimeFiscale", d.codice(F::RegimeFiscaleDitta, 4));
  d.chiudi("DatiAnagrafici");
  d.apri("Sede");
  d.elemento("Indirizzo", d.t(F::IndirizzoDitta));
  d.elemento("CAP", d.t(F::CapDitta));
  d.elemento("Comune", d.t(F::ComuneDitta));
  d.elemento("Provincia", d.codice(F::ProvDitta, 2));
  d.elemento("Nazione", "IT");
  d.chiudi("Sede");
  // The whole REA block depends on the office alone; inside it, StatoLiquidazione is always
  // written, while capital and sole shareholder appear only when filled.
  if (d.pieno(F::UfficioDitta)) {
    d.apri("IscrizioneREA");
    d.elemento("Ufficio", d.codice(F::UfficioDitta, 2));
    d.elemento("NumeroREA", d.t(F::NumeroREADitta));
    if (d.pieno(F::CapitaleSociale)) d.elemento("CapitaleSociale", d.numero(F::CapitaleSociale));
    if (d.pieno(F::SocioUnico)) d.elemento("SocioUnico", d.codice(F::SocioUnico, 2));
    d.elemento("StatoLiquidazione", d.codice(F::StatoLiquidazioneDitta, 2));
    d.chiudi("IscrizioneREA");
  }
  // Contatti is opened only when at least one of the two contacts is filled, so it is never
  // written empty.
  if (d.pieno(F::TelefonoDitta) || d.pieno(F::EmailDitta)) {
    d.apri("Contatti");
    if (d.pieno(F::TelefonoDitta)) d.elemento("Telefono", d.t(F::TelefonoDitta));
    if (d.pieno(F::EmailDitta)) d.elemento("Email", d.t(F::EmailDitta));
    d.chiudi("Contatti");
  }
  d.chiudi("CedentePrestatore");
}

void CessionarioCommittente(Documento &d) {
  d.apri("CessionarioCommittente");
  d.apri("DatiAnagrafici");
  // The customer's VAT id is optional; its country comes from the first two characters of the
  // country row.
  if (d.pieno(F::IdCodiceCliente)) {
    d.apri("IdFiscaleIVA");
    d.elemento("IdPaese", d.codice(F::PaeseCliente, 2));
    d.elemento("IdCodice", d.t(F::IdCodiceCliente));
    d.chiudi("IdFiscaleIVA");
  }
  if (d.pieno(F::CodFiscCliente)) d.elemento("CodiceFiscale", d.t(F::CodFiscCliente));
  d.apri("Anagrafica");
  if (d.spuntato(F::FlagDenominazioneCliente)) {
    d.elemento("Denominazione", RegolaEcommerciale(d.t(F::DenominazioneCliente)));
  } else {
    d.elemento("Nome", d.t(F::NomeCliente));
    d.elemento("Cognome", d.t(F::CognomeCliente));
  }
  d.chiudi("Anagrafica");
  d.chiudi("DatiAnagrafici");
  d.apri("Sede");
  d.elemento("Indirizzo", d.t(F::IndirizzoCliente));
  d.elemento("CAP", d.t(F::CapCliente));
  d.elemento("Comune", d.t(F::ComuneCliente));
  // Provincia is written trimmed as typed and only when filled; Nazione is always written, taking
  // two characters.
  if (d.pieno(F::ProvCliente)) d.elemento("Provincia", d.t(F::ProvCliente));
  d.elemento("Nazione", d.codice(F::NazioneCliente, 2));
  d.chiudi("Sede");
  d.chiudi("CessionarioCommittente");
}

void DatiGenerali(Documento &d) {
  d.apri("DatiGenerali");
  d.apri("DatiGeneraliDocumento");
  d.elemento("TipoDocumento", d.codice(F::TipoDocumento, 4));
  d.elemento("Divisa", d.codice(F::Divisa, 3));
  d.elemento("Data", DataIso(d.t(F::Data)));
  d.elemento("Numero", d.t(F::Numero));
  // A filled stamp amount alone writes the stamp block, always marked as virtual.
  if (d.pieno(F::ImportoBollo)) {
    d.apri("DatiBollo");
    d.elemento("BolloVirtuale", "SI");
    d.elemento("ImportoBollo", d.numero(F::ImportoBollo));
    d.chiudi("DatiBollo");
  }
  d.elemento("ImportoTotaleDocumento", d.numero(F::TotFattura));
  if (d.pieno(F::Causale)) d.elemento("Causale", d.t(F::Causale));
  d.chiudi("DatiGeneraliDocumento");
  // Transport-document data is written only when both its number and its date are filled.
  if (d.pieno(F::NumeroDDT) && d.pieno(F::DataDDT)) {
    d.apri("DatiDDT");
    d.elemento("NumeroDDT", d.t(F::NumeroDDT));
    d.elemento("DataDDT", DataIso(d.t(F::DataDDT)));
    d.chiudi("DatiDDT");
  }
  d.chiudi("DatiGenerali");
}

// The written lines, numbered without gaps.
int DettaglioLinee(Documento &d, const DatiFattura &dati) {
  int numero = 0;
  for (int n = 1; n <= RiepilogoIva::Linee; ++n) {
    const auto campo = [n](F::Colonna colonna) { return F::CampoLinea(colonna, n); };
    if (!LineaScritta(dati, n)) continue;
    d.apri("DettaglioLinee");
    d.elemento("NumeroLinea", QString::number(++numero));
    d.elemento("Descrizione", d.t(campo(F::DescBene)));
    d.elemento("Quantita", d.numero(campo(F::Quant)));
    d.elemento("PrezzoUnitario", d.numero(campo(F::PrezzoUni)));
    if (d.pieno(campo(F::PercSconto))) {
      d.apri("ScontoMaggiorazione");
      d.elemento("Tipo", "SC");
      d.elemento("Percentuale", d.numero(campo(F::PercSconto)));
      d.chiudi("ScontoMaggiorazione");
    }
    d.elemento("PrezzoTotale", d.numero(campo(F::Imponibile)));
    // A line without a rate is written at 0.00 with its exemption code as the nature.
    if (d.pieno(campo(F::PercIva))) {
      d.elemento("AliquotaIVA", d.numero(campo(F::PercIva)));
    } else {
      d.elemento("AliquotaIVA", "0.00");
      d.elemento("Natura", d.t(campo(F::Esenz)));
    }
    d.chiudi("DettaglioLinee");
  }
  return numero;
}

// One summary row. The summary shows an amount that rounds to zero as an empty cell; the
// file needs 0.00 there.
void Riepilogo(Documento &d, const QString &aliquota, const QString &natura, const QString &imponibile,
               const QString &imposta, const QString &esigibilita, const QString &riferimento) {
  // Applied after PuntoDecimale, which keeps a blank cell empty, so a blank amount becomes 0.00
  // here.
  const auto importo = [](const QString &valore) { return valore.isEmpty() ? QStringLiteral("0.00") : valore; };
  d.apri("DatiRiepilogo");
  d.elemento("AliquotaIVA", aliquota);
  if (!natura.isEmpty()) d.elemento("Natura", natura);
  d.elemento("ImponibileImporto", importo(imponibile));
  d.elemento("Imposta", importo(imposta));
  if (!esigibilita.isEmpty()) d.elemento("EsigibilitaIVA", esigibilita);
  if (!riferimento.isEmpty()) d.elemento("RiferimentoNormativo", riferimento);
  d.chiudi("DatiRiepilogo");
}

// The rows of RigheRiepilogo, the three rate rows and then the 21 nature rows.
void DatiRiepilogo(Documento &d, const RigheScritte &righe) {
  // Rate rows write the row's rate, no nature, the first character of the due-date choice as
  // EsigibilitaIVA, and the row's legal reference when filled.
  for (int r = 0; r < RiepilogoIva::Aliquote; ++r) {
    if (!righe.aliquote[std::size_t(r)]) continue;
    Riepilogo(d, d.numero(RepIva01 + r), QString(), d.numero(RepImponibile01 + r), d.numero(RepImposta01 + r),
              d.codice(F::RepEsigibilita01 + r, 1), d.t(F::RepRife01 + r));
  }
  // Nature rows are always written at rate 0.00 with the nature code and no tax amount, which
  // importo turns into 0.00.
  for (int k = 0; k < RiepilogoIva::Nature; ++k) {
    if (!righe.nature[std::size_t(k)]) continue;
    Riepilogo(d, QStringLiteral("0.00"), RiepilogoIva::CodiciNatura()[k], d.numero(RepNatura01 + k), QString(),
              QString(), d.t(F::RepRife00N1 + k));
  }
}

void DatiPagamento(Documento &d) {
  // Payment data is written only when conditions, method and amount are all filled; otherwise the
  // file has no payment section.
  if (!d.pieno(F::CondizioniPagamento) || !d.pieno(F::ModalitaPagamento) || !d.pieno(F::ImportoPagamento))
    return;
  d.apri("DatiPagamento");
  d.elemento("CondizioniPagamento", d.codice(F::CondizioniPagamento, 4));
  d.apri("DettaglioPagamento");
  if (d.pieno(F::Beneficiario)) d.elemento("Beneficiario", d.t(F::Beneficiario));
  d.elemento("ModalitaPagamento", d.codice(F::ModalitaPagamento, 4));
  d.elemento("ImportoPagamento", d.numero(F::ImportoPagamento));
  // The IBAN is written trimmed, but only when the untrimmed field holds exactly 27 characters,
  // blanks included.
  if (d.grezzo(F::IBAN).size() == 27) d.elemento("IBAN", d.t(F::IBAN));
  d.chiudi("DettaglioPagamento");
  d.chiudi("DatiPagamento");
}

}  // namespace

// Sections are written strictly in file order: the header parts, then the general data, the lines,
// the summary rows and the payment data.
File Scrivi(const DatiFattura &dati) {
  Documento d(dati);
  d.letterale(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                             "<p:FatturaElettronica xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" "
                             "xmlns:p=\"http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fatture/v1.2\" "
                             "versione=\"FPR12\">"));
  d.apri("FatturaElettronicaHeader");
  DatiTrasmissione(d);
  CedentePrestatore(d);
  CessionarioCommittente(d);
  d.chiudi("FatturaElettronicaHeader");
  d.apri("FatturaElettronicaBody");
  DatiGenerali(d);
  d.apri("DatiBeniServizi");
  // The lines are written before the summary, and their count is what is returned to the caller.
  const int linee = DettaglioLinee(d, dati);
  DatiRiepilogo(d, RigheRiepilogo(dati));
  d.chiudi("DatiBeniServizi");
  DatiPagamento(d);
  d.letterale(QStringLiteral("</FatturaElettronicaBody></p:FatturaElettronica>"));
  // The bytes are UTF-8, matching the encoding declared in the prolog.
  return {d.testo().toUtf8(), linee};
}

}  // namespace FatturaXml
