#pragma once
// The lists of the stored tyre quotes: the pending quotes (Saldata "Sì", archive order, no
// caller tag) and the find dialog by ten fields (caller tag "ricevute_pneumatici"). A
// double-click loads the clicked quote, read whole, with its position into the editor, as
// browsing does: nothing is recomputed.
#include "common/PreventivoPneRecord.h"
#include "lists/ListDialog.h"

// The row of a tyre quote in both lists:
//   "Prev. n. 12 del 04/05/2026  Bianchi Anna ...  P.I. ...  Rif. ...  Tot. € 180,00"
// The total starts at character 141; rows begin with the number as text, so a sorted list
// puts quote 10 before quote 9.
inline RowFormat RigaPreventivoPne() {
  using P = PreventivoPneCampi;
  return {"Prev. n. ", {P::NumFatt, " del ", P::Data, 25}, "  ", {P::Cliente, 35}, "  P.I. ", {P::IvaCliente, 11},
          "  Rif. ",   {P::Riferimenti, 35},                   "  Tot. € ", P::TotFattura};
}

class TfrmSospeseRicPne : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmSospeseRicPne(QWidget *owner = nullptr);
};

class TfrmTrovaRicevutePne : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaRicevutePne(QWidget *owner = nullptr);
};
