#pragma once
// The program's real opener (not the test double) against a stand-in xdg-open put first
// on the PATH while this lives: a script that notes the address it was given and then
// ends as told ("exit 0", "exit 3", ...). A script whose interpreter is missing cannot start.
#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include "ui/Services.h"

class StandInXdgOpen {
public:
  explicit StandInXdgOpen(const QByteArray &ending, const QByteArray &interpreter = "/bin/sh");
  ~StandInXdgOpen();
  StandInXdgOpen(const StandInXdgOpen &) = delete;
  StandInXdgOpen &operator=(const StandInXdgOpen &) = delete;

  // Spins the event loop until every opener started so far has ended and been reported.
  static bool waitForOpeners();
  // The addresses the script was given, in order.
  QStringList addresses() const;

private:
  QTemporaryDir bin_;
  QByteArray path_;
  DesktopShell desktop_;
  Services previous_;
};
