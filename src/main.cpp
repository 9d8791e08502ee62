// Velmora: starts the application, creates every form (the login form first) and runs
// until the login form or the main menu ends the program.
#include "app/Forms.h"
#include "app/TfrmPassword.h"
#include "ui/Application.h"

int main(int argc, char **argv) {
  Application app(argc, argv);
  Forms globalInstances;
  forms().frmPassword->show();
  app.exec();
  return 0;
}
