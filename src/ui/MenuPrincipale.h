#pragma once
// The way back to the main menu. The program's shell names its main menu once, at start;
// the editors, sub-menus and summaries that go back to it when they close call
// TornaAlMenuPrincipale, so that no form below the shell needs to know it.
class Form;

void ImpostaMenuPrincipale(Form *(*menu)());
// The main menu; null while the shell has named none.
Form *MenuPrincipale();
// Shows the main menu; nothing while the shell has named none.
void TornaAlMenuPrincipale();
