#pragma once
// The 50-line sales documents on paper, as their editor's controls show them, saved or
// not: the front page and the back page with the fifty lines and the totals, one on each
// side of an A4 sheet, for the sales quote (TfrmStampaPreventivo_*) and the transport
// document (TfrmStampaDDT_*, "DDT Fronte" and "DDT Retro"). Each dialog fills its page,
// shows the print dialog and closes, printed or cancelled; "Annulla" closes. Print only:
// no preview, no PDF. The pages are reports/FrontePreventivo.h, reports/FronteDDT.h and
// reports/RetroDocumento.h (the quote's back named "Preventivo di vendita RETRO").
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

// Seller, buyer, goods and transport data, amounts, with the logo in force.
class TfrmStampaDDT_Fronte : public DocumentDialog {
  Q_OBJECT
public:
  explicit TfrmStampaDDT_Fronte(QWidget *owner = nullptr);
};

class TfrmStampaDDT_Retro : public DocumentDialog {
  Q_OBJECT
public:
  explicit TfrmStampaDDT_Retro(QWidget *owner = nullptr);
};
