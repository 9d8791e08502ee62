// Writes the user guide Guida.pdf at build time: creaguida <path of the PDF file>.
// Runs on Qt's offscreen platform; the texts and the layout come from the program.
#include <cstdio>

#include "app/UserGuide.h"
#include "ui/Application.h"

int main(int argc, char **argv) {
  Application app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s <file PDF della guida>\n", argv[0]);
    return 2;
  }
  QString error;
  if (!GuidaUtente::Crea(QString::fromLocal8Bit(argv[1]), &error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  return 0;
}
