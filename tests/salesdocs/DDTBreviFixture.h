#pragma once
// The 30-line transport document tests: the thirty-line fixture on DDT_30_Voci.pro and
// TfrmDDTBrevi.
#include "common/DDTBreveRecord.h"
#include "salesdocs/TfrmDDTBrevi.h"
#include "salesdocs/TrentaFixture.h"

using D = DDTBreveFields;
using CampiDDT = CampiScheda<TDDTBreve>;

class DDTBreviTest : public TrentaTest<TfrmDDTBrevi, TDDTBreve> {
protected:
  DDTBreviTest() : TrentaTest(&Forms::frmDDTBrevi, ArchivioDDTBrevi) {}
};
