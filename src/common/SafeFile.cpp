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

// A read-only file is one its owner may not write. The owner's bit is asked as well as
// the user's rights because root passes every permission check: for root too, a
// read-only file stays read-only.
bool ReadOnly(const QFileInfo &file) {
  return !file.isWritable() || !file.permission(QFileDevice::WriteOwner);
}

// A new file may be read by everyone and written by its owner; a replaced file keeps
// the permissions it had (the file's own bits, not what this user may do with it).
QFileDevice::Permissions PermissionsFor(const QFileInfo &target) {
  if (target.exists())
    return target.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
  return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
}
}  // namespace

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error) {
  const QFileInfo target(path);
  if (target.isDir())
    return Fail(error, QStringLiteral("Il percorso \"%1\" è una cartella.").arg(path));
  // The rename would replace a read-only file as easily as any other: it is refused here.
  if (target.exists() && ReadOnly(target))
    return Fail(error, QStringLiteral("Il file \"%1\" è di sola lettura.").arg(target.fileName()));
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
  if (!temporary.setPermissions(PermissionsFor(target)))
    return Fail(error, QStringLiteral("Impossibile impostare i permessi del file \"%1\".").arg(target.fileName()));
  if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
    return Fail(error, QStringLiteral("Impossibile sostituire il file \"%1\".").arg(target.fileName()));
  temporary.setAutoRemove(false);  // it is the target now
  return true;
}
