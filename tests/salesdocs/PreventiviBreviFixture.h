#pragma once
// The 30-line quote tests: the thirty-line editor fixture on Preventivi_30_Voci.pro, the
// clock at 08:05, Numerazione.ini.
#include "app/Forms.h"
#include "common/PreventivoBreveRecord.h"
#include "salesdocs/TfrmNumerazione_PB.h"
#include "salesdocs/TfrmPreventiviBrevi.h"
#include "support/EditorTrentaFixture.h"
#include "tyres/TfrmDatiVeicolo.h"

using P = PreventivoBreveFields;
using CampiPreventivo = CampiScheda<TPreventivoBreve>;

class PreventiviBreviTest : public EditorTrentaTest<TfrmPreventiviBrevi, TPreventivoBreve> {
protected:
  PreventiviBreviTest()
      : EditorTrentaTest(&Forms::frmPreventiviBrevi, QString::fromLatin1(ArchivioPreventiviBrevi),
                         Numerazione::kFileBrevi, QTime(8, 5)) {}
  // The six vehicle labels, in the order of the dialog's fields.
  QStringList veicolo() const {
    QStringList testi;
    for (const char *name : TfrmDatiVeicolo::kEtichette) testi << f.mem(QString::fromLatin1(name))->text();
    return testi;
  }
};

// The family's entries for the cases of support/EditorTrentaCasi.h it runs (EditorTrentaVista).
struct FamigliaPreventiviBrevi {
  using Fixture = PreventiviBreviTest;
  using Editor = TfrmPreventiviBrevi;
  static inline const QString ini = Numerazione::kFileBrevi;
  static QString impostazioniNonSalvate() { return TfrmPreventiviBrevi::Famiglia().impostazioniNonSalvate; }
  static GruppiBarra barra() { return kBarraCinqueGruppi; }
};
