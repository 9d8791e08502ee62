#pragma once
// The vehicle find dialog: ten filters over Flotta_Automezzi.pro; a double-click copies
// the clicked card into the form that opened the dialog, as that caller's row says (the
// fleet editor takes the whole card).
#include "engines/CallerTags.h"
#include "lists/ListDialog.h"

class TfrmTrovaFlotta : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaFlotta(QWidget *owner = nullptr);

  // The callers' rows, in the order their tags are tried: every application's own, which
  // the program's shell sets at start.
  static const std::vector<FindTarget> &Chiamanti();
  static void ImpostaChiamanti(std::vector<FindTarget> chiamanti);

private:
  static std::vector<FindTarget> chiamanti_;
};
