/*
 * Puts a generated xdg-open script first on the PATH and swaps the shell service for the real
 * DesktopShell while the object lives; addresses reads back what the script noted. The destructor
 * waits for the openers, then restores the services and the PATH, undoing the setup in reverse
 * order.
 */
#include "support/StandInXdgOpen.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {
const QString kNoted = QStringLiteral("indirizzi");
}

StandInXdgOpen::StandInXdgOpen(const QByteArray &ending, const QByteArray &interpreter) : path_(qgetenv("PATH")) {
  QFile script(bin_.filePath(QStringLiteral("xdg-open")));
  if (!script.open(QIODevice::WriteOnly)) ADD_FAILURE() << "no stand-in xdg-open";
  script.write("#!" + interpreter + "\nprintf '%s\\n' \"$1\" >> '" + bin_.filePath(kNoted).toUtf8() + "'\n" + ending +
               "\n");
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("PATH", bin_.path().toUtf8() + ':' + path_);
  Services mixed = services();
  mixed.shell = &desktop_;
  previous_ = installServices(mixed);
}

StandInXdgOpen::~StandInXdgOpen() {
  waitForOpeners();
  installServices(previous_);
  qputenv("PATH", path_);
}

// The openers run as children of the application until they have been reported.
bool StandInXdgOpen::waitForOpeners() {
  return QTest::qWaitFor([] { return QCoreApplication::instance()->findChildren<QProcess *>().isEmpty(); }, 10000);
}

QStringList StandInXdgOpen::addresses() const {
  QFile noted(bin_.filePath(kNoted));
  if (!noted.open(QIODevice::ReadOnly)) return {};
  // Each run appended one line, and SkipEmptyParts drops the empty piece after the final newline.
  return QString::fromUtf8(noted.readAll()).split('\n', Qt::SkipEmptyParts);
}
