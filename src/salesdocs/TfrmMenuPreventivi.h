#pragma once
// The sales documents menu: its four buttons open the 50-line and 30-line quote and
// transport document editors; closing it any other way brings back the main menu.
#include "app/SubMenu.h"
#include "ui/Controls.h"

class TfrmMenuPreventivi : public SubMenu {
  Q_OBJECT
public:
  explicit TfrmMenuPreventivi(QWidget *owner = nullptr);

  QLabel *lblIstruzioni;
  Button *btnPreventivi, *btnPreventiviBrevi, *btnDDT, *btnDDTBrevi;
  PictureButton *imgGuida, *imgEsci;
};
