#pragma once
// The sales documents menu: its four buttons open the 50-line and 30-line quote and
// transport document editors; closing it any other way brings back the main menu. Its
// panel, centred in the window, holds the title band, the selection area with the
// buttons in their two frames and the bottom band with help and exit.
#include <QFrame>

#include "dialogs/SubMenu.h"
#include "ui/Controls.h"

class TfrmMenuPreventivi : public SubMenu {
  Q_OBJECT
public:
  explicit TfrmMenuPreventivi(QWidget *owner = nullptr);

  QFrame *panContainer;
  QLabel *lblIstruzioni;
  Button *btnPreventivi, *btnPreventiviBrevi, *btnDDT, *btnDDTBrevi;
  PictureButton *imgGuida, *imgEsci;

protected:
  void resizeEvent(QResizeEvent *event) override;
};
