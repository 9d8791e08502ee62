#pragma once
// The spreadsheet export of the 30-line transport documents with the thirty-line export
// table (EsportaTrenta, engines/): DDT.xls, sheet "Riepilogo DDT".
#include "lists/ExportDialog.h"

class TfrmExpDDT_PB : public ExportDialog {
  Q_OBJECT
public:
  explicit TfrmExpDDT_PB(QWidget *owner = nullptr);
};
