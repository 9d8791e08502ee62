/*
 * Tests pin down the fixed-length client archive and how TArchivio handles it. Each record is 3011
 * bytes. Every field is a length byte followed by its capacity in bytes. A value is trimmed and
 * cut by bytes before it is stored. Records are numbered from 1. Every read, append, rewrite or
 * scan needs ApriArchivio first, and ChiudiArchivio removes the lock file. A failed position check
 * closes the archive, so later calls fail as well. The ArchiveLock fixture writes fake lock files
 * with ended, live, remote, empty or unreadable owners and checks whether the open takes the lock
 * over at once or waits out the timeout.
 */
#include "common/Archive.h"
#include "common/ClienteRecord.h"

#include "CommonFixtures.h"
#include "support/Harness.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QSysInfo>
#include <thread>

namespace {

// One record's bytes on disk: Desc03's offset 2760, plus its length byte, plus its 250 bytes of
// capacity, gives 3011.
constexpr int kSize = 3011;

class Archive : public ProgramFolderTest {
protected:
  // The client archive's path inside the fixture's program folder, where every test here reads and
  // writes.
  QString file() const { return path(QString::fromLatin1(ArchivioClienti)); }

  // A record whose Cognome tells it apart.
  static TCliente Named(const QString &cognome) {
    TCliente record;
    record.ScriviCampo(TCliente::Cognome, cognome);
    return record;
  }
  // The archive file made of these records, then `tail` bytes of a cut-off record.
  void WriteArchive(const QStringList &cognomi, int tail = 0) {
    QByteArray bytes;
    for (const QString &cognome : cognomi)
      bytes += Named(cognome).bytes();
    // The tail bytes form a partial record. For example, four records and a tail of 100 make 4 *
    // 3011 + 100 bytes, which the archive counts as 4 records.
    WriteBytes(file(), bytes + QByteArray(tail, '\xEE'));
  }
  // The Cognome of every record, in file order, read by a scan.
  QStringList Scan() {
    TArchivio archive(ArchivioClienti, kSize);
    QStringList cognomi;
    TCliente record;
    // Scorri loads each record into `record` before calling the callback with its position;
    // returning true goes on to the next record.
    const bool ok = archive.ApriArchivio() && archive.Scorri(record, [&](int position) {
      // Positions must run 1, 2, 3 … with no gap, so they match the number of names collected so
      // far plus one.
      EXPECT_EQ(position, cognomi.size() + 1);
      cognomi << record.LeggiCampo(TCliente::Cognome);
      return true;
    });
    // When the archive file does not exist, the open creates it empty and the scan visits nothing,
    // so `ok` stays true and the list is empty.
    EXPECT_TRUE(ok);
    return cognomi;
  }
};

// Each offset is the previous field's offset plus 1 plus its capacity. For example, Pec at 495
// with capacity 60 puts Email at 556.
TEST(ClienteLayout, FieldsLieWhereTheRecordTableSays) {
  struct Case {
    TCliente::Campo field;
    int offset, capacity;
  };
  const Case table[] = {
      {TCliente::Cognome, 0, 50},           {TCliente::Nome, 51, 50},
      {TCliente::Ditta, 102, 50},           {TCliente::Sesso, 153, 1},
      {TCliente::Recapito, 155, 50},        {TCliente::IndirizzoRes, 206, 50},
      {TCliente::ProvRes, 257, 2},          {TCliente::ComuneRes, 260, 50},
      {TCliente::CapRes, 311, 5},           {TCliente::DataNasc, 317, 30},
      {TCliente::ComuneNasc, 348, 50},      {TCliente::ProvNasc, 399, 2},
      {TCliente::TelCasa, 402, 30},         {TCliente::TelUff, 433, 30},
      {TCliente::TelCel, 464, 30},          {TCliente::Pec, 495, 60},
      {TCliente::Email, 556, 50},           {TCliente::CodFisc, 607, 16},
      {TCliente::Carta, 624, 30},           {TCliente::ScadeCarta, 655, 30},
      {TCliente::PartitaIva, 686, 11},      {TCliente::Iban, 698, 27},
      {TCliente::Veicolo, 726, 50},         {TCliente::Marca, 777, 50},
      {TCliente::Telaio, 828, 50},          {TCliente::Immatricolazione, 879, 30},
      {TCliente::Alimentazione, 910, 50},   {TCliente::Targa, 961, 30},
      {TCliente::Questioni, 992, 250},      {TCliente::Note, 1243, 250},
      {TCliente::CodiceDest, 1494, 7},      {TCliente::Ricontatta, 1502, 2},
      {TCliente::File01, 1505, 250},        {TCliente::File02, 1756, 250},
      {TCliente::File03, 2007, 250},        {TCliente::Desc01, 2258, 250},
      {TCliente::Desc02, 2509, 250},        {TCliente::Desc03, 2760, 250},
  };
  // The table must have one row per field, so a field added to TCliente without a row here fails
  // this check.
  ASSERT_EQ(std::size(table), std::size_t(TCliente::NumeroCampi));
  for (const Case &c : table) {
    EXPECT_EQ(TCliente::Layout[c.field].offset, c.offset) << c.field;
    EXPECT_EQ(TCliente::Layout[c.field].capacity, c.capacity) << c.field;
  }
  EXPECT_EQ(TCliente().size(), kSize);
}

// Trimming turns "  Rossi \t" into "Rossi" and turns the all-blank Nome into length 0. Questioni's
// 300 characters are cut to 250, and € takes a single byte. Desc03 reaches the record's last byte.
TEST_F(Archive, RecordBytesAreTheGoldenImage) {
  TCliente record;
  record.ScriviCampo(TCliente::Cognome, QStringLiteral("  Rossi \t"));
  record.ScriviCampo(TCliente::Nome, QStringLiteral("   "));
  record.ScriviCampo(TCliente::Telaio, QStringLiteral("ZFA123"));
  record.ScriviCampo(TCliente::Questioni, QString(300, u'q'));
  record.ScriviCampo(TCliente::Note, QStringLiteral("Costo 10 €"));
  record.ScriviCampo(TCliente::Ricontatta, SiNo(true));
  record.ScriviCampo(TCliente::Desc03, QString(250, u'z'));  // fills the record to its end

  QByteArray golden(kSize, '\0');
  const auto put = [&golden](int offset, const QByteArray &value) {
    // The length byte goes at the field's offset and the value follows it; the rest of the field
    // stays zero.
    golden[offset] = char(value.size());
    golden.replace(offset + 1, value.size(), value);
  };
  put(0, "Rossi");
  put(828, "ZFA123");
  put(992, QByteArray(250, 'q'));
  put(1243, "Costo 10 \x80");
  put(1502, "S\xEC");
  put(2760, QByteArray(250, 'z'));

  TArchivio archive(ArchivioClienti, kSize);
  ASSERT_TRUE(archive.ApriArchivio());
  // AccodaScheda returns the new record's position, counted from 1.
  ASSERT_EQ(archive.AccodaScheda(record), 1);
  archive.ChiudiArchivio();
  EXPECT_EQ(ReadBytes(file()), golden);

  TCliente back;
  ASSERT_TRUE(archive.ApriArchivio());
  ASSERT_TRUE(archive.LeggiScheda(1, back));
  EXPECT_EQ(back.LeggiCampo(TCliente::Cognome), QStringLiteral("Rossi"));
  EXPECT_EQ(back.LeggiCampo(TCliente::Nome), QString());
  EXPECT_EQ(back.LeggiCampo(TCliente::Telaio), QStringLiteral("ZFA123"));
  EXPECT_EQ(back.LeggiCampo(TCliente::Questioni), QString(250, u'q'));
  EXPECT_EQ(back.LeggiCampo(TCliente::Note), QStringLiteral("Costo 10 €"));
  // The stored yes value reads back as "Sì".
  EXPECT_EQ(back.LeggiCampo(TCliente::Ricontatta), QStringLiteral("Sì"));
  EXPECT_EQ(back.bytes(), golden);
}

TEST(RecordFields, YesNoBytes) {
  TCliente record;
  record.ScriviCampo(TCliente::Ricontatta, SiNo(true));
  // The field holds a length of 2 and then the two bytes of the yes or the no value, overwritten
  // in place.
  EXPECT_EQ(record.bytes().mid(1502, 3), QByteArray("\x02\x53\xEC"));
  record.ScriviCampo(TCliente::Ricontatta, SiNo(false));
  EXPECT_EQ(record.bytes().mid(1502, 3), QByteArray("\x02\x4E\x6F"));
}

TEST(RecordFields, StoringZeroFillsWhatAnEarlierValueLeft) {
  TCliente record;
  record.ScriviCampo(TCliente::Nome, QStringLiteral("Massimiliano"));
  record.ScriviCampo(TCliente::Cognome, QString(50, u'x'));
  record.ScriviCampo(TCliente::Cognome, QStringLiteral("Rossi"));
  // Storing a shorter value zeroes what the longer one left. Writing "Rossi" after 50 'x' gives
  // length 5 and then 45 zero bytes.
  EXPECT_EQ(record.bytes().mid(0, 51), QByteArray("\x05Rossi") + QByteArray(45, '\0'));
  EXPECT_EQ(record.LeggiCampo(TCliente::Nome), QStringLiteral("Massimiliano"));  // neighbour untouched
  record.ScriviCampo(TCliente::Cognome, QString());
  // An empty value clears the length byte as well as the text, so the whole 51-byte slot is zero.
  EXPECT_EQ(record.bytes().mid(0, 51), QByteArray(51, '\0'));
}

TEST(RecordFields, LongValuesAreCutByBytes) {
  struct Case {
    QString text;
    TCliente::Campo field;
    QByteArray stored;
  };
  // Values are cut after they are turned into bytes. "Perché no" in CapRes (capacity 5) keeps
  // "Perch", while "Città" fits exactly, one byte per character. A character with no one-byte form
  // is stored as '?'. Tabs and line ends are trimmed before the cut, so "\tMI\r\n" fits ProvRes's
  // 2 bytes.
  const Case cases[] = {
      {QString(300, u'a'), TCliente::Questioni, QByteArray(250, 'a')},
      {QStringLiteral("Città"), TCliente::CapRes, "Citt\xE0"},
      {QStringLiteral("Perché no"), TCliente::CapRes, "Perch"},
      {QStringLiteral("a\u4E2Db"), TCliente::Ditta, "a?b"},
      {QStringLiteral("\tMI\r\n"), TCliente::ProvRes, "MI"},
  };
  for (const Case &c : cases) {
    TCliente record;
    record.ScriviCampo(c.field, c.text);
    const Field field = TCliente::Layout[c.field];
    EXPECT_EQ(record.bytes().mid(field.offset + 1, c.stored.size()), c.stored);
    // The length byte always equals the number of bytes actually kept.
    EXPECT_EQ(int(static_cast<unsigned char>(record.bytes()[field.offset])), c.stored.size());
  }
}

// A length byte above the capacity is read as the capacity. With 0xFF in Cognome the read stops at
// 50 'A' and never reaches Nome's length byte at 51.
TEST_F(Archive, LengthByteAboveTheCapacityReadsAsTheCapacity) {
  QByteArray bytes = TCliente().bytes();
  bytes[0] = char(0xFF);  // Cognome, capacity 50
  bytes.replace(1, 50, QByteArray(50, 'A'));
  bytes[51] = char(3);  // Nome
  bytes.replace(52, 3, "Ugo");
  bytes[153] = char(2);  // Sesso, capacity 1, followed by Recapito's length byte
  bytes[154] = 'M';
  WriteBytes(file(), bytes);

  TArchivio archive(ArchivioClienti, kSize);
  TCliente record;
  ASSERT_TRUE(archive.ApriArchivio() && archive.LeggiScheda(1, record));
  EXPECT_EQ(record.LeggiCampo(TCliente::Cognome), QString(50, u'A'));
  EXPECT_EQ(record.LeggiCampo(TCliente::Nome), QStringLiteral("Ugo"));
  EXPECT_EQ(record.LeggiCampo(TCliente::Sesso), QStringLiteral("M"));
}

// A missing archive is created as a zero-length file. Once it is closed, NumeroSchede reports -1
// instead of a count.
TEST_F(Archive, MissingArchiveIsCreatedEmpty) {
  TArchivio archive(ArchivioClienti, kSize);
  ASSERT_TRUE(archive.ApriArchivio());
  EXPECT_EQ(archive.NumeroSchede(), 0);
  archive.ChiudiArchivio();
  EXPECT_TRUE(QFileInfo::exists(file()));
  EXPECT_EQ(QFileInfo(file()).size(), 0);
  EXPECT_EQ(entries(), QStringList{QString::fromLatin1(ArchivioClienti)});  // the lock is gone too
  EXPECT_EQ(archive.NumeroSchede(), -1);
}

TEST_F(Archive, AppendingCountsFromOne) {
  TArchivio archive(ArchivioClienti, kSize);
  ASSERT_TRUE(archive.ApriArchivio());
  EXPECT_EQ(archive.AccodaScheda(Named(QStringLiteral("Primo"))), 1);
  EXPECT_EQ(QFileInfo(file()).size(), kSize);
  EXPECT_EQ(archive.AccodaScheda(Named(QStringLiteral("Secondo"))), 2);
  EXPECT_EQ(archive.NumeroSchede(), 2);
  archive.ChiudiArchivio();
  EXPECT_EQ(Scan(), (QStringList{"Primo", "Secondo"}));
}

// The 100-byte tail is not a record. The append writes at 4 * 3011 and covers the tail, so the
// file ends exactly at 5 * 3011.
TEST_F(Archive, CutOffTailIsNotCountedAndTheNextAppendWritesOverIt) {
  WriteArchive({"R1", "R2", "R3", "R4"}, 100);
  TArchivio archive(ArchivioClienti, kSize);
  ASSERT_TRUE(archive.ApriArchivio());
  EXPECT_EQ(archive.NumeroSchede(), 4);
  EXPECT_EQ(archive.AccodaScheda(Named(QStringLiteral("R5"))), 5);
  archive.ChiudiArchivio();
  EXPECT_EQ(QFileInfo(file()).size(), 5 * kSize);
  EXPECT_EQ(ReadBytes(file()).mid(4 * kSize), Named(QStringLiteral("R5")).bytes());
  EXPECT_EQ(Scan(), (QStringList{"R1", "R2", "R3", "R4", "R5"}));
}

TEST_F(Archive, RewriteChangesOneRecordInPlace) {
  WriteArchive({"R1", "R2", "R3"});
  TArchivio archive(ArchivioClienti, kSize);
  ASSERT_TRUE(archive.ApriArchivio());
  // Rewriting record 2 changes only its 3011 bytes; the count stays 3.
  EXPECT_TRUE(archive.RiscriviScheda(2, Named(QStringLiteral("Nuovo"))));
  EXPECT_EQ(archive.NumeroSchede(), 3);
  archive.ChiudiArchivio();
  EXPECT_EQ(Scan(), (QStringList{"R1", "Nuovo", "R3"}));
}

// With two whole records and a 100-byte tail, position 3 is already past the end, and position 0
// is never a record.
TEST_F(Archive, PositionsOutsideTheArchiveFailAndCloseIt) {
  WriteArchive({"R1", "R2"}, 100);
  const QByteArray before = ReadBytes(file());
  const TCliente keep = Named(QStringLiteral("Buffer"));
  struct Case {
    const char *name;
    std::function<bool(TArchivio &, TCliente &)> act;
  };
  const Case cases[] = {
      {"rewrite past the end", [](TArchivio &a, TCliente &r) { return a.RiscriviScheda(3, r); }},
      {"rewrite at 0", [](TArchivio &a, TCliente &r) { return a.RiscriviScheda(0, r); }},
      {"read past the end", [](TArchivio &a, TCliente &r) { return a.LeggiScheda(3, r); }},
      {"read at 0", [](TArchivio &a, TCliente &r) { return a.LeggiScheda(0, r); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TArchivio archive(ArchivioClienti, kSize);
    TCliente record = keep;
    ASSERT_TRUE(archive.ApriArchivio());
    EXPECT_FALSE(c.act(archive, record));
    EXPECT_EQ(archive.NumeroSchede(), -1);  // closed: later steps fail too
    // Once the archive is closed, AccodaScheda returns 0 and writes nothing, so the file bytes
    // compared at the end must stay as they were.
    EXPECT_EQ(archive.AccodaScheda(record), 0);
    EXPECT_EQ(record.bytes(), keep.bytes());
  }
  EXPECT_EQ(ReadBytes(file()), before);
}

TEST_F(Archive, ScanVisitsInFileOrderAndCanStop) {
  EXPECT_TRUE(Scan().isEmpty());
  WriteArchive({"R1", "R2", "R3"});
  EXPECT_EQ(Scan(), (QStringList{"R1", "R2", "R3"}));

  TArchivio archive(ArchivioClienti, kSize);
  TCliente record;
  QList<int> seen;
  ASSERT_TRUE(archive.ApriArchivio());
  // When the callback returns false the scan stops but still reports success, and `record` keeps
  // the last record visited.
  EXPECT_TRUE(archive.Scorri(record, [&](int position) {
    seen << position;
    return position < 2;
  }));
  EXPECT_EQ(seen, (QList<int>{1, 2}));
  EXPECT_EQ(record.LeggiCampo(TCliente::Cognome), QStringLiteral("R2"));
}

// A directory with the archive's name makes the open fail, and the directory is left where it is.
TEST_F(Archive, FolderInThePlaceOfTheArchiveIsAFailure) {
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QString::fromLatin1(ArchivioClienti)));
  TArchivio archive(ArchivioClienti, kSize);
  EXPECT_FALSE(archive.ApriArchivio());
  EXPECT_TRUE(QFileInfo(file()).isDir());
}

TEST_F(Archive, ReadOnlyArchiveIsAFailureAndKeepsItsBytes) {
  WriteArchive({"R1", "R2"});
  const QByteArray before = ReadBytes(file());
  OpenToEveryone(folder_.path());
  // The owner may only read the file, so an open by an ordinary user must fail, because opening
  // needs write access.
  QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  bool opened = true;
  {
    AsOrdinaryUser user;
    if (!user.ok())
      GTEST_SKIP() << "cannot act as an ordinary user";
    TArchivio archive(ArchivioClienti, kSize);
    opened = archive.ApriArchivio();
  }
  EXPECT_FALSE(opened);
  EXPECT_EQ(ReadBytes(file()), before);
}

// Root may open any file for writing: a read-only archive (its owner may not write it) is
// refused all the same, so no save or append ever lands in it, whoever runs the program.
TEST_F(Archive, ReadOnlyArchiveIsNeverWrittenEvenByRoot) {
  WriteArchive({"R1", "R2"});
  // Each write attempt counts as refused whether the open or the write itself fails; unchanged()
  // then checks the file at the end.
  const ReadOnlyFile locked(file());
  const std::function<bool(TArchivio &)> writes[] = {
      [](TArchivio &archive) { return archive.RiscriviScheda(1, Named("X")); },
      [](TArchivio &archive) { return archive.AccodaScheda(Named("X")) > 0; },
  };
  for (const auto &write : writes) {
    TArchivio archive(ArchivioClienti, kSize);
    EXPECT_FALSE(archive.ApriArchivio() && write(archive));
  }
  EXPECT_TRUE(locked.unchanged());
}

TEST_F(Archive, AnotherCopyWaitsForTheLock) {
  // A 50 ms timeout makes the second copy give up quickly while the first copy holds the lock.
  TArchivio::setLockTimeoutForTests(50);
  TArchivio first(ArchivioClienti, kSize);
  TArchivio second(ArchivioClienti, kSize);
  ASSERT_TRUE(first.ApriArchivio());
  EXPECT_FALSE(second.ApriArchivio());
  first.ChiudiArchivio();
  EXPECT_TRUE(second.ApriArchivio());
  TArchivio::setLockTimeoutForTests(-1);
}

// Lock files left beside an archive, as another copy would leave them.
class ArchiveLock : public Archive {
protected:
  // A lock file's bytes and its age in seconds.
  struct LockCase {
    const char *name;
    QByteArray bytes;
    int age;
  };

