// The find over 20,000 tyre quotes (two filters, sorted rows) against a plain sequential
// read of the same file: the counter "x_plain_read" is the time of one find divided by the
// time of one plain read.
#include "PlainRead.h"
#include "common/PreventivoPneRecord.h"
#include "lists/ListSearch.h"
#include "tyres/ListeRicevutePne.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kQuotes = 20000;
using P = PreventivoPneCampi;

// The archive, built once in its own temporary folder and removed at exit.
struct QuoteArchive {
  QTemporaryDir folder;
  QString path;

  QuoteArchive() {
    path = QDir(folder.path()).filePath(ArchivioPreventiviPne);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot create the benchmark archive");
    TPreventivoPne quote;
    for (int n = 0; n < kQuotes; ++n) {
      quote.ScriviCampo(P::NumFatt, QString::number(n + 1));
      quote.ScriviCampo(P::Data, QDate(2026, 1, 1).addDays(n % 365).toString("dd/MM/yyyy"));
      quote.ScriviCampo(P::Cliente, QStringLiteral("Cliente %1 Rossi").arg(n % 500));
      quote.ScriviCampo(P::IvaCliente, QStringLiteral("%1").arg(n, 11, 10, QChar('0')));
      quote.ScriviCampo(P::Riferimenti, QStringLiteral("Ordine %1").arg(n % 90));
      quote.ScriviCampo(P::Note, QStringLiteral("Quattro pneumatici invernali con montaggio"));
      quote.ScriviCampo(P::TotFattura, QStringLiteral("%1,50").arg(n % 900));
      file.write(quote.bytes());
    }
  }
};

const QuoteArchive &Quotes() {
  static const QuoteArchive archive;
  return archive;
}

double PlainReadNs() {
  static const double best = BestPlainReadNs(Quotes().path, TPreventivoPne::Size);
  return best;
}

void FindTyreQuotesTwoFilters(benchmark::State &state) {
  const ArchiveType archive = ArchiveType::Of<TPreventivoPne>(Quotes().path);
  AgainstPlainRead(state, PlainReadNs(), kQuotes, [&](benchmark::State &s) {
    ScanResult found = CercaSchede(
        archive, {{P::Cliente, QStringLiteral("cliente 1")}, {P::Note, QStringLiteral("invernali")}},
        RigaPreventivoPne());
    if (!found.ok) s.SkipWithError("archive failure");
    OrdinaRighe(found.rows);
    benchmark::DoNotOptimize(found.rows.data());
  });
}

void PlainReadOfTheTyreQuotes(benchmark::State &state) {
  AgainstPlainRead(state, PlainReadNs(), kQuotes,
                   [](benchmark::State &) { ReadPlainly(Quotes().path, TPreventivoPne::Size); });
}

}  // namespace

BENCHMARK(FindTyreQuotesTwoFilters)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainReadOfTheTyreQuotes)->Unit(benchmark::kMillisecond);
