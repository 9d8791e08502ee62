#include "common/ProgramFolder.h"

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
  while (folder.size() > 1 && folder.endsWith(u'/'))
    folder.chop(1);
  return folder;
}

QString ProgramFolder::file(const QString &fileName) { return path() + u'/' + fileName; }

void ProgramFolder::setForTests(const QString &folder) { FolderForTests() = folder; }
