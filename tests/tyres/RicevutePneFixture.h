#pragma once
// What the tyre quote editor tests share: the clock at 10:00 of 04/05/2026, the settings
// file, quotes written straight into the archive and the editor shown.
#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include "app/Forms.h"
#include "common/Clock.h"
#include "common/IniFile.h"
#include "common/PreventivoPneRecord.h"
#include "registries/RegistryFixtures.h"
#include "support/AppTest.h"
#include "tyres/TfrmRicevutePne.h"
#include "ui/FocusRect.h"

using Q = PreventivoPneFields;
using CampiPreventivo = CampiScheda<TPreventivoPne>;

inline const QString kIniPne = QStringLiteral("Zizezevo_Vivirerizid.ini");

class RicevutePneTest : public AppTest {
protected:
  RicevutePneTest() : f(*forms().frmRicevutePne) {
    Clock::setForTests([] { return QDateTime(QDate(2026, 5, 4), QTime(10, 0)); });
  }
  void apri() { drive::activate(&f); }
  void imposta(const char *section, const char *key, const QString &value) {
    ASSERT_TRUE(IniFile(programFile(kIniPne)).WriteString(QString::fromUtf8(section), QString::fromUtf8(key), value));
  }
  QString archivio() const { return programFile(ArchivioPreventiviPne); }
  int preventiviInArchivio() const { return int(QFileInfo(archivio()).size() / TPreventivoPne::Size); }
  void preventivi(std::initializer_list<CampiPreventivo> quotes) {
    AccodaSchede<TPreventivoPne>(ArchivioPreventiviPne, quotes);
  }
  TPreventivoPne preventivo(int n) { return LeggiScheda<TPreventivoPne>(ArchivioPreventiviPne, n); }
  // Quotes numbered 1..count, each with its own issuer.
  void numerati(int count) {
    for (int i = 1; i <= count; ++i)
      preventivi({{{Q::NumFatt, QString::number(i)}, {Q::Ditta, QStringLiteral("Ditta %1").arg(i)}}});
  }
  // The three fields a save requires.
  void compila() {
    f.txtCliente->setText("Bianchi Anna");
    f.txtNumFatt->setText("7");
    f.txtData->setText("04/05/2026");
  }
  QStringList totali() const {
    return {f.txtTotImponibile->text(), f.txtTotImposta->text(), f.txtTotIva->text(), f.txtTotEsente->text(),
            f.txtTotFattura->text()};
  }
  void totaliCalcolati() {
    for (QLabel *total : {f.txtTotImponibile, f.txtTotImposta, f.txtTotIva, f.txtTotEsente, f.txtTotFattura})
      total->setText("1,00");
  }
  // The control holds the focus, itself or through the edit inside it (a combo).
  static bool haFuoco(QWidget *control) {
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
  }
  // The focus rectangles shown, by name.
  QStringList rettangoliVisibili() const {
    QStringList names;
    for (const FocusRect *rect : f.findChildren<FocusRect *>())
      if (rect->isVisible()) names << rect->objectName();
    return names;
  }

  TfrmRicevutePne &f;
};
