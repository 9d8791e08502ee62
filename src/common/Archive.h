#pragma once
// Archives: files of fixed-size records with no header, in the program folder.
// A record is a packed run of text fields; a field of capacity c takes c + 1 bytes,
// one length byte followed by c bytes of Windows-1252 text. Positions are 1-based
// and are a record's only identity; records are never removed or moved.
//
// Every user action opens the archive, reads or writes, and closes it again.
// Failures are reported by return values, never by exceptions: false, -1 or the
// position 0. A failed step also closes the archive, so a chain of steps stops at
// the first failure; the caller then shows ArchiveFailureMessage.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>

class QLockFile;

// The message of every archive failure (LF CR LF CR between the two sentences).
inline const QString ArchiveFailureMessage = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// The text of a yes/no field: "Sì" or "No".
QString SiNo(bool yes);

// What a field holds. A number (amount, quantity, rate, total, stock) is never cut to
// its capacity: a save that meets one too long stops instead (NumberFit.h). Text is cut.
enum class FieldKind { Testo, Numero };

// One entry of a record declaration: the field's enumerator, its capacity and its kind.
struct FieldSpec {
  int index;
  int capacity;
  FieldKind kind = FieldKind::Testo;
};

// A field's place in its record, and its kind.
struct Field {
  int offset;
  int capacity;
  FieldKind kind = FieldKind::Testo;
};

// The fields of one record type in file order, offsets computed at compile time.
template <std::size_t N>
struct RecordLayout {
  std::array<Field, N> fields{};
  int size = 0;       // bytes of one record
  bool valid = true;  // entries in enumerator order, capacities 1 to 255

  constexpr explicit RecordLayout(const FieldSpec (&specs)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
      valid = valid && specs[i].index == int(i) && specs[i].capacity >= 1 && specs[i].capacity <= 255;
      fields[i] = Field{size, specs[i].capacity, specs[i].kind};
      size += 1 + specs[i].capacity;
    }
  }
  constexpr Field operator[](std::size_t i) const { return fields[i]; }
};

// The declaration table of a record too long to write out (the 50-line documents): built
// from the rules Campi::Capacita(i) and Campi::Numerico(i) of its field numbers.
template <typename Campi>
struct SpecsDaRegole {
  FieldSpec specs[Campi::NumeroCampi];
  constexpr SpecsDaRegole() : specs{} {
    for (int i = 0; i < Campi::NumeroCampi; ++i)
      specs[i] = FieldSpec{i, Campi::Capacita(i), Campi::Numerico(i) ? FieldKind::Numero : FieldKind::Testo};
  }
};

// The bytes of one record, all zero at first; every read fills it whole.
class RecordBuffer {
public:
  explicit RecordBuffer(int size) : bytes_(size, '\0') {}

  int size() const { return int(bytes_.size()); }
  const QByteArray &bytes() const { return bytes_; }

  // Stores the text trimmed, in Windows-1252, cut to 255 bytes and then to the
  // capacity; the field's unused bytes become zero.
  void ScriviCampo(Field field, const QString &text);
  // The stored text, trimmed; a length byte above the capacity counts as the capacity.
  QString LeggiCampo(Field field) const;

private:
  friend class TArchivio;
  QByteArray bytes_;
};

// The record buffer of one record type. Fields is a struct with the enum Campo of
// the field names, the declared Size in bytes and the Layout built from its table
// (see ClienteRecord.h); a layout that does not add up to Size does not compile.
template <typename Fields>
class Record : public Fields, public RecordBuffer {
  static_assert(Fields::Layout.valid, "record fields out of order or with a bad capacity");
  static_assert(Fields::Layout.size == Fields::Size, "record fields do not add up to its size");

public:
  Record() : RecordBuffer(Fields::Size) {}

  using RecordBuffer::LeggiCampo;
  using RecordBuffer::ScriviCampo;
  void ScriviCampo(typename Fields::Campo campo, const QString &text) {
    RecordBuffer::ScriviCampo(Fields::Layout[campo], text);
  }
  QString LeggiCampo(typename Fields::Campo campo) const {
    return RecordBuffer::LeggiCampo(Fields::Layout[campo]);
  }
};

// One archive file with its record size. Between ApriArchivio and ChiudiArchivio (or
// the destructor), for one action, it holds an advisory lock ("<file>.lock" beside it, a
// QLockFile), so two running copies never act on the archive at once. A live owner is
// waited for, up to 10 seconds. A lock whose owner is gone is taken over: that of an
// ended process of this computer at once, one left empty or unreadable (a copy killed
// while taking it) once it is 3 seconds old, one written on another computer once it
// is 30 seconds old.
class TArchivio {
public:
  // fileName: the archive's name in the program folder, e.g. "Clienti.pro", or the full
  // path of a yearly archive (ArchivioAnno).
  TArchivio(QString fileName, int recordSize);
  ~TArchivio();
  TArchivio(const TArchivio &) = delete;
  TArchivio &operator=(const TArchivio &) = delete;

  // Locks and opens the file for reading and writing; only a missing file is created
  // (empty). An existing file that cannot be opened so is a failure, left untouched; so is
  // a read-only one (its owner may not write it), for root too, so nothing is ever
  // written into it.
  [[nodiscard]] bool ApriArchivio();
  // The number of whole records (a shorter tail is not counted); -1 when not open.
  [[nodiscard]] int NumeroSchede() const;
  // Fills record with record n, 1 to NumeroSchede(); on failure record is unchanged.
  [[nodiscard]] bool LeggiScheda(int n, RecordBuffer &record);
  // Writes record over record n, 1 to NumeroSchede(); a position beyond the end fails.
  [[nodiscard]] bool RiscriviScheda(int n, const RecordBuffer &record);
  // Writes record right after the last whole record (over any shorter tail) and
  // returns its position, NumeroSchede() + 1; 0 on failure.
  [[nodiscard]] int AccodaScheda(const RecordBuffer &record);
  // Reads records 1, 2, ... in turn into record and calls visit(position) after each;
  // visit returns false to stop early. False on a failure.
  [[nodiscard]] bool Scorri(RecordBuffer &record, const std::function<bool(int position)> &visit);
  // Closes the file and releases the lock; harmless when not open.
  void ChiudiArchivio();

  // The archive's full path: its name in the program folder, or the full path as given.
  QString filePath() const;

  // Test seam: how long ApriArchivio waits for another copy's lock; a negative value
  // restores the default of 10 seconds.
  static void setLockTimeoutForTests(int milliseconds);

private:
  bool Fail();
  bool ReadAt(qint64 offset, RecordBuffer &record);

  QString fileName_;
  int recordSize_;
  QFile file_;
  std::unique_ptr<QLockFile> lock_;
};
