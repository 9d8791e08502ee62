// The invoice find (two filters, rows sorted), the unpaid list, the income summary of a
// year and the turnover charts' month sums over 5,000 invoices, each against a plain sequential read of the same file: the counter "x_plain_read" is
// the time of one run divided by the time of one plain read.
#include "PlainRead.h"
#include "common/FatturaRecord.h"
#include "einvoice/IncassiMensili.h"
#include "einvoice/RigaFattura.h"
#include "engines/FollowUpList.h"
#include "lists/ListSearch.h"
#include "lists/RiepilogoPeriodo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kInvoices = 5000;
using F = FatturaFields;

// The archive, built once in its own temporary folder and removed at exit.
struct InvoiceArchive {
  QTemporaryDir folder;
  QString path;

  InvoiceArchive() {
    path = QDir(folder.path()).filePath(ArchivioFatture);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot create the benchmark archive");
    TFattura invoice;
    for (int n = 0; n < kInvoices; ++n) {
      invoice.ScriviCampo(F::Numero, QStringLiteral("%1").arg(n + 1, 5, 10, QChar('0')));
      invoice.ScriviCampo(F::Data, QDate(2024, 1, 1).addDays(n % 730).toString("dd/MM/yyyy"));
      invoice.ScriviCampo(F::DenominazioneCliente, QStringLiteral("Cliente %1 Srl").arg(n % 400));
      invoice.ScriviCampo(F::CognomeCliente, QStringLiteral("Rossi %1").arg(n % 50));
      invoice.ScriviCampo(F::CodFiscCliente, QStringLiteral("RSSMRA80A01H%1U").arg(n % 1000, 3, 10, QChar('0')));
      invoice.ScriviCampo(F::CampoLinea(F::DescBene, 1), QStringLiteral("Tagliando e controllo freni"));
      invoice.ScriviCampo(F::TotFattura, QStringLiteral("%1,40").arg(n % 900));
      invoice.ScriviCampo(F::FlagSaldata, SiNo(n % 4 == 0 ? false : true));
      file.write(invoice.bytes());
    }
  }
};

const InvoiceArchive &Invoices() {
  static const InvoiceArchive archive;
  return archive;
}

double PlainReadNs() {
  static const double best = BestPlainReadNs(Invoices().path, TFattura::Size);
  return best;
}

template <class Once>
void AgainstPlainRead(benchmark::State &state, Once once) {
  ::AgainstPlainRead(state, PlainReadNs(), kInvoices, once);
}

void FindInvoicesTwoFilters(benchmark::State &state) {
  const ArchiveType archive = ArchiveType::Of<TFattura>(Invoices().path);
  AgainstPlainRead(state, [&](benchmark::State &s) {
    ScanResult found =
        CercaSchede(archive, {{F::Data, QStringLiteral("2024")}, {F::CognomeCliente, "rossi 1"}}, RigaFattura());
    if (!found.ok) s.SkipWithError("archive failure");
    OrdinaRighe(found.rows);
    benchmark::DoNotOptimize(found.rows.data());
  });
}

// The unpaid list's own configuration: FlagSaldata exactly "No", in archive order.
void UnpaidInvoices(benchmark::State &state) {
  const ArchiveType archive = ArchiveType::Of<TFattura>(Invoices().path);
  const ListDialogConfig unpaid =
      FollowUpConfig({"", archive, RigaFattura(), F::FlagSaldata, "", nullptr, SiNo(false)});
  AgainstPlainRead(state, [&](benchmark::State &s) {
    const ScanResult listed = ScorriRighe(unpaid.archive, unpaid.row, unpaid.listed);
    if (!listed.ok || listed.rows.size() != kInvoices / 4) s.SkipWithError("unexpected list");
    benchmark::DoNotOptimize(listed.rows.data());
  });
}

// The income summary's own request: no filters, the whole of 2024 (half the archive),
// rows built and sorted, the totals summed.
void IncomeSummaryOfAYear(benchmark::State &state) {
  const RichiestaRiepilogo year{.archivio = ArchiveType::Of<TFattura>(Invoices().path),
                                .riga = RigaFattura(),
                                .filtri = {{F::CodFiscCliente, {}}, {F::CampoLinea(F::DescBene, 1), {}}},
                                .campoData = F::Data,
                                .campoImporto = F::TotFattura,
                                .inizio = QDate(2024, 1, 1),
                                .fine = QDate(2024, 12, 31),
                                .senzaImportoEscluso = true};
  std::size_t of2024 = 0;  // the archive's invoices dated in 2024 (day n % 730 from its first day)
  for (int n = 0; n < kInvoices; ++n) of2024 += n % 730 < 366 ? 1 : 0;
  AgainstPlainRead(state, [&](benchmark::State &s) {
    const RiepilogoPeriodo summary = CaricaRiepilogo(year);
    if (!summary.ok || summary.righe.size() != of2024) s.SkipWithError("unexpected summary");
    benchmark::DoNotOptimize(summary.totale);
  });
}

// The turnover charts' twelve sums of 2024.
void MonthSumsOfAYear(benchmark::State &state) {
  const ArchiveType archive = ArchiveType::Of<TFattura>(Invoices().path);
  AgainstPlainRead(state, [&](benchmark::State &s) {
    const IncassiMensili sums = CaricaIncassiMensili(archive, QStringLiteral("2024"));
    if (!sums.ok || sums.somme[0] == 0) s.SkipWithError("unexpected sums");
    benchmark::DoNotOptimize(sums.somme.data());
  });
}

void PlainReadOfTheInvoices(benchmark::State &state) {
  AgainstPlainRead(state, [](benchmark::State &) { ReadPlainly(Invoices().path, TFattura::Size); });
}

}  // namespace

BENCHMARK(FindInvoicesTwoFilters)->Unit(benchmark::kMillisecond);
BENCHMARK(UnpaidInvoices)->Unit(benchmark::kMillisecond);
BENCHMARK(IncomeSummaryOfAYear)->Unit(benchmark::kMillisecond);
BENCHMARK(MonthSumsOfAYear)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainReadOfTheInvoices)->Unit(benchmark::kMillisecond);
