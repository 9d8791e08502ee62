#pragma once
// The low-stock list: the articles whose stock is at or below their threshold, compared
// as numbers; a double-click loads the article into the warehouse editor.
#include "lists/ListDialog.h"

class TfrmSottoscorta : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmSottoscorta(QWidget *owner = nullptr);
};
