// The work-sheet summary and the find over a year of 20,000 sheets, each against a plain
// sequential read of the same file: the counter "x_plain_read" is the time of one run
// divided by the time of one plain read, the cost of decoding, filtering and building rows.
#include "PlainRead.h"
#include "common/SchedaLavoroRecord.h"
#include "lists/ListSearch.h"
#include "worksheets/RigaLavoro.h"
#include "worksheets/RiepilogoLavoro.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSheets = 20000;
using L = SchedaLavoroFields;

// The archive, built once in its own temporary folder (an absolute path, so the program
// folder of the other benchmarks is left alone) and removed at exit.
struct YearArchive {
  QTemporaryDir folder;
  QString path;

  YearArchive() {
    path = QDir(folder.path()).filePath("2020.lav");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot create the benchmark archive");
    TSchedaLavoro sheet;
    for (int n = 0; n < kSheets; ++n) {
      sheet.ScriviCampo(L::NumScheda, QString::number(n + 1));
      sheet.ScriviCampo(L::Data, QDate(2020, 1, 1).addDays(n % 366).toString("dd/MM/yyyy"));
      sheet.ScriviCampo(L::Cliente, QStringLiteral("Cliente %1 Rossi").arg(n % 500));
      sheet.ScriviCampo(L::Recapito, QStringLiteral("333 %1").arg(n));
      sheet.ScriviCampo(L::Marca, QStringLiteral("Marca %1").arg(n % 40));
      sheet.ScriviCampo(L::Targa, QStringLiteral("AB%1CD").arg(n % 1000, 3, 10, QChar('0')));
      sheet.ScriviCampo(L::Lavori, QStringLiteral("Tagliando e controllo freni"));
      sheet.ScriviCampo(L::TotFattura, QStringLiteral("%1,50").arg(n % 300));
      file.write(sheet.bytes());
    }
  }
};

const YearArchive &Year() {
  static const YearArchive archive;
  return archive;
}

double PlainReadNs() {
  static const double best = BestPlainReadNs(Year().path, TSchedaLavoro::Size);
  return best;
}

template <class Once>
void AgainstPlainRead(benchmark::State &state, Once once) {
  ::AgainstPlainRead(state, PlainReadNs(), kSheets, once);
}

void SummaryOfTheYear(benchmark::State &state) {
  AgainstPlainRead(state, [](benchmark::State &s) {
    const RiepilogoLavoro summary =
        CaricaRiepilogoLavoro({Year().path, QDate(2020, 3, 1), QDate(2020, 9, 30), QStringLiteral("rossi"), {}});
    if (!summary.ok) s.SkipWithError("archive failure");
    benchmark::DoNotOptimize(summary.totale);
  });
}

void FindTwoFilters(benchmark::State &state) {
  const ArchiveType archive = ArchiveType::Of<TSchedaLavoro>(Year().path);
  AgainstPlainRead(state, [&](benchmark::State &s) {
    ScanResult found = CercaSchede(archive, {{L::Cliente, QStringLiteral("cliente 1")}, {L::Lavori, "freni"}},
                                   RigaLavoro());
    if (!found.ok) s.SkipWithError("archive failure");
    OrdinaRighe(found.rows);
    benchmark::DoNotOptimize(found.rows.data());
  });
}

void PlainReadOfTheSheets(benchmark::State &state) {
  AgainstPlainRead(state, [](benchmark::State &) { ReadPlainly(Year().path, TSchedaLavoro::Size); });
}

}  // namespace

BENCHMARK(SummaryOfTheYear)->Unit(benchmark::kMillisecond);
BENCHMARK(FindTwoFilters)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainReadOfTheSheets)->Unit(benchmark::kMillisecond);
