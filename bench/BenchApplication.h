#pragma once
// The one application object of the benchmarks that need widgets, on the offscreen
// platform unless another one is asked for.
#include <QApplication>

inline QApplication &Application() {
  static int argc = 1;
  static char name[] = "velmora_bench";
  static char *argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: a static QApplication would be torn down at exit after Qt's own globals,
  // and the process would end in a crash once the benchmarks have reported.
  static QApplication *application = new QApplication(argc, argv);
  return *application;
}
