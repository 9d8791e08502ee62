// Program start. In process: every global form built, against a bare Qt window created
// and shown. As a process (velmora_start_probe): from the start of the process to its
// window exposed, the program against a bare Qt window in the same run, and the resident
// memory then. Runs on the offscreen platform unless another one is asked for.
#include "BenchApplication.h"
#include "app/Forms.h"
#include "app/TfrmPassword.h"
#include "common/ProgramFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

void StartWithEveryForm(benchmark::State &state) {
  Application();
  QTemporaryDir folder;
  ProgramFolder::setForTests(folder.path());
  for (auto _ : state) {
    Forms globalForms;
    globalForms.buildEvery();
    globalForms.frmPassword->show();
    QApplication::processEvents();
  }
}

void BareWindow(benchmark::State &state) {
  Application();
  for (auto _ : state) {
    QWidget window;
    window.show();
    QApplication::processEvents();
  }
}

// One start of the probe: milliseconds to the window exposed, and the resident megabytes
// then.
struct ProcessStart {
  double mappedMs = 0, residentMb = 0;
};

QByteArray awaitLine(QProcess &probe, const QByteArray &prefix) {
  while (true) {
    while (probe.canReadLine()) {
      const QByteArray line = probe.readLine().trimmed();
      if (line.startsWith(prefix)) return line;
    }
    if (!probe.waitForReadyRead(30000)) qFatal("the start probe said nothing: %s", probe.readAllStandardError().constData());
  }
}

ProcessStart StartProbe(const char *mode) {
  QProcess probe;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (!environment.contains("QT_QPA_PLATFORM")) environment.insert("QT_QPA_PLATFORM", "offscreen");
  probe.setProcessEnvironment(environment);
  QElapsedTimer clock;
  clock.start();
  probe.start(QStringLiteral(VELMORA_START_PROBE), {QString::fromLatin1(mode), QStringLiteral(VELMORA_PROGRAM_FOLDER)});
  ProcessStart start;
  awaitLine(probe, "mapped");
  start.mappedMs = double(clock.nsecsElapsed()) / 1e6;
  const QByteArray ready = awaitLine(probe, "ready");
  start.residentMb = ready.mid(6).toDouble() / 1024;
  probe.waitForFinished(30000);
  return start;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Each iteration starts a bare window and the program one after the other, so both meet
// the same load; the time of an iteration is the program's time to its window.
void AgainstBareWindowProcess(benchmark::State &state, const char *mode) {
  Application();
  std::vector<double> bare, mapped, resident, bareResident;
  for (auto _ : state) {
    const ProcessStart window = StartProbe("bare");
    const ProcessStart program = StartProbe(mode);
    state.SetIterationTime(program.mappedMs / 1000);
    bare.push_back(window.mappedMs);
    bareResident.push_back(window.residentMb);
    mapped.push_back(program.mappedMs);
    resident.push_back(program.residentMb);
  }
  state.counters["median_ms"] = Median(mapped);
  state.counters["bare_ms"] = Median(bare);
  state.counters["x_bare_window"] = Median(mapped) / Median(bare);
  state.counters["resident_MB"] = Median(resident);
  state.counters["bare_resident_MB"] = Median(bareResident);
}

// The program's start: the login window alone, the other forms built on first use.
void StartToLoginWindow(benchmark::State &state) { AgainstBareWindowProcess(state, "velmora"); }
// Every form built before the login window is shown, for comparison.
void StartEveryFormFirst(benchmark::State &state) { AgainstBareWindowProcess(state, "every-first"); }

}  // namespace

BENCHMARK(StartWithEveryForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BareWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(StartToLoginWindow)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);
BENCHMARK(StartEveryFormFirst)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);
