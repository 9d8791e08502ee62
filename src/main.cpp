// Velmora: starts the application, shows the login form as soon as it exists, creates
// the other forms while the login waits, and runs until the login form or the main menu
// ends the program.
#include "app/Forms.h"
#include "app/TfrmPassword.h"
#include "ui/Application.h"

int main(int argc, char **argv) {
  Application app(argc, argv);
  Forms globalInstances{Forms::LoginFirst{}};
  globalInstances.frmPassword->show();
  app.exec();
  return 0;
}
