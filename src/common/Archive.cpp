#include "common/Archive.h"
#include "common/CampoGrezzo.h"

#include "common/CodePage.h"
#include "common/NumberFit.h"
#include "common/ProgramFolder.h"
#include "common/Text.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <cstring>

namespace {

constexpr int kDefaultLockTimeoutMs = 10000;
constexpr int kLongestValue = 255;  // bytes a value may have before the capacity cut

int &LockTimeoutMs() {
  static int timeout = kDefaultLockTimeoutMs;
  return timeout;
}

// An action holds the lock for milliseconds. A lock file whose owner cannot be checked
// is taken over once it is this old: one left empty or unreadable (its copy was killed
// while writing it; a copy taking the lock writes its owner at once), or one written on
// another computer sharing the folder.
constexpr qint64 kUnreadableLockAgeMs = 3000;
constexpr qint64 kOtherComputerLockAgeMs = 30000;

// How old the lock file must be before it is taken over; -1 when its owner runs on
// this computer, which QLockFile checks itself: a lock of a process that is gone is
// taken over at once, a live owner is always waited for.
qint64 AgeOfAnAbandonedLock(const QLockFile &lock) {
  QString computer;
  if (!lock.getLockInfo(nullptr, &computer, nullptr))
    return kUnreadableLockAgeMs;
  if (!computer.isEmpty() && computer != QSysInfo::machineHostName())
    return kOtherComputerLockAgeMs;
  return -1;
}

bool Abandoned(const QLockFile &lock) {
  const qint64 limit = AgeOfAnAbandonedLock(lock);
  const QDateTime modified = QFileInfo(lock.fileName()).lastModified();
  return limit >= 0 && modified.isValid() && modified.msecsTo(QDateTime::currentDateTime()) > limit;
}

// Removes the lock file when it is abandoned. The removal is guarded as QLockFile guards
// its own, so two copies never remove a lock at once (one could remove the other's
// fresh lock), and it is judged again under the guard.
bool TakeOverAbandoned(QLockFile &lock) {
  if (!Abandoned(lock))
    return false;
  QLockFile guard(lock.fileName() + QStringLiteral(".rmlock"));
  guard.setStaleLockTime(int(kUnreadableLockAgeMs));  // held for microseconds
  return guard.tryLock(0) && Abandoned(lock) && lock.removeStaleLockFile();
}

// Takes the lock, waiting up to the timeout for a live owner.
bool TakeLock(QLockFile &lock) {
  // QLockFile alone would judge a lock by its age, after 30 seconds, whether its owner
  // lives or not; the owner decides here, and the age only when it cannot be checked.
  lock.setStaleLockTime(0);
  const QDeadlineTimer deadline(LockTimeoutMs());
  for (int pause = 5;; pause = std::min(pause * 2, 100)) {
    if (lock.tryLock(0))
      return true;
    if (lock.error() != QLockFile::LockFailedError)
      return false;
    if (TakeOverAbandoned(lock))
      continue;
    if (deadline.hasExpired())
      return false;
    QThread::msleep(std::min<qint64>(pause, deadline.remainingTime()));
  }
}

}  // namespace

QString SiNo(bool yes) { return yes ? QStringLiteral("S\u00ec") : QStringLiteral("No"); }

void RecordBuffer::ScriviCampo(Field field, const QString &text) {
  Q_ASSERT(field.offset + 1 + field.capacity <= size());
  // A number too long keeps its value where it can (NumberFit.h); the save has stopped
  // before any number that still does not fit.
  const QString stored = field.kind == FieldKind::Numero ? NumeroPerCampo(text, field.capacity) : Trim(text);
  const QByteArray value = ToCp1252(stored).left(kLongestValue).left(field.capacity);
  char *at = bytes_.data() + field.offset;
  at[0] = char(value.size());
  std::memcpy(at + 1, value.constData(), value.size());
  // Zero the rest so no earlier value, of this record or another, stays behind.
  std::memset(at + 1 + value.size(), 0, field.capacity - value.size());
}

