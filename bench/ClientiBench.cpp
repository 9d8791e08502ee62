// The customer export grid over 10,000 and 100,000 customers (dialog created, shown with
// its grid filled and painted, closed) and the customer find listing 90,000 of 100,000
// customers, sorted and shown, each against a plain sequential read of the same file:
// the counter "x_plain_read" is the time of one run divided by the time of one plain read;
// "rss_mb" is what the open dialog adds to the resident memory.
#include "BenchApplication.h"
#include "PlainRead.h"
#include "common/ClienteRecord.h"
#include "common/ProgramFolder.h"
#include "registries/RegistryExports.h"
#include "registries/TfrmTrovaClienti.h"
#include "ui/Edit.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

using C = ClienteFields;

// The resident memory of the process, in megabytes.
double ResidentMb() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> pages = statm.readAll().split(' ');
  return pages.size() > 1 ? double(pages[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// A customer archive of `count` records in its own temporary program folder, built once
// and removed at exit. Every tenth surname holds "Verdi", the others "Rossi".
struct CustomerArchive {
  QTemporaryDir folder;
  QString path;

  explicit CustomerArchive(int count) {
    path = folder.filePath(QString::fromLatin1(ArchivioClienti));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot create the benchmark archive");
    TCliente customer;
    for (int n = 0; n < count; ++n) {
      customer.ScriviCampo(C::Cognome, QStringLiteral("%1 %2").arg(n % 10 ? "Rossi" : "Verdi").arg(n % 997));
      customer.ScriviCampo(C::Nome, QStringLiteral("Mario"));
      customer.ScriviCampo(C::Ditta, QStringLiteral("Autofficina %1 snc").arg(n % 313));
      customer.ScriviCampo(C::Sesso, QStringLiteral("M"));
      customer.ScriviCampo(C::Recapito, QStringLiteral("333 %1").arg(n, 7, 10, QChar('0')));
      customer.ScriviCampo(C::IndirizzoRes, QStringLiteral("Via Garibaldi %1").arg(n % 200));
      customer.ScriviCampo(C::ProvRes, QStringLiteral("RM"));
      customer.ScriviCampo(C::ComuneRes, QStringLiteral("Roma"));
      customer.ScriviCampo(C::CapRes, QStringLiteral("00100"));
      customer.ScriviCampo(C::TelCasa, QStringLiteral("06 %1").arg(n, 7, 10, QChar('0')));
      customer.ScriviCampo(C::Email, QStringLiteral("cliente%1@esempio.it").arg(n));
      customer.ScriviCampo(C::CodFisc, QStringLiteral("RSSMRA80A01H%1U").arg(n % 1000, 3, 10, QChar('0')));
      customer.ScriviCampo(C::Iban, QStringLiteral("IT60X0542811101000000%1").arg(n % 1000000, 6, 10, QChar('0')));
      customer.ScriviCampo(C::Veicolo, QStringLiteral("Autovettura"));
      customer.ScriviCampo(C::Marca, QStringLiteral("Fiat Panda"));
      customer.ScriviCampo(C::Targa, QStringLiteral("AB%1CD").arg(n % 1000, 3, 10, QChar('0')));
      customer.ScriviCampo(C::Note, QStringLiteral("Cliente dal %1, tagliando ogni anno").arg(2000 + n % 25));
      file.write(customer.bytes());
    }
  }
};

const CustomerArchive &Customers(int count) {
  static std::map<int, std::unique_ptr<CustomerArchive>> archives;
  std::unique_ptr<CustomerArchive> &archive = archives[count];
  if (!archive) archive = std::make_unique<CustomerArchive>(count);
  return *archive;
}

double PlainReadNs(int count) {
  static std::map<int, double> best;
  if (!best.count(count)) best[count] = BestPlainReadNs(Customers(count).path, TCliente::Size);
  return best[count];
}

// From the editor's export button to the grid shown: the dialog created, shown (its grid
// filled and painted) and closed.
void CustomerExportGrid(benchmark::State &state) {
  Application();
  const int count = int(state.range(0));
  ProgramFolder::setForTests(Customers(count).folder.path());
  const double before = ResidentMb();
  double added = 0;
  AgainstPlainRead(state, PlainReadNs(count), count, [&](benchmark::State &s) {
    TfrmExpClienti dialog;
    dialog.show();
    QApplication::processEvents();
    dialog.grdRecords->viewport()->repaint();
    if (dialog.grdRecords->rowCount() != count) s.SkipWithError("unexpected grid");
    added = std::max(added, ResidentMb() - before);
  });
  state.counters["rss_mb"] = added;
}

// The find by surname lists 90,000 of 100,000 customers, sorted and shown.
void CustomerFind90000(benchmark::State &state) {
  Application();
  constexpr int kCount = 100000;
  ProgramFolder::setForTests(Customers(kCount).folder.path());
  AgainstPlainRead(state, PlainReadNs(kCount), kCount, [&](benchmark::State &s) {
    TfrmTrovaClienti dialog;
    dialog.show();
    dialog.filterFields.front()->setText(QStringLiteral("rossi"));
    dialog.btnCercaClick();
    QApplication::processEvents();
    dialog.lstRecords->viewport()->repaint();
    if (dialog.lstRecords->count() != 90000) s.SkipWithError("unexpected list");
    dialog.close();
  });
}

}  // namespace

BENCHMARK(CustomerExportGrid)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CustomerFind90000)->Unit(benchmark::kMillisecond)->Iterations(3);
