#pragma once
// What the 30-line transport document tests share: the thirty-line editor fixture on
// DDT_30_Voci.pro, the clock at 08:05, Numerazione.ini.
#include "app/Forms.h"
#include "common/DDTBreveRecord.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "support/EditorTrentaFixture.h"

using D = DDTBreveFields;
using CampiDDT = CampiScheda<TDDTBreve>;

inline const QString kIniBrevi = QStringLiteral("Numerazione.ini");

class DDTBreviTest : public EditorTrentaTest<TfrmDDTBrevi, TDDTBreve> {
protected:
  DDTBreviTest()
      : EditorTrentaTest(&Forms::frmDDTBrevi, QString::fromLatin1(ArchivioDDTBrevi), kIniBrevi, QTime(8, 5)) {}
  int documentiInArchivio() const { return schedeInArchivio(); }
  void documenti(std::initializer_list<CampiDDT> cards) { schede(cards); }
  TDDTBreve documento(int n) { return scheda(n); }
};
