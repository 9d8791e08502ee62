#pragma once
// Every file the program produces is written whole or not at all: the bytes go to a
// temporary file in the same folder, which then replaces the target by a rename.
#include <QByteArray>
#include <QString>

// False (with *error set to a short Italian reason when given) when anything fails;
// the target is then left as it was. An existing target its owner may not write
// (read-only) is a failure, for root too; a replaced file keeps its mode bits.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);
