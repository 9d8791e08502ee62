#pragma once
// The login form: the main form, the first window the user sees. The right password
// opens the main menu; "Cambia Password" opens the change dialog. Closing it ends the
// program.
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"

class TfrmPassword : public Form {
  Q_OBJECT
public:
  explicit TfrmPassword(QWidget *owner = nullptr);

  Edit *txtPassword;
  Button *cmdOK;
  Button *cmdEsci;
  Button *btnCambiaPassword;
  QLabel *lblMemory;
  QLabel *imgTitolo, *imgLogo, *imgPadlock;
  QLabel *lblRigo01, *lblRigo02, *lblRigo03, *lblRigo04, *lblRigo05;

  void cmdOKClick();
  void cmdEsciClick();
  void btnCambiaPasswordClick();

protected:
  void FormShow() override;
  void FormClose() override;

private:
  void abilitaOK();
};
