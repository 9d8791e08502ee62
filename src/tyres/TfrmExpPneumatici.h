#pragma once
// The whole tyre deposit in a grid, in storage order, exported as the spreadsheet file
// Pneumatici_in_Deposito.xls.
#include "lists/ExportDialog.h"

class TfrmExpPneumatici : public ExportDialog {
  Q_OBJECT
public:
  explicit TfrmExpPneumatici(QWidget *owner = nullptr);
};
