#pragma once
// Windows-1252, the single-byte code page of archives, settings files and
// spreadsheet exports. Our own table: Qt has no such codec without ICU.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// One byte per character; a character the code page lacks becomes '?'.
QByteArray ToCp1252(const QString &text);
// One character per byte. The five bytes the code page leaves undefined
// (81, 8D, 8F, 90, 9D hex) become the control codes of the same value, so every
// byte sequence survives FromCp1252 followed by ToCp1252 unchanged.
QString FromCp1252(QByteArrayView bytes);
