// The program's start as a child process of the start benchmark. Modes:
//   velmora      as the executable starts: the login form first, the other forms while it waits
//   every-first  every form created before the login form is shown (the start as it was)
//   bare         a bare Qt window
// The second argument is the program folder. The probe prints "mapped" when its first
// window is exposed, then "ready <resident kB>" once every form exists, and ends.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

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

// Tells the first exposed window, then waits until `ready` holds to tell the memory.
class Watch : public QObject {
public:
  explicit Watch(std::function<bool()> ready) : ready_(std::move(ready)) {
    poll_.setInterval(5);
    connect(&poll_, &QTimer::timeout, this, [this] {
      if (!ready_()) return;
      poll_.stop();
      say("ready " + QByteArray::number(residentKb()));
      QCoreApplication::quit();
    });
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Expose && !poll_.isActive()) {
      auto *window = qobject_cast<QWindow *>(watched);
      if (window && window->isExposed()) {
        say("mapped");
        poll_.start();
      }
    }
    return false;
  }

private:
  std::function<bool()> ready_;
  QTimer poll_;
};

}  // namespace

int main(int argc, char **argv) {
  const QByteArray mode = argc > 1 ? argv[1] : "";
  if (argc > 2) ProgramFolder::setForTests(QString::fromLocal8Bit(argv[2]));
  if (mode == "bare") {
    QApplication app(argc, argv);
    Watch watch([] { return true; });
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
  std::optional<Forms> globalInstances;
  if (mode == "velmora")
    globalInstances.emplace(Forms::LoginFirst{});
  else
    globalInstances.emplace();
  Watch watch([&] { return globalInstances->complete(); });
  app.installEventFilter(&watch);
  globalInstances->frmPassword->show();
  app.exec();
  return 0;
}
