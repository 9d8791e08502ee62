#pragma once
// The vehicles for sale: the fleet cards flagged available, opened from the fleet
// editor; a double-click loads the clicked card into it.
#include "lists/ListDialog.h"

class TfrmDisponibili : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmDisponibili(QWidget *owner = nullptr);
};
