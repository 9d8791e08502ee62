#pragma once
// The tyre menu: the way from the main menu to the tyre deposit (tag "deposito",
// TfrmDepositoPne) and to the tyre quotes ("preventivi", TfrmRicevutePne), with a help
// page on both.
#include "dialogs/SubMenu.h"
#include "ui/Controls.h"

class TfrmMenuPneumatici : public SubMenu {
  Q_OBJECT
public:
  explicit TfrmMenuPneumatici(QWidget *owner = nullptr);

  QLabel *imgTitolo, *lblIstruzioni;
  Button *btnDeposito, *btnPreventivi;
  PictureButton *imgGuida, *imgEsci;

  void btnDepositoClick();
  void btnPreventiviClick();
  void imgGuidaClick();

  static const QString kCaption;
};
