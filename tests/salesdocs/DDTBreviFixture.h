#pragma once
// What the 30-line transport document tests share: the clock at 10:00 of 04/05/2026,
// Numerazione.ini, documents written straight into DDT_30_Voci.pro and the editor shown.
#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include "app/Forms.h"
#include "common/Clock.h"
#include "common/DDTBreveRecord.h"
#include "common/IniFile.h"
#include "registries/RegistryFixtures.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "support/AppTest.h"
#include "ui/FocusRect.h"

using D = DDTBreveFields;
using CampiDDT = CampiScheda<TDDTBreve>;

inline const QString kIniBrevi = QStringLiteral("Numerazione.ini");

class DDTBreviTest : public AppTest {
protected:
  DDTBreviTest() : f(*forms().frmDDTBrevi) {
    Clock::setForTests([] { return QDateTime(QDate(2026, 5, 4), QTime(8, 5)); });
  }
  void apri() { drive::activate(&f); }
  void imposta(const char *section, const char *key, const QString &value) {
    ASSERT_TRUE(IniFile(programFile(kIniBrevi)).WriteString(QString::fromUtf8(section), QString::fromUtf8(key), value));
  }
  QString archivio() const { return programFile(ArchivioDDTBrevi); }
  int documentiInArchivio() const { return int(QFileInfo(archivio()).size() / TDDTBreve::Size); }
  void documenti(std::initializer_list<CampiDDT> cards) { AccodaSchede<TDDTBreve>(ArchivioDDTBrevi, cards); }
  TDDTBreve documento(int n) { return LeggiScheda<TDDTBreve>(ArchivioDDTBrevi, n); }
  // Documents numbered 1..count, each with its own issuer.
  void numerati(int count) {
    for (int i = 1; i <= count; ++i)
      documenti({{{D::NumFatt, QString::number(i)}, {D::Ditta, QStringLiteral("Ditta %1").arg(i)}}});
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
  // The control holds the focus, itself or through the edit inside it (a combo).
  static bool haFuoco(QWidget *control) {
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
  }
  QStringList rettangoliVisibili() const {
    QStringList names;
    for (const FocusRect *rect : f.findChildren<FocusRect *>())
      if (rect->isVisible()) names << rect->objectName();
    return names;
  }

  TfrmDDTBrevi &f;
};
