#include "ui/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
QPixmap blank(QSize size, const QColor &background = Qt::transparent) {
  QPixmap pixmap(size);
  pixmap.fill(background);
  return pixmap;
}

void drawRoundedFace(QPainter &painter, QSize size, const QColor &colour) {
  QLinearGradient gradient(0, 0, 0, size.height());
  gradient.setColorAt(0, colour.lighter(130));
  gradient.setColorAt(1, colour.darker(115));
  QPainterPath path;
  path.addRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 8, 8);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(path, gradient);
  painter.setPen(QPen(colour.darker(140), 1));
  painter.drawPath(path);
}
}  // namespace

namespace Pictures {

QPixmap caption(const QString &text, const QColor &colour, QSize size) {
  QPixmap pixmap = blank(size);
  QPainter painter(&pixmap);
  drawRoundedFace(painter, size, colour);
  QFont font("Verdana", 10, QFont::Bold);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
  return pixmap;
}

QPixmap emblem(const QString &symbol, const QColor &colour, QSize size) {
  QPixmap pixmap = blank(size);
  QPainter painter(&pixmap);
  drawRoundedFace(painter, size, colour);
  QFont font("DejaVu Sans", qMax(8, size.height() / 2), QFont::Bold);
  font.setPixelSize(qMax(8, size.height() / 2));
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(pixmap.rect(), Qt::AlignCenter, symbol);
  return pixmap;
}

QPixmap words(const QString &text, const QColor &colour, QSize size, int pointSize, bool bold,
              const QColor &background) {
  QPixmap pixmap = blank(size, background);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(QFont("Verdana", pointSize, bold ? QFont::Bold : QFont::Normal));
  painter.setPen(colour);
  painter.drawText(pixmap.rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
  return pixmap;
}

}  // namespace Pictures
