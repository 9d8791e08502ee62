// Scanning a large customer archive through TArchivio, decoding every field, against
// a plain sequential read of the same file.
#include "common/Archive.h"
#include "common/ClienteRecord.h"
#include "common/ProgramFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Builds a 100,000-record customer archive once in a temporary program folder, then times two
// scans of it: TArchivio decoding every field of every record, and a raw read in record-sized
// chunks. Both report the same item and byte counts, so their rates compare directly. Archive()
// runs first in the decoding benchmark because its constructor sets the program folder and writes
// the file that the scan names.
constexpr int kRecords = 100000;

// The archive, built once in a temporary program folder and removed at exit.
struct LargeArchive {
  QTemporaryDir folder;
  QString path;

  LargeArchive() {
    // Set before building the path, since ProgramFolder::file resolves the name inside that
    // folder.
    ProgramFolder::setForTests(folder.path());
    path = ProgramFolder::file(QString::fromLatin1(ArchivioClienti));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
      qFatal("cannot create the benchmark archive");
    TCliente record;
    for (int n = 1; n <= kRecords; ++n) {
      for (int f = 0; f < TCliente::NumeroCampi; ++f) {
        const Field field = TCliente::Layout[f];
        // Half the capacity, so every field has text and unused bytes.
        const QString text = QStringLiteral("%1 è %2").arg(n).arg(f);
        // For a capacity of 40 the width is 21, so record 1, field 0 becomes "1 è 0" padded with x
        // to 21 characters.
        record.ScriviCampo(field, text.leftJustified(field.capacity / 2 + 1, u'x'));
      }
      // One TCliente is reused, and every field is rewritten on each pass, so no text carries over
      // between records.
      file.write(record.bytes());
    }
  }
};

const LargeArchive &Archive() {
  // Built on the first call only and shared by both benchmarks.
  static const LargeArchive archive;
  return archive;
}

void ScanDecodingEveryField(benchmark::State &state) {
  Archive();
  for (auto _ : state) {
    TArchivio archive(ArchivioClienti, TCliente::Size);
    TCliente record;
    qint64 characters = 0;
    // Summing the decoded lengths into characters, which goes to DoNotOptimize, keeps the decoding
    // from being optimized away.
    const bool ok = archive.ApriArchivio() && archive.Scorri(record, [&](int) {
      for (int f = 0; f < TCliente::NumeroCampi; ++f)
        characters += record.LeggiCampo(TCliente::Layout[f]).size();
      return true;
    });
    if (!ok)
      state.SkipWithError("archive failure");
    benchmark::DoNotOptimize(characters);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  state.SetBytesProcessed(state.iterations() * qint64(kRecords) * TCliente::Size);
}

void PlainSequentialRead(benchmark::State &state) {
  const QString path = Archive().path;
  for (auto _ : state) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
      state.SkipWithError("cannot open");
    QByteArray chunk(TCliente::Size, Qt::Uninitialized);
    qint64 sum = 0;
    // Stops at the first short read, and touching one byte per chunk keeps the read observable.
    while (file.read(chunk.data(), chunk.size()) == chunk.size())
      sum += static_cast<unsigned char>(chunk[0]);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  state.SetBytesProcessed(state.iterations() * qint64(kRecords) * TCliente::Size);
}

}  // namespace

BENCHMARK(ScanDecodingEveryField)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSequentialRead)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
