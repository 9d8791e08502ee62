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
