#include "einvoice/DatiFattura.h"

#include "einvoice/RiepilogoIva.h"
#include "ui/PaginaLinee.h"

namespace CampiFattura {

const QStringList &SuffissiNature() {
  static const QStringList suffissi = [] {
    QStringList list;
    for (QString codice : RiepilogoIva::CodiciNatura())
      list << codice.remove(QLatin1Char('.')).rightJustified(4, QLatin1Char('0'));
    return list;
  }();
  return suffissi;
}

const QStringList &Trasmittente() {
  static const QStringList campi = {"txtCodFiscTra", "txtProgressivo"};
  return campi;
}

const QStringList &Caselle() {
  static const QStringList caselle = {"chkCodiceDest", "optDenominazioneDitta", "chkDenominazioneCliente"};
  return caselle;
}

const QStringList &PrefissiLinea() {
  static const QStringList prefissi = {"txtDescBene",   "txtQuant",   "txtPrezzoUni", "txtPercSconto",
                                       "txtImponibile", "txtPercIva", "txtEsenz"};
  return prefissi;
}

QString Linea(const QString &prefisso, int n) { return prefisso + DueCifre(n); }

int NumeroLinea(const QString &campo) {
  for (const QString &prefisso : PrefissiLinea()) {
    if (!campo.startsWith(prefisso) || campo.size() != prefisso.size() + 2) continue;
    bool ok = false;
    const int n = campo.right(2).toInt(&ok);
    if (ok && n >= 1 && n <= Linee) return n;
  }
  return 0;
}

const QStringList &Testi() {
  static const QStringList campi = [] {
    QStringList names = Trasmittente();
    names << "txtCodiceDest" << "txtPecDest"
          // issuer
          << "txtIdCodiceDitta" << "txtCodFiscDitta" << "txtDenominazioneDitta" << "txtNomeDitta"
          << "txtCognomeDitta" << "txtRegimeFiscaleDitta" << "txtIndirizzoDitta" << "txtCapDitta"
          << "txtComuneDitta" << "txtProvDitta" << "txtUfficioDitta" << "txtNumeroREADitta" << "txtCapitaleSociale"
          << "txtSocioUnico" << "txtStatoLiquidazioneDitta" << "txtTelefonoDitta" << "txtEmailDitta"
          // customer
          << "txtIdCodiceCliente" << "txtPaeseCliente" << "txtCodFiscCliente" << "txtDenominazioneCliente"
          << "txtNomeCliente" << "txtCognomeCliente" << "txtIndirizzoCliente" << "txtCapCliente"
          << "txtComuneCliente" << "txtProvCliente" << "txtNazioneCliente"
          // document
          << "txtTipoDocumento" << "txtDivisa" << "txtData" << "txtNumero" << "txtImportoBollo" << "lblTotFattura"
          << "txtCausale" << "txtNumeroDDT" << "txtDataDDT";
    for (int n = 1; n <= Linee; ++n)
      for (const QString &prefisso : PrefissiLinea()) names << Linea(prefisso, n);
    for (int r = 1; r <= RiepilogoIva::Aliquote; ++r)
      for (const char *prefisso : {"repIva", "repImponibile", "repImposta", "RepEsigibilita", "RepRife"})
        names << Linea(QString::fromLatin1(prefisso), r);
    for (const QString &suffisso : SuffissiNature())
      names << QStringLiteral("repImponibile") + suffisso << QStringLiteral("RepRife") + suffisso;
    names << "txtCondizioniPagamento" << "txtBeneficiario" << "txtModalitaPagamento" << "txtImportoPagamento"
          << "txtIBAN";
    return names;
  }();
  return campi;
}

}  // namespace CampiFattura

DatiFattura DatiFattura::senzaTrasmittente() const {
  DatiFattura dati = *this;
  for (const QString &campo : CampiFattura::Trasmittente()) dati.testi.remove(campo);
  return dati;
}
