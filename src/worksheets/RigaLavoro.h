#pragma once
// The one-line text of a work sheet in every list of sheets (find dialog, sheets not yet
// returned, summary) and in the invoices' import of work sheets:
//   "Scheda n. 12 del 05/03/2020         Rossi Mario ...  Tel. ...  Fiat Panda ...  Tot. € 150,00"
// Rows begin with the sheet number as text, so a sorted list puts sheet 10 before sheet 9.
#include "common/SchedaLavoroRecord.h"
#include "lists/RowFormat.h"

inline RowFormat RigaLavoro() {
  using L = SchedaLavoroFields;
  return {"Scheda n. ",     {L::NumScheda, " del ", L::Data, 24},
          "  ",             {L::Cliente, 28},
          "  Tel. ",        {L::Recapito, 14},
          "  ",             {L::Marca, 24},
          "  Targa: ",      {L::Targa, 12},
          "  Tot. € ",      L::TotFattura};
}
