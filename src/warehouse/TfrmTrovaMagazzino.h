#pragma once
// The article find dialog: ten filters over Magazzino.pro; a double-click loads the
// article into the warehouse editor, or its brand, model and tyre label values into the
// tyre deposit editor.
#include "engines/CallerTags.h"
#include "lists/ListDialog.h"

class TfrmTrovaMagazzino : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaMagazzino(QWidget *owner = nullptr);

  // The callers, in the order their tags are tried.
  static const std::vector<FindTarget> &Chiamanti();
};
