// Velmora: starts the application, shows the login form as soon as it exists (every
// other form is built when it is first reached), and runs until the login form or the
// main menu ends the program.
#include "app/Forms.h"
#include "app/TfrmPassword.h"
#include "ui/Application.h"

int main(int argc, char **argv) {
  Application app(argc, argv);
  Forms globalInstances;
  globalInstances.frmPassword->show();
  app.exec();
  return 0;
}
