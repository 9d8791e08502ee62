/*
 * Draws pictures lazily through the shared pixmap cache. A Picture pairs a cache key with a shared
 * drawing function. pixmap looks the key up in QPixmapCache, and only on a miss renders the
 * drawing onto a transparent pixmap of the stored size and inserts it. The Pictures functions
 * build each key from a kind prefix, colours in hex and the text. Their drawing lambdas capture
 * the same values and share drawRoundedFace and drawWhole.
 */
#include "ui/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

// The size is appended to the key, so one drawing at two sizes makes two cache entries. For
// example, "caption|ff2f6db5|OK" at 80x24 becomes "caption|ff2f6db5|OK@80x24".
Picture::Picture(const QString &key, QSize size, Drawing drawing)
    : key_(key + QStringLiteral("@%1x%2").arg(size.width()).arg(size.height())),
      size_(size),
      drawing_(std::make_shared<const Drawing>(std::move(drawing))) {}

QPixmap Picture::pixmap() const {
  if (isNull()) return {};
  QPixmap pixmap;
  if (QPixmapCache::find(key_, &pixmap)) return pixmap;
  pixmap = QPixmap(size_);
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    draw(painter);
  }
  QPixmapCache::insert(key_, pixmap);
  return pixmap;
}

void Picture::draw(QPainter &painter) const {
  if (!isNull()) (*drawing_)(painter, size_);
}

void Picture::paint(QPainter &painter, const QPoint &at) const {
  if (!isNull()) painter.drawPixmap(at, pixmap());
}

namespace {
// The hex text of the ARGB value includes alpha, so colours that differ only in transparency get
// different keys. For example, kBlue gives "ff2f6db5".
QString colourKey(const QColor &colour) { return QString::number(colour.rgba(), 16); }

// The face's gradient is drawn with the picture, when it is first painted.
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
  // Only the left and right sides are inset. The text may use the box's full height.
  const QRect inside = box.adjusted(2, 0, -2, 0);
  QFont font = painter.font();
  for (;;) {
    const QRect needed = QFontMetrics(font, painter.device()).boundingRect(inside, flags, text);
    if (needed.width() <= inside.width() && needed.height() <= inside.height()) break;
    // A pixel-sized font shrinks one pixel at a time down to 6. A point-sized font, whose
    // pixelSize is -1, shrinks by half points down to 5. Past these limits the loop stops, and the
    // text is drawn even if it still overflows.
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

Picture caption(const QString &text, const QColor &colour, QSize size) {
  return Picture("caption|" + colourKey(colour) + '|' + text, size, [text, colour](QPainter &painter, QSize size) {
    drawRoundedFace(painter, size, colour);
    painter.setFont(QFont("Verdana", 10, QFont::Bold));
    painter.setPen(Qt::white);
    drawWhole(painter, QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
  });
}

Picture emblem(const QString &symbol, const QColor &colour, QSize size) {
  return Picture("emblem|" + colourKey(colour) + '|' + symbol, size, [symbol, colour](QPainter &painter, QSize size) {
    drawRoundedFace(painter, size, colour);
    QFont font("DejaVu Sans", qMax(8, size.height() / 2), QFont::Bold);
    // A few symbols ("⌕", the magnifier) are only in the monospaced face.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono")});
    // The pixel size replaces the point size given to the constructor. A height of 40 gives 20
    // pixels, and a height of 12 gives the floor of 8.
    font.setPixelSize(qMax(8, size.height() / 2));
    painter.setFont(font);
    painter.setPen(Qt::white);
    drawWhole(painter, QRect(QPoint(0, 0), size), Qt::AlignCenter, symbol);
  });
}

Picture words(const QString &text, const QColor &colour, QSize size, int pointSize, bool bold,
              const QColor &background) {
  // The key carries every input of the drawing: both colours, the point size and the weight ("b"
  // or "n"). Words that differ in any of them never share a cached pixmap.
  const QString key = QStringLiteral("words|%1|%2|%3|%4|")
                          .arg(colourKey(colour), colourKey(background), QString::number(pointSize), bold ? QStringLiteral("b") : QStringLiteral("n")) +
                      text;
  return Picture(key, size, [=](QPainter &painter, QSize size) {
    const QRect whole(QPoint(0, 0), size);
    painter.fillRect(whole, background);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(QFont("Verdana", pointSize, bold ? QFont::Bold : QFont::Normal));
    painter.setPen(colour);
    drawWhole(painter, whole, Qt::AlignCenter | Qt::TextWordWrap, text);
  });
}

}  // namespace Pictures
