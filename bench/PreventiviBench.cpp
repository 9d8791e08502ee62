// The sales quote find (two filters, rows sorted) and the export grid filled over 10,000
// quotes, each against a plain sequential read of the same file: the counter
// "x_plain_read" is the time of one run divided by the time of one plain read.
#include "BenchApplication.h"
#include "PlainRead.h"
#include "common/DocumentoVenditaRecord.h"
#include "common/ProgramFolder.h"
#include "lists/ListSearch.h"
#include "salesdocs/TfrmExpPreventivi.h"
#include "salesdocs/TfrmTrovaPreventivi.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kQuotes = 10000;
using D = DocumentoVenditaFields;

// The archive in its own temporary program folder, built once and removed at exit.
struct QuoteArchive {
  QTemporaryDir folder;
  QString path;

  QuoteArchive() {
    ProgramFolder::setForTests(folder.path());
    path = ProgramFolder::file(QString::fromLatin1(ArchivioPreventivi));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot create the benchmark archive");
    TDocumentoVendita quote;
    for (int n = 0; n < kQuotes; ++n) {
      quote.ScriviCampo(D::Numero, QString::number(n + 1));
      quote.ScriviCampo(D::Data, QDate(2024, 1, 1).addDays(n % 730).toString("dd/MM/yyyy"));
      quote.ScriviCampo(D::Cognome, QStringLiteral("Rossi %1").arg(n % 50));
      quote.ScriviCampo(D::Nome, QStringLiteral("Mario"));
      quote.ScriviCampo(D::CodFisc, QStringLiteral("RSSMRA80A01H%1U").arg(n % 1000, 3, 10, QChar('0')));
      quote.ScriviCampo(D::Oggetto, QStringLiteral("Quattro pneumatici invernali"));
      quote.ScriviCampo(D::Note, QStringLiteral("Consegna in officina"));
      quote.ScriviCampo(D::Prezzo, QStringLiteral("%1,00").arg(n % 900));
      file.write(quote.bytes());
    }
  }
};

const QuoteArchive &Quotes() {
  static const QuoteArchive archive;
  return archive;
}

double PlainReadNs() {
  static const double best = BestPlainReadNs(Quotes().path, TDocumentoVendita::Size);
  return best;
}

void FindQuotesTwoFilters(benchmark::State &state) {
  const ArchiveType archive = ArchiveType::Of<TDocumentoVendita>(Quotes().path);
  AgainstPlainRead(state, PlainReadNs(), kQuotes, [&](benchmark::State &s) {
    ScanResult found =
        CercaSchede(archive, {{D::Data, QStringLiteral("2024")}, {D::Cognome, "rossi 1"}}, RigaPreventivo());
    if (!found.ok) s.SkipWithError("archive failure");
    OrdinaRighe(found.rows);
    benchmark::DoNotOptimize(found.rows.data());
  });
}

// Showing the export dialog fills its grid with every quote.
void ExportGridFill(benchmark::State &state) {
  Application();
  ProgramFolder::setForTests(Quotes().folder.path());  // another benchmark may have moved it
  TfrmExpPreventivi dialog;
  AgainstPlainRead(state, PlainReadNs(), kQuotes, [&](benchmark::State &s) {
    dialog.show();
    if (dialog.grdRecords->rowCount() != kQuotes) s.SkipWithError("unexpected grid");
    dialog.hide();
  });
}

}  // namespace

BENCHMARK(FindQuotesTwoFilters)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportGridFill)->Unit(benchmark::kMillisecond);
