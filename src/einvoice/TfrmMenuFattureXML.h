#pragma once
// The e-invoice menu: the way from the main menu to the invoice editor, the income summary
// and the turnover charts (its destinations "fatture", "riepilogo", "statistiche"); its
// link lnkWeb, or the link's icon imgEmail, opens the dialog of the three VAT rates over
// the menu.
// The forms it shows go back to the main menu when they close, not to this menu.
#include "dialogs/SubMenu.h"
#include "ui/Controls.h"

class TfrmMenuFattureXML : public SubMenu {
  Q_OBJECT
public:
  explicit TfrmMenuFattureXML(QWidget *owner = nullptr);

  QFrame *panContainer;
  QLabel *lblIstruzioni;
  Button *btnFatture, *btnRiepilogo;
  LinkText *lnkWeb, *lnkStatistiche;
  PictureButton *imgEmail, *imgStatistiche, *imgGuida, *imgEsci;

  void btnFattureClick();
  void btnRiepilogoClick();
  void lnkStatisticheClick();
  // The VAT rate dialog, modal over the menu, which stays shown with its tag untouched.
  void lnkWebClick();
  void imgGuidaClick();

  static const QString kCaption;
};
