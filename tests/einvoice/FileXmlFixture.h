#pragma once
// The invoice editor holding a whole invoice the data check passes, and the way a person
// gets its XML file: the data check, then "Crea file XML" with the path they choose.
#include <QFile>

#include "ControlloFileXml.h"
#include "einvoice/DatiFattura.h"
#include "FattureXMLFixture.h"

class FileXmlFixture : public FattureXMLFixture {
protected:
  FileXmlFixture() {
    drive::activate(&f);
    f.AzzeraScheda();
    valida();
  }

  // Officina Rossi & Figli invoices Bianchi Srl (recipient code ABC1234) two litres of oil.
  void valida() {
    f.txtNumero->setText("00012");
    f.txtData->setText("05/03/2026");
    f.optDenominazioneDitta->setChecked(true);
    f.txtDenominazioneDitta->setText("Officina Rossi & Figli");
    f.txtNomeDitta->setText("");
    f.txtCognomeDitta->setText("");
    f.txtIdCodiceDitta->setText("01234567890");
    f.txtCodFiscDitta->setText("01234567890");
    f.txtRegimeFiscaleDitta->setText("RF01 - Regime Ordinario");
    f.txtIndirizzoDitta->setText("Via Roma 1");
    f.txtCapDitta->setText("00100");
    f.txtComuneDitta->setText("Roma");
    f.txtProvDitta->setText("RM - Roma");
    for (Edit *e : {f.txtUfficioDitta, f.txtNumeroREADitta, f.txtCapitaleSociale, f.txtSocioUnico,
                    f.txtStatoLiquidazioneDitta, f.txtTelefonoDitta, f.txtEmailDitta})
      e->setText("");
    f.chkDenominazioneCliente->setChecked(true);
    f.chkCognomeCliente->setChecked(false);
    f.txtDenominazioneCliente->setText("Bianchi Srl");
    f.txtIdCodiceCliente->setText("09876543210");
    f.chkCodiceDest->setChecked(true);
    f.chkPecDest->setChecked(false);
    f.txtCodiceDest->setText("ABC1234");
    f.txtIndirizzoCliente->setText("Corso Como 5");
    f.txtCapCliente->setText("20100");
    f.txtComuneCliente->setText("Milano");
    f.txtProvCliente->setText("MI");
    linea(1, "2,00", "Olio motore", "10,00", "22,00");
  }
  void linea(int n, const QString &quant, const QString &descrizione, const QString &prezzo, const QString &iva,
             const QString &esenz = QString(), const QString &sconto = QString()) {
    const TfrmFattureXML::Linea &l = f.linea(n);
    l.txtQuant->setText(quant);
    l.txtDescBene->setText(descrizione);
    l.txtPrezzoUni->setText(prezzo);
    l.txtPercSconto->setText(sconto);
    l.txtPercIva->setText(iva);
    l.txtEsenz->setText(esenz);
  }

  // "Controlla dati inseriti" in section 05, with the transmitter the section proposes;
  // true when it passed ("Crea file XML" enabled).
  bool controlla() {
    f.btnSezioneBlu_05Click();
    drive::click(f.btnControlloDati);
    return f.btnCreaXML->isEnabled();
  }

  QString percorso() const { return folder.path() + "/fattura.xml"; }

  // The data check, then "Crea file XML" into percorso(): the file's bytes, or none when
  // the check refused the invoice (its message is in `messages`).
  QByteArray crea() {
    if (!controlla()) return {};
    messages.shown.clear();  // the check's notice of success
    files.answers.push_back(percorso());
    drive::click(f.btnCreaXML);
    QFile file(percorso());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};
