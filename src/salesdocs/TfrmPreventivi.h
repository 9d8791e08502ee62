#pragma once
// The editor of the 50-line sales quotes (Archivio_Preventivi.pro): the line-document
// editor configured by the quote's family table.
#include "engines/LineDocumentEditor.h"

class TfrmPreventivi : public LineDocumentEditor {
  Q_OBJECT
public:
  explicit TfrmPreventivi(QWidget *owner = nullptr);

  // The quote's family: its archive, fields, required fields, tags and hints.
  static FamigliaDocumento Famiglia();
};
