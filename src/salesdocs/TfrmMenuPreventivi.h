#pragma once
// The sales documents menu: its four buttons open the 50-line and 30-line quote and
// transport document editors (tags "preventivi", "preventivi_pb", "ddt", "ddt_pb");
// closing it any other way brings back the main menu. Its 995 x 692 panel, centred in the
// maximised window, holds the title band, the selection area with the buttons in their
// two frames and the bottom band with help and exit; its pictures are drawn in its own
// source file.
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
