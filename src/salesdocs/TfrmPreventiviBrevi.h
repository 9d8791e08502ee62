#pragma once
// The 30-line quotes of Preventivi_30_Voci.pro: the thirty-line kind of the line-document
// engine with the vehicle (type, make and model, chassis number, first registration, fuel,
// plate) as its hidden block, filled by TfrmDatiVeicolo_PB, and `chkSaldata` "In sospeso"
// (a quote still pending). The number and the date are typed freely; the date is checked
// when the quote is saved.
#include "engines/LineDocumentEditorTrenta.h"

class TfrmPreventiviBrevi : public LineDocumentEditorTrenta {
  Q_OBJECT
public:
  explicit TfrmPreventiviBrevi(QWidget *owner = nullptr);
  static FamigliaTrenta Famiglia();
};
