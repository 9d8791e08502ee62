#pragma once
// The user guide Guida.pdf, shipped in the program folder and opened by the help dialog's
// link. It is made at build time (tools/CreaGuida.cpp) from the same help texts the
// forms show, one chapter per help page, through the program's own report engine. Its
// file name and title sit beside the help dialog (dialogs/HelpGuide.h).
#include <QString>
#include <vector>

#include "dialogs/HelpGuide.h"
#include "report/Layout.h"

namespace GuidaUtente {

// One help page: its title and the function that gives its text (paragraphs separated
// by an empty line), the same pair the form passes to the help dialog.
struct Capitolo {
  QString titolo;
  QString (*testo)();
};

// The chapters in order: the overview of the main menu, then each application's help
// followed by its export's. A new application's help joins the guide with one line here.
std::vector<Capitolo> Capitoli();

// The guide as a layout: A4, the title band, then for each chapter a band with its
// title txtCapitoloNN and one with its text memCapitoloNN, which runs over as many
// pages as it needs.
report::Report Impaginazione();

// Writes the guide as a PDF file at `path` (title kTitolo, subject "Velmora"). False
// on failure, with the reason in *error.
bool Crea(const QString &path, QString *error = nullptr);

}  // namespace GuidaUtente
