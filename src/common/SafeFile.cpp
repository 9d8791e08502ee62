#include "common/SafeFile.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

namespace {
bool Fail(QString *error, const QString &reason) {
  if (error)
    *error = reason;
  return false;
}
}  // namespace

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error) {
  const QFileInfo target(path);
  if (target.isDir())
    return Fail(error, QStringLiteral("Il percorso \"%1\" è una cartella.").arg(path));
  // The bytes go to a temporary file beside the target, which replaces the target by a
  // rename only once every byte is known to be on disk. Every step is checked: a
  // buffered write can fail silently until the flush (a full disk, a size limit).
  QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                           QStringLiteral(".XXXXXX"));
  if (!temporary.open())
    return Fail(error, QStringLiteral("Impossibile creare un file nella cartella \"%1\".")
                           .arg(target.absolutePath()));
  const bool written = temporary.write(bytes) == bytes.size() && temporary.flush() &&
                       temporary.error() == QFileDevice::NoError &&
                       QFileInfo(temporary.fileName()).size() == bytes.size();
  temporary.close();
  if (!written)
    return Fail(error, QStringLiteral("Scrittura del file \"%1\" non riuscita.").arg(target.fileName()));
  temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                           QFileDevice::ReadOther);
  if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
    return Fail(error, QStringLiteral("Impossibile sostituire il file \"%1\".").arg(target.fileName()));
  temporary.setAutoRemove(false);  // it is the target now
  return true;
}
