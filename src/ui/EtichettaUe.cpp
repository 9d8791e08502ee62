/*
 * Builds each tyre-label pictogram as a Picture drawn on demand. Its name string joins a fixed
 * prefix with the kind's number, so the four kinds never share a name. The drawing callback fills
 * the whole size with the dark blue ground, then maps the 40 x 19 grid onto the size so all later
 * coordinates are grid units. It then draws the shared tyre and the kind's own symbol in white.
 */
#include "ui/EtichettaUe.h"

#include <QPainter>
#include <algorithm>

namespace {
const QColor kBluScuro(0xFF00008B);
constexpr double kGrigliaLarga = 40, kGrigliaAlta = 19;
}  // namespace

Picture PittogrammaUe(EtichettaUe kind, QSize size) {
  return Picture(QStringLiteral("etichettaUe|%1").arg(int(kind)), size, [kind](QPainter &painter, QSize size) {
    painter.fillRect(QRect(QPoint(0, 0), size), kBluScuro);
    painter.setRenderHint(QPainter::Antialiasing);
    // One scale for both axes, taken from the smaller ratio, keeps the whole grid inside the size.
    // For example, 80 x 19 gives min(2, 1) = 1, and the translate below centres the 40-unit grid
    // by (80 - 40) / 2 = 20 on the left.
    const double scale = std::min(size.width() / kGrigliaLarga, size.height() / kGrigliaAlta);
    painter.translate((size.width() - kGrigliaLarga * scale) / 2, (size.height() - kGrigliaAlta * scale) / 2);
    painter.scale(scale, scale);
    const QPen tratto(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // The tyre is a thick outer ring and a thin hub, both centred at (9.5, 9.5) in the left part
    // of the grid. Every kind except Onde draws it before its own symbol, which sits to its right.
    const auto pneumatico = [&] {
      painter.setPen(QPen(Qt::white, 2.6));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(QPointF(9.5, 9.5), 6.5, 6.5);
      painter.setPen(QPen(Qt::white, 1.2));
      painter.drawEllipse(QPointF(9.5, 9.5), 2.2, 2.2);
    };
    switch (kind) {
      case EtichettaUe::Consumo:  // a fuel pump with its hose
        pneumatico();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(22, 4, 8, 12));
        // A dark blue rectangle over the white body shows the ground through it as the pump's
        // window.
        painter.setBrush(kBluScuro);
        painter.drawRect(QRectF(23.5, 5.5, 5, 3.5));
        painter.setPen(tratto);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(QPolygonF({QPointF(30, 7), QPointF(34, 9), QPointF(34, 15), QPointF(32, 15)}));
        break;
      case EtichettaUe::Aderenza:  // a cloud and its rain
        pneumatico();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(25, 7), 3.5, 3);
        painter.drawEllipse(QPointF(29.5, 5.5), 4, 3.5);
        painter.drawEllipse(QPointF(34, 7.5), 3, 2.5);
        // This rectangle fills the gap under the three overlapping circles, giving the cloud a
        // flat base for the rain lines.
        painter.drawRect(QRectF(25, 7, 9, 3));
        painter.setPen(tratto);
        for (double x : {25.0, 29.5, 34.0}) painter.drawLine(QPointF(x, 12.5), QPointF(x - 1.2, 16.5));
        break;
      case EtichettaUe::Rumore:  // a loudspeaker sounding
        pneumatico();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygonF({QPointF(20, 7.5), QPointF(23, 7.5), QPointF(27, 4), QPointF(27, 15),
                                       QPointF(23, 11.5), QPointF(20, 11.5)}));
        painter.setPen(tratto);
        painter.setBrush(Qt::NoBrush);
        // Qt angles are sixteenths of a degree: each arc starts at -50° and sweeps 100°, centred
        // on 0°, so both arcs open to the right, away from the loudspeaker's body.
        painter.drawArc(QRectF(25, 5, 8, 9), -50 * 16, 100 * 16);
        painter.drawArc(QRectF(24, 2, 13, 15), -50 * 16, 100 * 16);
        break;
      case EtichettaUe::Onde:  // three waves spreading from a source on the left
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(6, 9.5), 2.5, 2.5);
        painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        // Each arc's rectangle is centred on the source at (6, 9.5) with radius r, so the three
        // 56° arcs are concentric. The widest, r = 19, ends at x = 25.
        for (double r : {7.0, 13.0, 19.0}) painter.drawArc(QRectF(6 - r, 9.5 - r, 2 * r, 2 * r), -28 * 16, 56 * 16);
        break;
    }
  });
}