  // The timeout is reset and any running lock-holder process is killed, so neither carries over
  // into the next test.
  void TearDown() override {
    TArchivio::setLockTimeoutForTests(-1);
    if (owner_.state() != QProcess::NotRunning) {
      owner_.kill();
      owner_.waitForFinished();
    }
    Archive::TearDown();
  }
  QString lockFile() const { return file() + QStringLiteral(".lock"); }
  // The lock file, `age` seconds old.
  void WriteLock(const QByteArray &bytes, int age) {
    WriteBytes(lockFile(), bytes);
    QFile lock(lockFile());
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    // The lock's age is set through its modification time, because takeover of empty or remote
    // locks depends on that age.
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
  }
  // The name QLockFile gives a running process: its program file's name.
  static QString ProcessName(qint64 pid) {
    // The name is read from the /proc link to the process's program file.
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName();
  }
  // What QLockFile writes for process `pid` named `name` on `computer`.
  static QByteArray Owner(qint64 pid, const QString &name, const QString &computer) {
    // The lock holds lines for the pid, the process name and the host name. A lock made on this
    // host also adds the machine id and the boot id.
    return QByteArray::number(pid) + '\n' + name.toUtf8() + '\n' + computer.toUtf8() + '\n' +
           (computer == QSysInfo::machineHostName() ? QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n'
                                                  : QByteArray());
  }
  static QString ThisComputer() { return QSysInfo::machineHostName(); }
  // A live process of another program that holds the lock: its id, written as QLockFile would.
  QByteArray LiveOwner() {
    // The sleep runs far longer than any wait here, so its lock stays live until TearDown kills
    // it.
    owner_.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    EXPECT_TRUE(owner_.waitForStarted());
    return Owner(owner_.processId(), ProcessName(owner_.processId()), ThisComputer());
  }
  // The id of a process that has ended.
  static qint64 GoneProcess() {
    QProcess gone;
    gone.start(QStringLiteral("sleep"), {QStringLiteral("0.1")});
    EXPECT_TRUE(gone.waitForStarted());
    // The pid is read before waiting for the exit, so the lock names a process that no longer
    // exists.
    const qint64 pid = gone.processId();
    EXPECT_TRUE(gone.waitForFinished());
    return pid;
  }
  // Opens the archive; how long it took, in milliseconds, or -1 when it failed.
  qint64 TimedOpen() {
    QElapsedTimer clock;
    clock.start();
    TArchivio archive(ArchivioClienti, kSize);
    return archive.ApriArchivio() ? clock.elapsed() : -1;
  }

