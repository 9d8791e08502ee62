#pragma once
// The sales quote on paper, as the editor's controls show it, saved or not: the front page
// (TfrmStampaPreventivo_Fronte) and the back page with the fifty lines and the totals
// (TfrmStampaPreventivo_Retro), one on each side of an A4 sheet. Each dialog fills its
// page, shows the print dialog and closes, printed or cancelled; "Annulla" closes.
#include "reports/DocumentDialog.h"

class TfrmStampaPreventivo_Retro : public DocumentDialog {
  Q_OBJECT
public:
  explicit TfrmStampaPreventivo_Retro(QWidget *owner = nullptr);
};

// The front page: seller, customer, conditions and prices, with the logo in force.
class TfrmStampaPreventivo_Fronte : public DocumentDialog {
  Q_OBJECT
public:
  explicit TfrmStampaPreventivo_Fronte(QWidget *owner = nullptr);
};
