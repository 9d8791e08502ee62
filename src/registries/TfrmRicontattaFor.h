#pragma once
// The suppliers to recontact: the cards flagged "Da ricontattare", opened from the
// supplier editor; a double-click loads the clicked card into it.
#include "lists/ListDialog.h"

class TfrmRicontattaFor : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmRicontattaFor(QWidget *owner = nullptr);
};
