#pragma once
// The program's pictures, drawn at run time: buttons with their caption drawn in,
// emblems, title words and banners.
#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace Pictures {
const QColor kBlue(0xFF2F6DB5);
const QColor kOrange(0xFFF08A24);

// A rounded button face in the given colour with the caption in white capitals.
QPixmap caption(const QString &text, const QColor &colour, QSize size);
// A rounded square with a large symbol, for the application pictures and icons.
QPixmap emblem(const QString &symbol, const QColor &colour, QSize size);
// Words drawn as a picture (titles, banners), centred.
QPixmap words(const QString &text, const QColor &colour, QSize size, int pointSize, bool bold = true,
              const QColor &background = Qt::transparent);
}  // namespace Pictures
