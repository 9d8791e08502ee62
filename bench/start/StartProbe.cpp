// The program's start as a child process of the start benchmark. Modes:
//   velmora      as the executable starts: the login form alone (the others are built on first use)
//   every-first  every form built before the login form is shown, for comparison
//   bare         a bare Qt window
// The second argument is the program folder. The probe prints "mapped" when its first
// window is exposed, then "ready <resident kB>", and ends.
#include <QApplication>
#include <QFile>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "app/Forms.h"
#include "app/TfrmPassword.h"
#include "common/ProgramFolder.h"
#include "ui/Application.h"

namespace {

long residentKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
  return -1;
}

void say(const QByteArray &line) {
  std::fputs(line.constData(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Tells the first exposed window and the resident memory then, and ends the run.
class Watch : public QObject {
protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Expose && !told_) {
      auto *window = qobject_cast<QWindow *>(watched);
      if (window && window->isExposed()) {
        told_ = true;
        say("mapped");
        say("ready " + QByteArray::number(residentKb()));
        QCoreApplication::quit();
      }
    }
    return false;
  }

private:
  bool told_ = false;
};

}  // namespace

int main(int argc, char **argv) {
  const QByteArray mode = argc > 1 ? argv[1] : "";
  if (argc > 2) ProgramFolder::setForTests(QString::fromLocal8Bit(argv[2]));
  if (mode == "bare") {
    QApplication app(argc, argv);
    Watch watch;
    app.installEventFilter(&watch);
    QWidget window;
    window.show();
    return app.exec();
  }
  if (mode != "velmora" && mode != "every-first") {
    std::fprintf(stderr, "usage: %s velmora|every-first|bare [program folder]\n", argv[0]);
    return 2;
  }
  Application app(argc, argv);
  Forms globalInstances;
  if (mode == "every-first") globalInstances.buildEvery();
  Watch watch;
  app.installEventFilter(&watch);
  globalInstances.frmPassword->show();
  app.exec();
  return 0;
}
