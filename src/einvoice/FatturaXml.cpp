#include "einvoice/FatturaXml.h"

#include <QSet>

#include "common/Text.h"
#include "einvoice/RiepilogoIva.h"

namespace FatturaXml {

QString PuntoDecimale(const QString &testo) {
  QString valore = Trim(testo);
  if (valore.isEmpty()) return valore;
  valore.replace(QLatin1Char(','), QLatin1Char('.'));
  const qsizetype punto = valore.indexOf(QLatin1Char('.'));
  if (punto < 0) return valore + QStringLiteral(".00");
  const qsizetype decimali = valore.size() - punto - 1;
  return decimali < 2 ? valore + QString(2 - decimali, QLatin1Char('0')) : valore;
}

QString DataIso(const QString &testo) {
  const QString data = Trim(testo);
  return Sottostringa(data, 7, 4) + QLatin1Char('-') + Sottostringa(data, 4, 2) + QLatin1Char('-') +
         Sottostringa(data, 1, 2);
}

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

QString RegolaEcommerciale(const QString &testo) {
  QString valore = testo;
  return valore.replace(QLatin1Char('&'), QLatin1Char('e'));
}

bool LineaScritta(const DatiFattura &dati, int n) {
  return n == 1 || !Trim(dati.testo(CampiFattura::Linea(QStringLiteral("txtPrezzoUni"), n))).isEmpty();
}

QStringList RigheRiepilogo(const DatiFattura &dati) {
  const auto t = [&dati](const QString &campo) { return Trim(dati.testo(campo)); };
  // The rates (as the file writes them) and the natures of the written lines.
  QSet<QString> aliquote, nature;
  for (int n = 1; n <= CampiFattura::Linee; ++n) {
    if (!LineaScritta(dati, n)) continue;
    const QString aliquota = t(CampiFattura::Linea(QStringLiteral("txtPercIva"), n));
    if (!aliquota.isEmpty())
      aliquote.insert(PuntoDecimale(aliquota));
    else
      nature.insert(t(CampiFattura::Linea(QStringLiteral("txtEsenz"), n)));
  }
  QStringList righe;
  for (int r = 1; r <= RiepilogoIva::Aliquote; ++r) {
    const QString suffisso = CampiFattura::Linea(QString(), r);
    const QString aliquota = PuntoDecimale(t(QStringLiteral("repIva") + suffisso));
    if (t(QStringLiteral("repImponibile") + suffisso).isEmpty() && !aliquote.contains(aliquota)) continue;
    aliquote.remove(aliquota);
    righe << suffisso;
  }
  for (qsizetype k = 0; k < RiepilogoIva::CodiciNatura().size(); ++k) {
    const QString &suffisso = CampiFattura::SuffissiNature()[k];
    if (!t(QStringLiteral("repImponibile") + suffisso).isEmpty() || nature.contains(RiepilogoIva::CodiciNatura()[k]))
      righe << suffisso;
  }
  return righe;
}

namespace {

// The document as it grows: containers opened and closed by hand, elements with a value.
// An empty value gives the start tag followed by the end tag, never "<x/>".
class Documento {
public:
  explicit Documento(const DatiFattura &dati) : dati_(dati) {}

  void apri(const char *tag) { testo_ += QLatin1Char('<') + QLatin1String(tag) + QLatin1Char('>'); }
  void chiudi(const char *tag) { testo_ += QStringLiteral("</") + QLatin1String(tag) + QLatin1Char('>'); }
  void elemento(const char *tag, const QString &valore) {
    apri(tag);
    testo_ += Escape(valore);
    chiudi(tag);
  }
  void letterale(const QString &testo) { testo_ += testo; }

  // The text of a control as shown, and trimmed.
  QString grezzo(const QString &campo) const { return dati_.testo(campo); }
  QString t(const QString &campo) const { return Trim(grezzo(campo)); }
  bool pieno(const QString &campo) const { return !t(campo).isEmpty(); }
  bool spuntato(const char *casella) const { return dati_.spuntato(QLatin1String(casella)); }
  // The code at the start of a code-table row ("TD01 - Fattura", 4 -> "TD01").
  QString codice(const QString &campo, int n) const { return PrimiCaratteri(t(campo), n); }
  QString numero(const QString &campo) const { return PuntoDecimale(dati_.testo(campo)); }

