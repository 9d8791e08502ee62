#pragma once
// The yardstick of the archive benchmarks: a plain sequential read of the same file, one
// record-sized chunk at a time. AgainstPlainRead reports the time of one run of a scan
// as the counter "x_plain_read", its multiple of the time of one plain read.
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <benchmark/benchmark.h>

inline void ReadPlainly(const QString &path, int recordSize) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot open the benchmark archive");
  QByteArray chunk(recordSize, Qt::Uninitialized);
  qint64 sum = 0;
  while (file.read(chunk.data(), chunk.size()) == chunk.size()) sum += static_cast<unsigned char>(chunk[7]);
  benchmark::DoNotOptimize(sum);
}

// Nanoseconds of one plain read of the file, the best of five.
inline double BestPlainReadNs(const QString &path, int recordSize) {
  double shortest = 0;
  for (int run = 0; run < 5; ++run) {
    QElapsedTimer timer;
    timer.start();
    ReadPlainly(path, recordSize);
    const double ns = double(timer.nsecsElapsed());
    shortest = run == 0 ? ns : std::min(shortest, ns);
  }
  return shortest;
}

// Runs `once` per iteration over an archive of `records` records and reports its time as
// a multiple of the plain read.
template <class Once>
void AgainstPlainRead(benchmark::State &state, double plainNs, int records, Once once) {
  QElapsedTimer timer;
  timer.start();
  for (auto _ : state) once(state);
  state.counters["x_plain_read"] = double(timer.nsecsElapsed()) / double(state.iterations()) / plainNs;
  state.SetItemsProcessed(state.iterations() * records);
}
