#pragma once
// The 30-line transport documents of DDT_30_Voci.pro: the thirty-line kind of the
// line-document engine with the transport data (carrier, destination, reason, appearance,
// start and delivery times, carriage terms) as its hidden block, filled by
// TfrmDatiTrasporto_PB, and `chkSaldata` "Consegnato" (a document delivered).
#include "engines/LineDocumentEditorTrenta.h"

class TfrmDDTBrevi : public LineDocumentEditorTrenta {
  Q_OBJECT
public:
  explicit TfrmDDTBrevi(QWidget *owner = nullptr);
  static FamigliaTrenta Famiglia();
};
