#pragma once
// The supplier find dialog: ten filters over Fornitori.pro; a double-click copies the
// clicked card into the supplier editor, or a supplier's name, contact and ordering
// method into the article editor.
#include "engines/CallerTags.h"
#include "lists/ListDialog.h"

class TfrmTrovaFornitori : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaFornitori(QWidget *owner = nullptr);

  // The callers, in the order their tags are tried.
  static const std::vector<FindTarget> &Chiamanti();
};
