#include "dialogs/Logo.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>

#include "common/ProgramFolder.h"
#include "common/SafeFile.h"
#include "ui/Pictures.h"

namespace Logo {

// Drawn once: a font engine that the font cache drops and makes again may render the sign
// a pixel apart, and the default picture must be the same picture every time.
QImage Predefinito() {
  static const QImage predefinito = [] {
    QImage picture(297, 184, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(150);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Pictures::kBlue);
    painter.drawText(picture.rect(), Qt::AlignCenter, QString(QChar(0x20AC)));
    return picture;
  }();
  return predefinito;
}

QImage Bianco() {
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.fill(Qt::white);
  return picture;
}

QImage CaricaOPredefinito(const QString &path) {
  QImage picture;
  if (!picture.load(path) || picture.isNull()) return Predefinito();
  return picture;
}

QImage Attuale() { return CaricaOPredefinito(ProgramFolder::file(kFileName)); }

bool Salva(const QImage &picture, QString *error) {
  // A bitmap has no transparency: transparent parts become white, as shown.
  QImage opaque(picture.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  QPainter(&opaque).drawImage(0, 0, picture);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!opaque.save(&buffer, "BMP")) {
    if (error) *error = QStringLiteral("Conversione dell'immagine non riuscita.");
    return false;
  }
  return WriteFileAtomically(ProgramFolder::file(kFileName), bytes, error);
}

}  // namespace Logo
