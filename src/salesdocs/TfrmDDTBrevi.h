#pragma once
// The 30-line transport documents of DDT_30_Voci.pro: the thirty-line kind of the
// line-document engine with the transport data (carrier, destination, reason, appearance,
// start and delivery times, carriage terms) as its hidden block, filled by
// TfrmDatiTrasporto_PB (cmdDatiTrasporto), and `chkSaldata` "Consegnato" (a document
// delivered). New numbers from the series "ddt_pb" of Numerazione.ini. Its tags: "ddt_pb"
// (customer finder, numbering), "dataddt_pb" (date picker), "ddt" (transport data, find
// dialog) and "ddt_art_NN" (article picker).
#include "engines/LineDocumentEditorTrenta.h"

class TfrmDDTBrevi : public LineDocumentEditorTrenta {
  Q_OBJECT
public:
  explicit TfrmDDTBrevi(QWidget *owner = nullptr);
  static FamigliaTrenta Famiglia();
};
