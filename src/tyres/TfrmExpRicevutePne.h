#pragma once
// The whole tyre quote archive in a grid, in storage order, exported as the spreadsheet file
// Preventivi_Pneumatici.xls; the totals and the VAT rate stand right-aligned in the sheet.
#include "lists/ExportDialog.h"

class TfrmExpRicevutePne : public ExportDialog {
  Q_OBJECT
public:
  explicit TfrmExpRicevutePne(QWidget *owner = nullptr);
};
