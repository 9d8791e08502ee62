#pragma once
// The spreadsheet export of the 50-line sales quotes: every stored quote's header data in
// a grid (some columns editable for this export only), written to Preventivi.xls.
#include "lists/ExportDialog.h"

class TfrmExpPreventivi : public ExportDialog {
  Q_OBJECT
public:
  explicit TfrmExpPreventivi(QWidget *owner = nullptr);
};
