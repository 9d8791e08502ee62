#pragma once
// The 50-line sales quote editor as its tests meet it: the global instance shown on a
// fixed day, with helpers that fill the required fields and store quotes.
#include <QApplication>

#include "app/Forms.h"
#include "common/Clock.h"
#include "common/DocumentoVenditaRecord.h"
#include "common/IniFile.h"
#include "registries/RegistryFixtures.h"
#include "salesdocs/TfrmPreventivi.h"
#include "support/AppTest.h"

namespace preventivi {
using D = DocumentoVenditaFields;
inline const QString kIni = QStringLiteral("Zazaredadari_Vudazaruduz_U2V.ini");
inline const QString kInserita = QString::fromUtf8("La scheda corrente è stata inserita in archivio.");
inline const QString kSalvata = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

class PreventiviFixture : public AppTest {
protected:
  PreventiviFixture() : f(*forms().frmPreventivi) {
    Clock::setForTests([] { return QDateTime(QDate(2026, 5, 4), QTime(10, 0)); });
  }
  Edit *c(const char *name) const { return f.campo(QString::fromLatin1(name)); }
  QWidget *focused() const { return QApplication::focusWidget(); }
  void apri() { drive::activate(&f); }
  void imposta(const QString &file, const char *section, const char *key, const QString &value) {
    ASSERT_TRUE(IniFile(programFile(file)).WriteString(QString::fromUtf8(section), QString::fromUtf8(key), value));
  }
  QString archivio() const { return programFile(ArchivioPreventivi); }
  QByteArray bytes() const { return FileBytes(archivio()); }
  // The nine required fields filled.
  void compila() {
    c("txtNumero")->setText("12");
    c("txtData")->setText("04/05/2026");
    c("txtVenditore")->setText("Gomme Rossi");
    c("txtCognome")->setText("Bianchi");
    c("txtNome")->setText("Anna");
    c("txtOggetto")->setText("Quattro pneumatici");
    f.linea(1).txtQuant->setText("4");
    f.linea(1).txtDescBene->setText("Pneumatico 205/55 R16");
    f.linea(1).txtPrezzoUni->setText("80");
    f.linea(1).txtPercIva->setText("22,00");
  }
  // Stored quotes numbered 1..count, each line 1 with the given rate and nature.
  void preventivi(int count, const QString &rate = {}, const QString &nature = {}) {
    TArchivio file(ArchivioPreventivi, D::Size);
    ASSERT_TRUE(file.ApriArchivio());
    for (int i = 1; i <= count; ++i) {
      TDocumentoVendita record;
      record.ScriviCampo(D::Numero, QString::number(i));
      record.ScriviCampo(D::CampoLinea(D::PercIva, 1), rate);
      record.ScriviCampo(D::CampoLinea(D::Esenz, 1), nature);
      record.ScriviCampo(D::CampoLinea(D::PrezzoTot, 1), "99,00");
      record.ScriviCampo(D::TotFattura, "123,45");
      ASSERT_EQ(file.AccodaScheda(record), i);
    }
    file.ChiudiArchivio();
  }
  bool beniAllaPrimaPagina() const {
    return f.panBeni->isVisible() && !f.panCondizioni->isVisible() && !f.btnBeni->isEnabled() &&
           f.panLinee[0]->isVisible() && !f.panLinee[1]->isVisible() && !f.btnIndietro->isEnabled() &&
           f.lblScorri->text() == "-----  Linee da 1 a 10  -----";
  }

  TfrmPreventivi &f;
};
}  // namespace preventivi
