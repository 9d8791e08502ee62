#pragma once
// The spreadsheet exports of the customer, supplier and vehicle archives: the export
// dialog, each configured by its table of columns.
#include "lists/ExportDialog.h"

class TfrmExpClienti : public ExportDialog {
  Q_OBJECT
public:
  explicit TfrmExpClienti(QWidget *owner = nullptr);
};

class TfrmExpFornitori : public ExportDialog {
  Q_OBJECT
public:
  explicit TfrmExpFornitori(QWidget *owner = nullptr);
};

class TfrmExpFlotta : public ExportDialog {
  Q_OBJECT
public:
  explicit TfrmExpFlotta(QWidget *owner = nullptr);
};
