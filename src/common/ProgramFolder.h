#pragma once
// The program folder: where every archive, settings file and produced file lives.
// It is the folder of the running executable; tests point it at a temporary folder.
#include <QString>

namespace ProgramFolder {
// The folder, without a trailing separator.
QString path();
// path() + "/" + fileName.
QString file(const QString &fileName);
// Test seam: an empty folder restores the executable's folder.
void setForTests(const QString &folder);
}

// A year as typed to open a yearly archive: exactly four digits 0-9, nothing around
// them, so no typed text can name a file outside the program folder.
bool AnnoValido(const QString &text);
// The yearly archive of a year: the program folder + the year + the extension (".lav").
QString ArchivioAnno(const QString &anno, const QString &estensione);
