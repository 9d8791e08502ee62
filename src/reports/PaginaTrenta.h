#pragma once
// What the pages of the thirty-line documents share (the tyre quote, the 30-line transport
// documents and quotes): their colours and pen, the alignments of their texts, and the
// boxes, coloured cells and rules written as tables.
#include <QColor>
#include <vector>

#include "report/Layout.h"

namespace PaginaTrenta {

inline const QColor kLavanda(0xE6, 0xE6, 0xFA);
inline const QColor kArancio(0xFF, 0xA5, 0x00);
constexpr double kTratto = report::units(1);  // a pen of 1/96 inch

inline const Qt::Alignment kSinistra = Qt::AlignLeft | Qt::AlignTop;
inline const Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignTop;
inline const Qt::Alignment kDestra = Qt::AlignRight | Qt::AlignTop;

struct Riquadro {
  const char *name;
  double x, y, width, height;
  QColor fill = Qt::transparent;
};
// A horizontal rule has no height, a vertical one no width.
struct Tratto {
  const char *name;
  double x, y, width, height;
};

// The coloured title cells of the totals, each under its own title.
inline const Riquadro kCelleTotali[] = {
    {"shpTotImponibile", 3.2, 240.1, 31.6, 4.2, kLavanda}, {"shpPercIva", 35.2, 240.1, 21.6, 4.2, kLavanda},
    {"shpTotImposta", 57.4, 240.1, 31.8, 4.2, kLavanda},   {"shpTotIva", 89.8, 240.1, 32.4, 4.2, kLavanda},
    {"shpTotEsente", 122.8, 240.1, 31.8, 4.2, kLavanda},   {"shpTotFattura", 155.2, 240.1, 31.8, 4.2, kArancio},
};

// Boxes with a thin black outline; cells (no outline) when `cornice` is false.
template <class Righe>
void Riquadri(std::vector<report::ReportObject> &o, const Righe &righe, bool cornice = true) {
  for (const Riquadro &r : righe) {
    const QString name = QString::fromLatin1(r.name);
    const QRectF box(r.x, r.y, r.width, r.height);
    o.push_back(cornice ? report::RectangleObject(name, box, r.fill, Qt::black, kTratto)
                        : report::RectangleObject(name, box, r.fill, Qt::transparent));
  }
}
template <class Righe>
void Tratti(std::vector<report::ReportObject> &o, const Righe &righe) {
  for (const Tratto &t : righe)
    o.push_back(report::LineObject(QString::fromLatin1(t.name), QPointF(t.x, t.y),
                                   QPointF(t.x + t.width, t.y + t.height), kTratto));
}

}  // namespace PaginaTrenta
