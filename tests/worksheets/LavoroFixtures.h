#pragma once
// What the work-sheet tests share: the editor open on the year 2020 at 09:05 of
// 05/03/2020, its archive, and sheets written straight into it.
#include <QFileInfo>

#include "app/Forms.h"
#include "common/Clock.h"
#include "common/SchedaLavoroRecord.h"
#include "registries/RegistryFixtures.h"
#include "registries/TrovaListeFixtures.h"
#include "support/AppTest.h"
#include "worksheets/TfrmLavoro.h"

using L = SchedaLavoroFields;

inline const QString kErroreArchivio = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

class LavoroTest : public AppTest {
protected:
  LavoroTest() : f(*forms().frmLavoro) {
    Clock::setForTests([] { return QDateTime(QDate(2020, 3, 5), QTime(9, 5, 7)); });
    f.lblFile->setText(archivio());
    drive::activate(&f);
  }
  QString archivio() const { return programFile("2020.lav"); }
  int schedeInArchivio() const { return int(QFileInfo(archivio()).size() / TSchedaLavoro::Size); }
  // Sheets numbered "1", "2", ... with the make "Marca 1", "Marca 2", ...
  void schede(int count) {
    std::vector<TSchedaLavoro> records(count);
    for (int i = 0; i < count; ++i) {
      records[i].ScriviCampo(L::NumScheda, QString::number(i + 1));
      records[i].ScriviCampo(L::Marca, QString("Marca %1").arg(i + 1));
      records[i].ScriviCampo(L::Garanzia, SiNo(false));
    }
    Accoda(archivio().toUtf8().constData(), records);
  }
  // The required fields of a sheet that saves.
  void compilaObbligatori() {
    f.txtMarca->setText("Fiat Panda");
    f.txtTarga->setText("AB123CD");
    f.txtCliente->setText("Rossi Mario");
    f.txtNumScheda->setText("7");
    f.txtData->setText("05/03/2020");
  }
  QWidget *focused() const { return QApplication::focusWidget(); }
  TfrmLavoro &f;
};
