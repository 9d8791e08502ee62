#pragma once
// The schedule in a grid, exported as a spreadsheet file: the whole open year in storage
// order (TfrmExpScadenzario), and the three views in date and time order of the imminent
// deadlines of the current year, of the calendar's day and of its month.
#include "lists/ExportDialog.h"

class TfrmExpScadenzario : public ExportDialog {
  Q_OBJECT
public:
  explicit TfrmExpScadenzario(QWidget *owner = nullptr);
};

class TfrmExpImminenti : public ExportDialog {
  Q_OBJECT
public:
  explicit TfrmExpImminenti(QWidget *owner = nullptr);
};

class TfrmExpGiornaliere : public ExportDialog {
  Q_OBJECT
public:
  explicit TfrmExpGiornaliere(QWidget *owner = nullptr);
};

class TfrmExpMensili : public ExportDialog {
  Q_OBJECT
public:
  explicit TfrmExpMensili(QWidget *owner = nullptr);
};
