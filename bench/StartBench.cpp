// Program start: every global form created (the work done before the login form can
// appear), against a bare Qt window created and shown. Runs on the offscreen platform
// unless another one is asked for.
#include "BenchApplication.h"
#include "app/Forms.h"
#include "app/TfrmPassword.h"
#include "common/ProgramFolder.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

void StartWithEveryForm(benchmark::State &state) {
  Application();
  QTemporaryDir folder;
  ProgramFolder::setForTests(folder.path());
  for (auto _ : state) {
    Forms globalForms;
    forms().frmPassword->show();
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

}  // namespace

BENCHMARK(StartWithEveryForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BareWindow)->Unit(benchmark::kMillisecond);
