#pragma once
// The customers to recontact: the cards flagged "Da ricontattare", opened from the
// customer editor; a double-click loads the clicked card into it.
#include "lists/ListDialog.h"

class TfrmRicontatta : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmRicontatta(QWidget *owner = nullptr);
};
