/*
 * Draws prepared page objects with QPainter, turning millimetre boxes into device pixels at the
 * device's logical DPI divided by 25.4. paintPage walks a page's objects in order and hands each
 * to the helper for its kind; the helpers that change pen, clip or render hints wrap those changes
 * in save and restore. pageImage renders a whole sheet into a white image and shifts the origin by
 * the margins, so paintPage's inside-the-margins origin lands in the right place.
 */
#include "report/Paint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPaintDevice>
#include <cmath>

namespace report {

namespace {

// Multiplies all four values by the same factor: box (10, 20, 30, 5) at scale 2 gives (20, 40, 60,
// 10).
QRectF Scaled(const QRectF &box, double scale) {
  return QRectF(box.left() * scale, box.top() * scale, box.width() * scale, box.height() * scale);
}

// One line of regular and bold pieces, placed as a whole by the object's alignment.
void PaintRuns(QPainter &painter, const QRectF &area, const ReportObject &object, const std::vector<TextRun> &runs) {
  // The bold font is a copy of the object's font with only the weight changed; each run chooses
  // one of the two.
  QFont regular = object.font.qfont(), bold = regular;
  bold.setBold(true);
  // The whole line's width is summed first, measured on the painter's own device, so that the
  // alignment below places all runs together.
  double width = 0;
  for (const TextRun &run : runs)
    width += QFontMetricsF(run.bold ? bold : regular, painter.device()).horizontalAdvance(run.text);
  double left = area.left();
  // With an area 100 wide and runs 60 wide, centring moves the start by 20 and right alignment by
  // 40; runs wider than the area give a negative shift, so the text starts left of the area.
  if (object.alignment & Qt::AlignHCenter)
    left += (area.width() - width) / 2;
  else if (object.alignment & Qt::AlignRight)
    left += area.width() - width;
  for (const TextRun &run : runs) {
    const QFont &font = run.bold ? bold : regular;
    painter.setFont(font);
    const double advance = QFontMetricsF(font, painter.device()).horizontalAdvance(run.text);
    // Each run gets a box exactly its advance wide, and TextDontClip keeps small measuring
    // differences from cutting glyphs.
    painter.drawText(QRectF(left, area.top(), advance, area.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, run.text);
    left += advance;
  }
  // Leaves the painter on the regular font, as PaintText set it before the call.
  painter.setFont(regular);
}

void PaintText(QPainter &painter, const ReportObject &object, double scale) {
  const QRectF box = Scaled(object.box, scale);
  // The fill is drawn before save and clip, so it is never clipped, and is skipped when fully
  // transparent.
  if (object.fill.alpha() > 0)
    painter.fillRect(box, object.fill);
  painter.save();
  // Intersects with any existing clip; the restore below removes it.
  if (object.clip)
    painter.setClipRect(box, Qt::IntersectClip);
  painter.setFont(object.font.qfont());
  painter.setPen(object.colour);
  // Vertical placement: in a box 50 high with 3 lines of pitch 10, the block is 30, so VCenter
  // starts 10 lower and AlignBottom 20 lower; a block taller than the box starts above it.
  const double pitch = object.lineHeight * scale;
  const double block = object.lines.size() * pitch;
  double top = box.top();
  if (object.alignment & Qt::AlignVCenter)
    top += (box.height() - block) / 2;
  else if (object.alignment & Qt::AlignBottom)
    top += box.height() - block;
  // The object's horizontal alignment is kept, and each line is centred vertically in its own slot
  // of one pitch.
  const int flags = int(object.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine |
                    Qt::TextDontClip;
  const double padding = object.padding * scale;
  for (int line = 0; line < object.lines.size(); ++line) {
    // Each line's slot is inset by the padding on the left and on the right.
    const QRectF area(box.left() + padding, top + line * pitch, box.width() - 2 * padding, pitch);
    // With boldTags the line goes through BoldRuns and is drawn piece by piece.
    if (object.boldTags)
      PaintRuns(painter, area, object, BoldRuns(object.lines[line]));
    else
      painter.drawText(area, flags, object.lines[line]);
  }
  painter.restore();
}

// The line runs from the box's top-left to its bottom-right corner, so a horizontal line has a box
// of zero height; the flat cap ends it exactly at those points.
void PaintLine(QPainter &painter, const ReportObject &object, double scale) {
  painter.save();
  painter.setPen(QPen(object.colour, object.penWidth * scale, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(object.box.left(), object.box.top()) * scale,
                   QPointF(object.box.right(), object.box.bottom()) * scale);
  painter.restore();
}

void PaintRectangle(QPainter &painter, const ReportObject &object, double scale) {
  const QRectF box = Scaled(object.box, scale);
  if (object.fill.alpha() > 0)
    painter.fillRect(box, object.fill);
  // A fully transparent colour means fill only, with no outline.
  if (object.colour.alpha() == 0)
    return;
  painter.save();
  // Square caps and mitred joins keep the corners sharp; NoBrush stops drawRect from painting the
  // fill again.
  painter.setPen(QPen(object.colour, object.penWidth * scale, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box);
  painter.restore();
}

// The picture is fitted inside the box at its own aspect ratio: 200 × 100 in a 50 × 50 box becomes
// 50 × 25, centred 12.5 below the top unless the alignment flags pin it to an edge.
void PaintPicture(QPainter &painter, const ReportObject &object, double scale) {
  if (object.picture.isNull())
    return;
  const QRectF box = Scaled(object.box, scale);
  QSizeF size = object.picture.size();
  size.scale(box.size(), Qt::KeepAspectRatio);
  double left = box.left() + (box.width() - size.width()) / 2;
  double top = box.top() + (box.height() - size.height()) / 2;
  if (object.alignment & Qt::AlignLeft)
    left = box.left();
  else if (object.alignment & Qt::AlignRight)
    left = box.right() - size.width();
  if (object.alignment & Qt::AlignTop)
    top = box.top();
  else if (object.alignment & Qt::AlignBottom)
    top = box.bottom() - size.height();
  const QRectF target(QPointF(left, top), size);
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, object.picture);
  painter.restore();
}

}  // namespace

// At 1200 dpi the scale is about 47.24 pixels per millimetre. Objects are drawn in vector order,
// so later ones cover earlier ones.
void paintPage(QPainter &painter, const PreparedPage &page) {
  const double scale = painter.device()->logicalDpiX() / 25.4;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (const ReportObject &object : page.objects) {
    switch (object.kind) {
    case ObjectKind::Text:
      PaintText(painter, object, scale);
      break;
    case ObjectKind::Line:
      PaintLine(painter, object, scale);
      break;
    case ObjectKind::Picture:
      PaintPicture(painter, object, scale);
      break;
    case ObjectKind::Rectangle:
      PaintRectangle(painter, object, scale);
      break;
    }
  }
}

// At 0.6 dots per millimetre a 210 × 297 mm sheet gives a 126 × 178 pixel image.
QImage pageImage(const PreparedReport &prepared, int pageIndex, double dotsPerMm) {
  const QPageLayout layout = prepared.page.pageLayout();
  const QSizeF sheet = layout.fullRect(QPageLayout::Millimeter).size();
  QImage image(int(std::lround(sheet.width() * dotsPerMm)), int(std::lround(sheet.height() * dotsPerMm)),
               QImage::Format_RGB32);
  // The resolution is stored in the image so that its logical DPI yields the same scale: 0.6 dots
  // per millimetre is 600 dots per metre, 15.24 dpi, and 15.24 / 25.4 gives 0.6 again.
  const int dotsPerMeter = int(std::lround(dotsPerMm * 1000));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  // The pixel format leaves the memory uninitialised, so the sheet is filled with white first.
  image.fill(Qt::white);
  QPainter painter(&image);
  const double scale = image.logicalDpiX() / 25.4;  // the scale paintPage draws at
  const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
  painter.translate(margins.left() * scale, margins.top() * scale);
  // at() throws std::out_of_range for an index outside the pages.
  paintPage(painter, prepared.pages.at(pageIndex));
  return image;
}

}  // namespace report
