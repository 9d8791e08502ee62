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
// Draws the text in the box with the painter's font, made smaller where needed so that the
// text stands whole inside the box, a pixel or two clear of its sides.
void drawWhole(QPainter &painter, const QRect &box, int flags, const QString &text) {
  const QRect inside = box.adjusted(2, 0, -2, 0);
  QFont font = painter.font();
  for (;;) {
    const QRect needed = QFontMetrics(font, painter.device()).boundingRect(inside, flags, text);
    if (needed.width() <= inside.width() && needed.height() <= inside.height()) break;
    if (font.pixelSize() > 6)
      font.setPixelSize(font.pixelSize() - 1);
    else if (font.pixelSize() < 0 && font.pointSizeF() > 5)
      font.setPointSizeF(font.pointSizeF() - 0.5);
    else
      break;
  }
  painter.setFont(font);
  painter.drawText(box, flags, text);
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
  drawWhole(painter, pixmap.rect(), Qt::AlignCenter, text);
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
  drawWhole(painter, pixmap.rect(), Qt::AlignCenter, symbol);
  return pixmap;
}

QPixmap words(const QString &text, const QColor &colour, QSize size, int pointSize, bool bold,
              const QColor &background) {
  QPixmap pixmap = blank(size, background);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(QFont("Verdana", pointSize, bold ? QFont::Bold : QFont::Normal));
  painter.setPen(colour);
  drawWhole(painter, pixmap.rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
  return pixmap;
}

}  // namespace Pictures
