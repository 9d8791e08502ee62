#include "support/AppTest.h"

#include <QDir>
#include <QFile>

AppTest::AppTest() {
  const QDir shipped(QStringLiteral(VELMORA_SOURCE_DIR "/dist"));
  for (const QString &name : shipped.entryList(QDir::Files))
    QFile::copy(shipped.filePath(name), programFile(name));
  globalInstances = std::make_unique<Forms>();
}

AppTest::~AppTest() { globalInstances.reset(); }
