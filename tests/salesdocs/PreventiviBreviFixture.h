#pragma once
// The 30-line quote tests: the thirty-line fixture on Preventivi_30_Voci.pro and
// TfrmPreventiviBrevi.
#include "common/PreventivoBreveRecord.h"
#include "salesdocs/TfrmPreventiviBrevi.h"
#include "salesdocs/TrentaFixture.h"
#include "tyres/TfrmDatiVeicolo.h"

using P = PreventivoBreveFields;
using CampiPreventivo = CampiScheda<TPreventivoBreve>;

class PreventiviBreviTest : public TrentaTest<TfrmPreventiviBrevi, TPreventivoBreve> {
protected:
  PreventiviBreviTest() : TrentaTest(&Forms::frmPreventiviBrevi, ArchivioPreventiviBrevi) {}
  QStringList veicolo() const {
    QStringList testi;
    for (const char *name : TfrmDatiVeicolo::kEtichette) testi << f.mem(QString::fromLatin1(name))->text();
    return testi;
  }
};
