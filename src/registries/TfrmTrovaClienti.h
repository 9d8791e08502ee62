#pragma once
// The customer find dialog: ten filters over Clienti.pro, the cards found as sorted rows,
// and a double-click that copies the clicked card into the form that opened the dialog:
// the whole card into the customer editor, a name, an address or a vehicle into the
// forms of the other applications.
#include "engines/CallerTags.h"
#include "lists/ListDialog.h"

class TfrmTrovaClienti : public ListDialog {
  Q_OBJECT
public:
  explicit TfrmTrovaClienti(QWidget *owner = nullptr);

  // The callers, in the order their tags are tried.
  static const std::vector<FindTarget> &Chiamanti();
};