  QString testo() const { return testo_; }

private:
  const DatiFattura &dati_;
  QString testo_;
};

void DatiTrasmissione(Documento &d) {
  d.apri("DatiTrasmissione");
  d.apri("IdTrasmittente");
  d.elemento("IdPaese", "IT");
  d.elemento("IdCodice", d.t("txtCodFiscTra"));
  d.chiudi("IdTrasmittente");
  d.elemento("ProgressivoInvio", d.t("txtProgressivo"));
  d.elemento("FormatoTrasmissione", "FPR12");
  if (d.spuntato("chkCodiceDest")) {
    d.elemento("CodiceDestinatario", d.t("txtCodiceDest"));
  } else {
    // Without a recipient code the exchange system delivers to the PEC address when there
    // is one, and otherwise leaves the invoice in the customer's reserved area.
    d.elemento("CodiceDestinatario", "0000000");
    if (d.pieno("txtPecDest")) d.elemento("PECDestinatario", d.t("txtPecDest"));
  }
  d.chiudi("DatiTrasmissione");
}

void CedentePrestatore(Documento &d) {
  d.apri("CedentePrestatore");
  d.apri("DatiAnagrafici");
  d.apri("IdFiscaleIVA");
  d.elemento("IdPaese", "IT");
  d.elemento("IdCodice", d.t("txtIdCodiceDitta"));
  d.chiudi("IdFiscaleIVA");
  d.elemento("CodiceFiscale", d.t("txtCodFiscDitta"));
  d.apri("Anagrafica");
  if (d.spuntato("optDenominazioneDitta")) {
    d.elemento("Denominazione", RegolaEcommerciale(d.t("txtDenominazioneDitta")));
  } else {
    d.elemento("Nome", d.t("txtNomeDitta"));
    d.elemento("Cognome", d.t("txtCognomeDitta"));
  }
  d.chiudi("Anagrafica");
  d.elemento("RegimeFiscale", d.codice("txtRegimeFiscaleDitta", 4));
  d.chiudi("DatiAnagrafici");
  d.apri("Sede");
  d.elemento("Indirizzo", d.t("txtIndirizzoDitta"));
  d.elemento("CAP", d.t("txtCapDitta"));
  d.elemento("Comune", d.t("txtComuneDitta"));
  d.elemento("Provincia", d.codice("txtProvDitta", 2));
  d.elemento("Nazione", "IT");
  d.chiudi("Sede");
  if (d.pieno("txtUfficioDitta")) {
    d.apri("IscrizioneREA");
    d.elemento("Ufficio", d.codice("txtUfficioDitta", 2));
    d.elemento("NumeroREA", d.t("txtNumeroREADitta"));
    if (d.pieno("txtCapitaleSociale")) d.elemento("CapitaleSociale", d.numero("txtCapitaleSociale"));
    if (d.pieno("txtSocioUnico")) d.elemento("SocioUnico", d.codice("txtSocioUnico", 2));
    d.elemento("StatoLiquidazione", d.codice("txtStatoLiquidazioneDitta", 2));
    d.chiudi("IscrizioneREA");
  }
  if (d.pieno("txtTelefonoDitta") || d.pieno("txtEmailDitta")) {
    d.apri("Contatti");
    if (d.pieno("txtTelefonoDitta")) d.elemento("Telefono", d.t("txtTelefonoDitta"));
    if (d.pieno("txtEmailDitta")) d.elemento("Email", d.t("txtEmailDitta"));
    d.chiudi("Contatti");
  }
  d.chiudi("CedentePrestatore");
}

void CessionarioCommittente(Documento &d) {
  d.apri("CessionarioCommittente");
  d.apri("DatiAnagrafici");
  if (d.pieno("txtIdCodiceCliente")) {
    d.apri("IdFiscaleIVA");
    d.elemento("IdPaese", d.codice("txtPaeseCliente", 2));
    d.elemento("IdCodice", d.t("txtIdCodiceCliente"));
    d.chiudi("IdFiscaleIVA");
  }
  if (d.pieno("txtCodFiscCliente")) d.elemento("CodiceFiscale", d.t("txtCodFiscCliente"));
  d.apri("Anagrafica");
  if (d.spuntato("chkDenominazioneCliente")) {
    d.elemento("Denominazione", RegolaEcommerciale(d.t("txtDenominazioneCliente")));
  } else {
    d.elemento("Nome", d.t("txtNomeCliente"));
    d.elemento("Cognome", d.t("txtCognomeCliente"));
  }
  d.chiudi("Anagrafica");
  d.chiudi("DatiAnagrafici");
  d.apri("Sede");
  d.elemento("Indirizzo", d.t("txtIndirizzoCliente"));
  d.elemento("CAP", d.t("txtCapCliente"));
  d.elemento("Comune", d.t("txtComuneCliente"));
  if (d.pieno("txtProvCliente")) d.elemento("Provincia", d.t("txtProvCliente"));
  d.elemento("Nazione", d.codice("txtNazioneCliente", 2));
  d.chiudi("Sede");
  d.chiudi("CessionarioCommittente");
}

void DatiGenerali(Documento &d) {
  d.apri("DatiGenerali");
  d.apri("DatiGeneraliDocumento");
  d.elemento("TipoDocumento", d.codice("txtTipoDocumento", 4));
  d.elemento("Divisa", d.codice("txtDivisa", 3));
  d.elemento("Data", DataIso(d.t("txtData")));
  d.elemento("Numero", d.t("txtNumero"));
  if (d.pieno("txtImportoBollo")) {
    d.apri("DatiBollo");
    d.elemento("BolloVirtuale", "SI");
    d.elemento("ImportoBollo", d.numero("txtImportoBollo"));
    d.chiudi("DatiBollo");
  }
  d.elemento("ImportoTotaleDocumento", d.numero("lblTotFattura"));
  if (d.pieno("txtCausale")) d.elemento("Causale", d.t("txtCausale"));
  d.chiudi("DatiGeneraliDocumento");
  if (d.pieno("txtNumeroDDT") && d.pieno("txtDataDDT")) {
    d.apri("DatiDDT");
    d.elemento("NumeroDDT", d.t("txtNumeroDDT"));
    d.elemento("DataDDT", DataIso(d.t("txtDataDDT")));
    d.chiudi("DatiDDT");
  }
  d.chiudi("DatiGenerali");
}

// The written lines, numbered without gaps.
int DettaglioLinee(Documento &d, const DatiFattura &dati) {
  int numero = 0;
  for (int n = 1; n <= CampiFattura::Linee; ++n) {
    const auto campo = [n](const char *prefisso) { return CampiFattura::Linea(QLatin1String(prefisso), n); };
    if (!LineaScritta(dati, n)) continue;
    d.apri("DettaglioLinee");
    d.elemento("NumeroLinea", QString::number(++numero));
    d.elemento("Descrizione", d.t(campo("txtDescBene")));
    d.elemento("Quantita", d.numero(campo("txtQuant")));
    d.elemento("PrezzoUnitario", d.numero(campo("txtPrezzoUni")));
    if (d.pieno(campo("txtPercSconto"))) {
      d.apri("ScontoMaggiorazione");
      d.elemento("Tipo", "SC");
      d.elemento("Percentuale", d.numero(campo("txtPercSconto")));
      d.chiudi("ScontoMaggiorazione");
    }
    d.elemento("PrezzoTotale", d.numero(campo("txtImponibile")));
    if (d.pieno(campo("txtPercIva"))) {
      d.elemento("AliquotaIVA", d.numero(campo("txtPercIva")));
    } else {
      d.elemento("AliquotaIVA", "0.00");
      d.elemento("Natura", d.t(campo("txtEsenz")));
    }
    d.chiudi("DettaglioLinee");
  }
  return numero;
}

// One summary row. The summary shows an amount that rounds to zero as an empty cell; the
// file needs 0.00 there.
void Riepilogo(Documento &d, const QString &aliquota, const QString &natura, const QString &imponibile,
               const QString &imposta, const QString &esigibilita, const QString &riferimento) {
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
void DatiRiepilogo(Documento &d, const QStringList &righe) {
  for (int r = 1; r <= RiepilogoIva::Aliquote; ++r) {
    const auto campo = [r](const char *prefisso) { return CampiFattura::Linea(QLatin1String(prefisso), r); };
    if (!righe.contains(CampiFattura::Linea(QString(), r))) continue;
    Riepilogo(d, d.numero(campo("repIva")), QString(), d.numero(campo("repImponibile")), d.numero(campo("repImposta")),
              d.codice(campo("RepEsigibilita"), 1), d.t(campo("RepRife")));
  }
  for (qsizetype k = 0; k < RiepilogoIva::CodiciNatura().size(); ++k) {
    const QString &suffisso = CampiFattura::SuffissiNature()[k];
    if (!righe.contains(suffisso)) continue;
    Riepilogo(d, QStringLiteral("0.00"), RiepilogoIva::CodiciNatura()[k],
              d.numero(QStringLiteral("repImponibile") + suffisso), QString(), QString(),
              d.t(QStringLiteral("RepRife") + suffisso));
  }
}

void DatiPagamento(Documento &d) {
  if (!d.pieno("txtCondizioniPagamento") || !d.pieno("txtModalitaPagamento") || !d.pieno("txtImportoPagamento"))
    return;
  d.apri("DatiPagamento");
  d.elemento("CondizioniPagamento", d.codice("txtCondizioniPagamento", 4));
  d.apri("DettaglioPagamento");
  if (d.pieno("txtBeneficiario")) d.elemento("Beneficiario", d.t("txtBeneficiario"));
  d.elemento("ModalitaPagamento", d.codice("txtModalitaPagamento", 4));
  d.elemento("ImportoPagamento", d.numero("txtImportoPagamento"));
  if (d.grezzo("txtIBAN").size() == 27) d.elemento("IBAN", d.t("txtIBAN"));
  d.chiudi("DettaglioPagamento");
  d.chiudi("DatiPagamento");
}

}  // namespace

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
  const int linee = DettaglioLinee(d, dati);
  DatiRiepilogo(d, RigheRiepilogo(dati));
  d.chiudi("DatiBeniServizi");
  DatiPagamento(d);
  d.letterale(QStringLiteral("</FatturaElettronicaBody></p:FatturaElettronica>"));
  return {d.testo().toUtf8(), linee};
}

}  // namespace FatturaXml