  QProcess owner_;
};

// Each lock is taken over in under 1000 ms, well within the 5000 ms timeout, and the lock file is
// gone once the archive is released.
TEST_F(ArchiveLock, ALockWhoseOwnerIsGoneIsTakenOverAtOnce) {
  const LockCase table[] = {
      {"empty, left by a copy killed while taking it", QByteArray(), 10},
      {"unreadable", QByteArray("\x01\x02garbage"), 10},
      {"of a process that has ended", Owner(GoneProcess(), QStringLiteral("velmora"), ThisComputer()), 0},
      {"of another computer, long ago", Owner(4242, QStringLiteral("velmora"), QStringLiteral("altro-pc")), 40},
  };
  TArchivio::setLockTimeoutForTests(5000);
  for (const LockCase &c : table) {
    SCOPED_TRACE(c.name);
    WriteLock(c.bytes, c.age);
    const qint64 took = TimedOpen();
    EXPECT_GE(took, 0) << "opened";
    EXPECT_LT(took, 1000) << "without waiting";
    EXPECT_FALSE(QFile::exists(lockFile())) << "released after the action";
  }
}

// Each open waits the full 300 ms and then fails, leaving the holder's lock bytes as they were;
// the archive file is never created.
TEST_F(ArchiveLock, ALiveOrFreshOwnerIsWaitedForUntilTheTimeout) {
  const LockCase table[] = {
      {"of a live process, older than the takeover age", LiveOwner(), 10},
      {"empty but fresh: a copy is taking it", QByteArray(), 0},
      {"of another computer, recent", Owner(4242, QStringLiteral("velmora"), QStringLiteral("altro-pc")), 10},
  };
  TArchivio::setLockTimeoutForTests(300);
  for (const LockCase &c : table) {
    SCOPED_TRACE(c.name);
    WriteLock(c.bytes, c.age);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(TimedOpen(), -1);
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_EQ(ReadBytes(lockFile()), c.bytes) << "the owner's lock stays";
  }
  ASSERT_FALSE(QFile::exists(file())) << "never opened";
}

// The open waits at least 500 ms and finishes before 3000 ms, with a lock that starts 2 s old. So
// an empty lock is taken over somewhere between about 2.5 and 5 seconds of age.
TEST_F(ArchiveLock, AnEmptyLockIsTakenOverOnceItIsOldEnough) {
  WriteLock(QByteArray(), 2);
  TArchivio::setLockTimeoutForTests(5000);
  const qint64 took = TimedOpen();
  EXPECT_GE(took, 500) << "waited while it was young";
  EXPECT_LT(took, 3000);
}

// Two copies appending at once, each waiting for the other's lock: nothing is lost and
// no record lands on another.
TEST_F(ArchiveLock, TwoCopiesAppendingAtOnceLoseNothing) {
  // Every append opens and closes its own archive, so the two threads compete for the lock 400
  // times in all.
  constexpr int kEach = 200;
  const auto append = [](const QString &copy) {
    for (int i = 0; i < kEach; ++i) {
      TArchivio archive(ArchivioClienti, kSize);
      ASSERT_TRUE(archive.ApriArchivio());
      ASSERT_GT(archive.AccodaScheda(Named(copy + QString::number(i))), 0);
    }
  };
  std::thread first(append, QStringLiteral("A"));
  std::thread second(append, QStringLiteral("B"));
  first.join();
  second.join();
  QStringList cognomi = Scan();
  ASSERT_EQ(cognomi.size(), 2 * kEach);
  // Every name is different, so a count of 400 after removing duplicates means no record was lost,
  // repeated or written over another.
  cognomi.removeDuplicates();
  EXPECT_EQ(cognomi.size(), 2 * kEach);
}

}  // namespace
