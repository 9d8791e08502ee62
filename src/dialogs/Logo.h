#pragma once
// The company logo printed on the documents: Logo.bmp in the program folder, written
// only by the logo dialog. Until one is saved, and whenever it cannot be read, the
// program's default picture takes its place.
#include <QImage>
#include <QString>

namespace Logo {
inline const QString kFileName = QStringLiteral("Logo.bmp");

// The default picture: a blue euro sign, 297 by 184.
QImage Predefinito();
// A white picture of 2 by 2: saved as the logo, it prints as no logo.
QImage Bianco();
// The picture in the file, or the default picture when it cannot be loaded.
QImage CaricaOPredefinito(const QString &path);
// The logo in force. Every form that shows or prints it loads it afresh with this.
QImage Attuale();
// Writes the picture, at its own size, as the bitmap Logo.bmp, whole or not at all.
// False (with *error set to a short Italian reason) when that fails.
bool Salva(const QImage &picture, QString *error = nullptr);
}  // namespace Logo
