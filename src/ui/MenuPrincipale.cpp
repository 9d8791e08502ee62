/*
 * Keeps the shell's function for the main menu and calls it afresh on each request; with none set,
 * callers get nothing.
 */
#include "ui/MenuPrincipale.h"

#include "ui/Form.h"

namespace {
Form *(*menuPrincipale)() = nullptr;
}  // namespace

void ImpostaMenuPrincipale(Form *(*menu)()) { menuPrincipale = menu; }

Form *MenuPrincipale() { return menuPrincipale ? menuPrincipale() : nullptr; }

void TornaAlMenuPrincipale() {
  if (Form *menu = MenuPrincipale()) menu->show();
}
