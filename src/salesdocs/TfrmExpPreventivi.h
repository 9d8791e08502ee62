#pragma once
// The spreadsheet exports of the 50-line sales documents: every stored document's header
// data in a grid (some columns editable for this export only), written to Preventivi.xls
// (TfrmExpPreventivi) or DDT.xls (TfrmExpDDT). One dialog, a column table per family.
#include "lists/ExportDialog.h"

class TfrmExpPreventivi : public ExportDialog {
  Q_OBJECT
public:
  explicit TfrmExpPreventivi(QWidget *owner = nullptr);
};

class TfrmExpDDT : public ExportDialog {
  Q_OBJECT
public:
  explicit TfrmExpDDT(QWidget *owner = nullptr);
};
