#pragma once
// The program's pictures, drawn at run time: buttons with their caption drawn in,
// emblems, title words and banners. A Picture is only their description: it is drawn
// the first time it is painted, into the shared picture cache, so a form that is never
// shown costs no pixels and the same picture at the same size is drawn once for all.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class QPainter;

class Picture {
public:
  // Draws the picture onto a transparent surface of its size.
  using Drawing = std::function<void(QPainter &painter, QSize size)>;

  Picture() = default;
  // The key names the drawing whole (kind, texts, colours, size): equal keys are the same picture.
  Picture(const QString &key, QSize size, Drawing drawing);

  bool isNull() const { return !drawing_; }
  QSize size() const { return size_; }
  const QString &key() const { return key_; }
  // The picture drawn, from the cache (drawn now if it is not there).
  QPixmap pixmap() const;
  QImage toImage() const { return pixmap().toImage(); }
  void paint(QPainter &painter, const QPoint &at) const;
  // Draws the picture afresh with the painter, its top-left corner at the origin (not
  // through the cache: on any device).
  void draw(QPainter &painter) const;

private:
  QString key_;
  QSize size_;
  std::shared_ptr<const Drawing> drawing_;
};

namespace Pictures {
const QColor kBlue(0xFF2F6DB5);
const QColor kOrange(0xFFF08A24);

// A rounded button face in the given colour with the caption in white capitals.
Picture caption(const QString &text, const QColor &colour, QSize size);
// A rounded square with a large symbol, for the application pictures and icons.
Picture emblem(const QString &symbol, const QColor &colour, QSize size);
// Words drawn as a picture (titles, banners), centred.
Picture words(const QString &text, const QColor &colour, QSize size, int pointSize, bool bold = true,
              const QColor &background = Qt::transparent);
}  // namespace Pictures
