#pragma once
// The editor of the 50-line sales quotes (Archivio_Preventivi.pro): the line-document
// editor configured by the quote's family table. Its own rows are the subject (required)
// and the conditions; its tags are "preventivi" (customer finder, find dialog, numbering),
// "preventivi_data", "esenz_preventivi_NN" and "lineaNN" (article picker).
#include "engines/LineDocumentEditor.h"

class TfrmPreventivi : public LineDocumentEditor {
  Q_OBJECT
public:
  explicit TfrmPreventivi(QWidget *owner = nullptr);

  // The quote's family: its archive, fields, required fields, tags and hints.
  static FamigliaDocumento Famiglia();
};
