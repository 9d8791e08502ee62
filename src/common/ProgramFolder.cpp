/*
 * Resolves the program folder from the executable's directory, or from a test folder when one is
 * set, strips trailing slashes, and builds file paths under it, yearly archives included.
 */
#include "common/ProgramFolder.h"

#include "common/Text.h"

#include <QCoreApplication>

namespace {
QString &FolderForTests() {
  static QString folder;
  return folder;
}
}  // namespace

QString ProgramFolder::path() {
  QString folder = FolderForTests().isEmpty() ? QCoreApplication::applicationDirPath()
                                              : FolderForTests();
  // At least one character is kept, so "/" stays "/" while "/tmp//" becomes "/tmp".
  while (folder.size() > 1 && folder.endsWith(u'/'))
    folder.chop(1);
  return folder;
}

QString ProgramFolder::file(const QString &fileName) { return path() + u'/' + fileName; }

void ProgramFolder::setForTests(const QString &folder) { FolderForTests() = folder; }

bool AnnoValido(const QString &text) { return text.size() == 4 && SoloCifre(text); }

QString ArchivioAnno(const QString &anno, const QString &estensione) {
  return ProgramFolder::file(anno + estensione);
}
