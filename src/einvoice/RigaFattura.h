#pragma once
// The one-line text of a stored invoice in the find dialog and the unpaid list:
//   "Doc. n. 00012       Data: 04/05/2026  Bianchi Srl ...  C.F. ...  Olio motore ...  Tot. 24,40"
// Every column is cut or padded to its width, so the total always starts at character 144.
#include "common/FatturaRecord.h"
#include "lists/RowFormat.h"

inline RowFormat RigaFattura() {
  using F = FatturaFields;
  return {"Doc. n. ", {F::Numero, 10},
          "  Data: ", {F::Data, 10},
          "  ",       {F::DenominazioneCliente, 35},
          "  C.F. ",  {F::CodFiscCliente, 16},
          "  ",       {F::CampoLinea(F::DescBene, 1), 38},
          "  Tot. ",  F::TotFattura};
}
