#include "support/AppTest.h"

#include <QDir>
#include <QFile>

#include "support/TestPaths.h"

AppTest::AppTest() {
  copyShippedFiles();
  globalInstances = std::make_unique<Forms>();
}

// The files of dist/ and those the build makes (the alarm sound).
void AppTest::copyShippedFiles() {
  for (const QDir &shipped : {QDir(QStringLiteral(VELMORA_SOURCE_DIR "/dist")), QDir(QStringLiteral(VELMORA_GENERATED_DIR))})
    for (const QString &name : shipped.entryList(QDir::Files))
      QFile::copy(shipped.filePath(name), programFile(name));
}

AppTest::~AppTest() { globalInstances.reset(); }
