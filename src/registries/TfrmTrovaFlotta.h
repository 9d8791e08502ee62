#pragma once
// The vehicle find dialog: ten filters over Flotta_Automezzi.pro; a double-click copies
// the clicked card into the fleet editor, or the vehicle's data into the customer
// editor, the tyre deposit, the maintenance schedule or an e-invoice's reason.
#include "engines/CallerTags.h"
#include "lists/ListDialog.h"

class TfrmTrovaFlotta : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaFlotta(QWidget *owner = nullptr);

  // The callers, in the order their tags are tried.
  static const std::vector<FindTarget> &Chiamanti();
};
