#pragma once
// The article find dialog: ten filters over Magazzino.pro; a double-click copies the
// article into the form that opened the dialog, as that caller's row says (the warehouse
// editor takes the whole card).
#include "engines/CallerTags.h"
#include "lists/ListDialog.h"

class TfrmTrovaMagazzino : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaMagazzino(QWidget *owner = nullptr);

  // The callers' rows, in the order their tags are tried: every application's own, which
  // the program's shell sets at start.
  static const std::vector<FindTarget> &Chiamanti();
  static void ImpostaChiamanti(std::vector<FindTarget> chiamanti);

private:
  static std::vector<FindTarget> chiamanti_;
};
