#pragma once
// What the tyre quote editor tests share: the thirty-line editor fixture on the tyre quotes,
// the clock at 10:00, Zizezevo_Vivirerizid.ini.
#include "app/Forms.h"
#include "common/PreventivoPneRecord.h"
#include "support/EditorTrentaFixture.h"
#include "tyres/TfrmRicevutePne.h"

using Q = PreventivoPneFields;
using CampiPreventivo = CampiScheda<TPreventivoPne>;

inline const QString kIniPne = QStringLiteral("Zizezevo_Vivirerizid.ini");

class RicevutePneTest : public EditorTrentaTest<TfrmRicevutePne, TPreventivoPne> {
protected:
  RicevutePneTest()
      : EditorTrentaTest(&Forms::frmRicevutePne, QString::fromLatin1(ArchivioPreventiviPne), kIniPne, QTime(10, 0)) {}
  int preventiviInArchivio() const { return schedeInArchivio(); }
  void preventivi(std::initializer_list<CampiPreventivo> quotes) { schede(quotes); }
  TPreventivoPne preventivo(int n) { return scheda(n); }
};
