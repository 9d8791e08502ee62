// The schedule's due-date check over a year of 50,000 cards, against a plain sequential
// read of the same file: the ratio of the two is the cost of decoding and judging dates.
#include "common/ScadenzaRecord.h"
#include "schedule/Scadenze.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kCards = 50000;
using S = ScadenzaFields;

// The archive, built once in its own temporary folder (an absolute path, so the program
// folder of the other benchmarks is left alone) and removed at exit.
struct YearArchive {
  QTemporaryDir folder;
  QString path;

  YearArchive() {
    path = QDir(folder.path()).filePath("2025.sca");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot create the benchmark archive");
    TScadenza card;
    for (int n = 0; n < kCards; ++n) {
      const QDate date = QDate(2025, 1, 1).addDays(n % 365);
      card.ScriviCampo(S::Giorno, date.toString("dd"));
      card.ScriviCampo(S::Data, date.toString("dd/MM/yyyy"));
      card.ScriviCampo(S::Avviso, QString::number(n % 30));
      card.ScriviCampo(S::Marca, QStringLiteral("Marca %1").arg(n));
      card.ScriviCampo(S::Manutenzione, QStringLiteral("Tagliando"));
      file.write(card.bytes());
    }
  }
};

const YearArchive &Year() {
  static const YearArchive archive;
  return archive;
}

void DueDateCheck(benchmark::State &state) {
  const QString path = Year().path;
  for (auto _ : state) {
    const Scadenze::Controllo controllo = Scadenze::ControllaScadenze(path, QDate(2025, 6, 15));
    if (!controllo.ok) state.SkipWithError("archive failure");
    benchmark::DoNotOptimize(controllo.imminenti);
  }
  state.SetItemsProcessed(state.iterations() * kCards);
}

void PlainReadOfTheYear(benchmark::State &state) {
  const QString path = Year().path;
  for (auto _ : state) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
    QByteArray chunk(TScadenza::Size, Qt::Uninitialized);
    qint64 sum = 0;
    while (file.read(chunk.data(), chunk.size()) == chunk.size()) sum += static_cast<unsigned char>(chunk[19]);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCards);
}

}  // namespace

BENCHMARK(DueDateCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainReadOfTheYear)->Unit(benchmark::kMillisecond);
