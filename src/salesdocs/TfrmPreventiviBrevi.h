#pragma once
// The 30-line quotes of Preventivi_30_Voci.pro: the thirty-line kind of the line-document
// engine with the vehicle (type, make and model, chassis number, first registration, fuel,
// plate) as its hidden block, filled by TfrmDatiVeicolo_PB, and `chkSaldata` "In sospeso"
// (a quote still pending). The number (30 characters) and the date (20) are typed freely;
// the date is checked when the quote is saved, and Enter in it goes on to the payment. The
// provinces are upper-cased after each typed change. New numbers from the series
// "preventivi_pb" of Numerazione.ini. Its tags: "preventivi_pb" (customer finder,
// numbering, vehicle data, find dialog) and "pre_art_NN" (article picker).
#include "engines/LineDocumentEditorTrenta.h"

class TfrmPreventiviBrevi : public LineDocumentEditorTrenta {
  Q_OBJECT
public:
  explicit TfrmPreventiviBrevi(QWidget *owner = nullptr);
  static FamigliaTrenta Famiglia();
};
