#pragma once
// The spreadsheet export of the 30-line quotes: Preventivi_30_Voci.xls, sheet
// "Riepilogo preventivi", with the thirty-line export table (EsportaTrenta, engines/).
#include "lists/ExportDialog.h"

class TfrmExpPreventivi_PB : public ExportDialog {
  Q_OBJECT
public:
  explicit TfrmExpPreventivi_PB(QWidget *owner = nullptr);
};
