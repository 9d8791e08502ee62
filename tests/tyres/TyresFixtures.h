#pragma once
// What the tyre deposit tests share: the clock at 09:05:07 of 10/03/2025, the deposit
// archive, cards written straight into it and the editor shown.
#include <QApplication>
#include <QFileInfo>

#include "app/Forms.h"
#include "common/Clock.h"
#include "common/PneumaticoRecord.h"
#include "registries/RegistryFixtures.h"
#include "support/AppTest.h"
#include "tyres/TfrmDepositoPne.h"

using P = PneumaticoFields;
using CampiPne = CampiScheda<TPneumaticoDeposito>;

inline const QDate kOggi(2025, 3, 10);

// A pending job on `data` with `preavviso` notice days, and the other fields given.
inline CampiPne Intervento(const QString &data, const QString &preavviso, CampiPne altri = {}) {
  CampiPne campi = {{P::DataSca, data}, {P::Preavviso, preavviso}, {P::Effettuata, "No"}, {P::Deposito, "Deposito"}};
  campi.insert(campi.end(), altri.begin(), altri.end());  // later values win when stored
  return campi;
}

// A stored card with the eight required fields, the job pending, the tyre in deposit.
inline CampiPne Completa(CampiPne altri = {}) {
  CampiPne campi = Intervento("15/10/2025", "7",
                              {{P::Marca, "Pirelli"},
                               {P::Modello, "Cinturato P7"},
                               {P::MarcaVeicolo, "Fiat Tipo"},
                               {P::Targa, "AB123CD"},
                               {P::Proprietario, "Rossi Mario"},
                               {P::TipoInt, "Cambio stagionale"}});
  campi.insert(campi.end(), altri.begin(), altri.end());
  return campi;
}

class DepositoTest : public AppTest {
protected:
  DepositoTest() : f(*forms().frmDepositoPne) {
    Clock::setForTests([] { return QDateTime(kOggi, QTime(9, 5, 7)); });
    drive::activate(&f);
  }
  QString archivio() const { return programFile(ArchivioPneumatici); }
  int schedeInArchivio() const { return int(QFileInfo(archivio()).size() / TPneumaticoDeposito::Size); }
  void schede(std::initializer_list<CampiPne> cards) { AccodaSchede<TPneumaticoDeposito>(ArchivioPneumatici, cards); }
  TPneumaticoDeposito scheda(int n) { return LeggiScheda<TPneumaticoDeposito>(ArchivioPneumatici, n); }
  // The eight required fields of a card that saves.
  void compilaObbligatori() {
    f.txtMarca->setText("Pirelli");
    f.txtModello->setText("Cinturato P7");
    f.txtMarcaVeicolo->setText("Fiat Tipo");
    f.txtTarga->setText("AB123CD");
    f.txtProprietario->setText("Rossi Mario");
    f.txtDataSca->setText("15/10/2025");
    f.txtPreavviso->setText("7");
    f.txtTipoInt->setText("Cambio stagionale");
  }
  // The control holds the focus, itself or through the edit inside it (a combo).
  static bool haFuoco(QWidget *control) {
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
  }
  TfrmDepositoPne &f;
};
