#pragma once
// The invoice editor shown in a fresh program folder, with what its tests share: the
// eight required fields filled, the section on screen and the focused control.
#include <QApplication>
#include <QFile>

#include "common/Archive.h"
#include "common/FatturaRecord.h"

#include "einvoice/TfrmFattureXML.h"
#include "support/AppTest.h"

class FattureXMLFixture : public AppTest {
protected:
  FattureXMLFixture() : f(*forms().frmFattureXML) {}

  // The eight required fields filled.
  void compila() {
    f.txtNumero->setText("00001");
    f.txtData->setText("04/05/2026");
    f.txtDenominazioneDitta->setText("Officina Rossi");
    f.txtDenominazioneCliente->setText("Bianchi Srl");
    f.linea(1).txtQuant->setText("2");
    f.linea(1).txtDescBene->setText("Olio motore");
    f.linea(1).txtPrezzoUni->setText("10");
    f.linea(1).txtPercIva->setText("22,00");
  }
  // Section n is the one on screen: its red tab and panel shown, its blue tab hidden.
  bool sezioneMostrata(int n) const {
    for (int i = 1; i <= TfrmFattureXML::Sezioni; ++i) {
      const std::size_t k = std::size_t(i - 1);
      if (f.panSezione[k]->isHidden() != (i != n) || f.btnSezioneRed[k]->isHidden() != (i != n) ||
          f.btnSezioneBlu[k]->isHidden() != (i == n))
        return false;
    }
    return true;
  }
  // The page of goods lines shown in section 03 (1 to 5).
  int paginaMostrata() const {
    for (int p = 1; p <= TfrmFattureXML::Pagine; ++p)
      if (f.panLinee[std::size_t(p - 1)]->isVisibleTo(f.panSezione[2])) return p;
    return 0;
  }
  QWidget *focused() const { return QApplication::focusWidget(); }
  QString archivio() const { return programFile(ArchivioFatture); }
  // An archive of `count` invoices numbered 1 to count, and nothing else.
  void fatture(int count) {
    QFile::remove(archivio());
    TArchivio file(ArchivioFatture, TFattura::Size);
    ASSERT_TRUE(file.ApriArchivio());
    for (int i = 1; i <= count; ++i) {
      TFattura record;
      record.ScriviCampo(FatturaFields::Numero, QString::number(i));
      ASSERT_EQ(file.AccodaScheda(record), i);
    }
    file.ChiudiArchivio();
  }

  TfrmFattureXML &f;
};
