#pragma once
// The low-stock list: the articles whose stock is at or below their threshold, compared
// as numbers; a stock or threshold that is not a number counts as 0, and the list warns
// once afterwards (AvvisoNumeriIlleggibili). A double-click loads the article into the
// warehouse editor.
#include "lists/ListDialog.h"

class TfrmSottoscorta : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmSottoscorta(QWidget *owner = nullptr);
};