QByteArrayView CampoGrezzo(const QByteArray &record, Field field) {
  Q_ASSERT(field.offset + 1 + field.capacity <= record.size());
  const char *value = record.constData() + field.offset + 1;
  qsizetype length = std::min<int>(static_cast<unsigned char>(value[-1]), field.capacity);
  // Trimmed before decoding: the bytes up to 20 hex are exactly the characters Trim removes.
  const auto blank = [](char byte) { return static_cast<unsigned char>(byte) <= 0x20; };
  while (length > 0 && blank(value[length - 1]))
    --length;
  while (length > 0 && blank(value[0]))
    ++value, --length;
  return QByteArrayView(value, length);
}

QString RecordBuffer::LeggiCampo(Field field) const { return FromCp1252(CampoGrezzo(bytes_, field)); }

TArchivio::TArchivio(QString fileName, int recordSize)
    : fileName_(std::move(fileName)), recordSize_(recordSize) {}

TArchivio::~TArchivio() { ChiudiArchivio(); }

QString TArchivio::filePath() const {
  // A year's archive is named by its full path; every other archive by its name.
  return QDir::isAbsolutePath(fileName_) ? fileName_ : ProgramFolder::file(fileName_);
}

void TArchivio::setLockTimeoutForTests(int milliseconds) {
  LockTimeoutMs() = milliseconds < 0 ? kDefaultLockTimeoutMs : milliseconds;
}

bool TArchivio::Fail() {
  ChiudiArchivio();
  return false;
}

bool TArchivio::ApriArchivio() {
  ChiudiArchivio();
  const QString path = filePath();
  lock_ = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
  if (!TakeLock(*lock_))
    return Fail();
  file_.setFileName(path);
  const QFileInfo info(path);
  // A read-only archive (its owner may not write it) is refused before any write: root
  // could open it for writing, every other user cannot.
  if (info.isFile() && !info.permission(QFileDevice::WriteOwner))
    return Fail();
  if (file_.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
    return true;
  // Only a missing file may be created; one that exists but would not open (read-only,
  // a folder, held by another program) is never emptied or replaced.
  if (info.exists() || info.isSymLink())
    return Fail();
  return file_.open(QIODevice::ReadWrite | QIODevice::NewOnly) || Fail();
}

void TArchivio::ChiudiArchivio() {
  file_.close();
  lock_.reset();  // unlocks
}

int TArchivio::NumeroSchede() const {
  if (!file_.isOpen())
    return -1;
  return int(file_.size() / recordSize_);
}

bool TArchivio::ReadAt(qint64 offset, RecordBuffer &record) {
  // Read aside first, so a short read leaves the caller's record as it was.
  QByteArray bytes(recordSize_, Qt::Uninitialized);
  if (file_.pos() != offset && !file_.seek(offset))
    return false;
  if (file_.read(bytes.data(), recordSize_) != recordSize_)
    return false;
  record.bytes_ = bytes;
  return true;
}

bool TArchivio::LeggiScheda(int n, RecordBuffer &record) {
  if (record.size() != recordSize_ || n < 1 || n > NumeroSchede())
    return Fail();
  return ReadAt(qint64(n - 1) * recordSize_, record) || Fail();
}

bool TArchivio::RiscriviScheda(int n, const RecordBuffer &record) {
  if (record.size() != recordSize_ || n < 1 || n > NumeroSchede())
    return Fail();
  const bool written = file_.seek(qint64(n - 1) * recordSize_) &&
                       file_.write(record.bytes_) == recordSize_ && file_.flush();
  return written || Fail();
}

int TArchivio::AccodaScheda(const RecordBuffer &record) {
  const int count = NumeroSchede();
  if (record.size() != recordSize_ || count < 0) {
    ChiudiArchivio();
    return 0;
  }
  // Right after the last whole record: a shorter tail left by an interrupted write is
  // overwritten.
  const bool written = file_.seek(qint64(count) * recordSize_) &&
                       file_.write(record.bytes_) == recordSize_ && file_.flush();
  if (!written) {
    ChiudiArchivio();
    return 0;
  }
  return count + 1;
}

bool TArchivio::Scorri(RecordBuffer &record, const std::function<bool(int position)> &visit) {
  const int count = NumeroSchede();
  if (record.size() != recordSize_ || count < 0)
    return Fail();
  for (int n = 1; n <= count; ++n) {
    if (!ReadAt(qint64(n - 1) * recordSize_, record))
      return Fail();
    if (!visit(n))
      break;
  }
  return true;
}
