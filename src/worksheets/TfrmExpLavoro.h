#pragma once
// The spreadsheet export of the open year's work sheets (the archive the editor's lblFile
// names): every sheet in a grid whose last six columns the user may edit before the
// export, written to Schede_di_Lavoro.xls.
#include "lists/ExportDialog.h"

class TfrmExpLavoro : public ExportDialog {
  Q_OBJECT
public:
  explicit TfrmExpLavoro(QWidget *owner = nullptr);
};
