#pragma once
// The password change dialog: the old password, the new one and its confirmation.
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"

class TfrmCambiaPassword : public Form {
  Q_OBJECT
public:
  explicit TfrmCambiaPassword(QWidget *owner = nullptr);

  Edit *txtPasswordOld, *txtPasswordNew, *txtConferma;
  Button *cmdOK;
  Button *cmdEsci;
  QLabel *lblMemory;
  QLabel *imgTitolo, *imgLogo, *imgChiave;
  QLabel *lblRigo01, *lblRigo02;

  void cmdOKClick();
  void cmdEsciClick();

protected:
  void FormShow() override;
  void FormClose() override;

private:
  void abilitaOK();
};
