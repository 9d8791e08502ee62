#pragma once
// The editor of the 50-line transport documents (Archivio_DDT.pro): the line-document
// editor configured by the transport document's family table. Its ten transport fields
// (Aspetto, Colli, Causale, ...) lie in the record slots the quote names otherwise; the
// reason Causale is required, and btnCondizioni reads "Cliente e trasporto". Its tags:
// "ddt" (customer finder, find dialog, numbering), "ddt_data", "esenz_ddt_NN", "lineaNN".
#include "engines/LineDocumentEditor.h"

class TfrmDDT : public LineDocumentEditor {
  Q_OBJECT
public:
  explicit TfrmDDT(QWidget *owner = nullptr);

  // The transport document's family: its archive, fields, required fields, tags and hints.
  static FamigliaDocumento Famiglia();
};
