#pragma once
// The spreadsheet export of the whole article archive (Magazzino.xls).
#include "lists/ExportDialog.h"

class TfrmExpMagazzino : public ExportDialog {
  Q_OBJECT
public:
  explicit TfrmExpMagazzino(QWidget *owner = nullptr);
};
