/*
 * Implements the layout model: turning font specs into QFonts, filling text objects from code,
 * looking up objects and bands by name, the builders for the four object kinds, and splitting a
 * line at its bold tags. The lookups return pointers and references into the report's vectors, so
 * adding objects or bands afterwards can leave them dangling.
 */
#include "report/Layout.h"

#include <stdexcept>

namespace report {

QFont FontSpec::qfont() const {
  QFont font(family);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

namespace {
// An empty text has no lines.
QStringList LinesOf(const QString &text) {
  // A plain split would turn an empty text into one empty line; here it yields no lines, and
  // "a\n\nb" yields three lines, the middle one empty.
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}
}  // namespace

void ReportObject::setText(const QString &value) { setLines(LinesOf(value)); }

// Every setter marks the object as filled from code, so its text prints as given, without macro
// replacement.
void ReportObject::setLines(const QStringList &values) {
  lines = values;
  filled = true;
}

void ReportObject::addLine(const QString &line) {
  lines.append(line);
  filled = true;
}

QPageLayout PageSetup::pageLayout() const {
  return QPageLayout(QPageSize(size), orientation, margins, QPageLayout::Millimeter);
}

QSizeF PageSetup::printableSize() const {
  // For example, an A4 portrait page with 10 mm margins gives 190 by 277 mm.
  return pageLayout().paintRect(QPageLayout::Millimeter).size();
}

ReportObject *Report::findObject(const QString &objectName) {
  // Objects placed directly on the page are searched before those in the bands, taken in band
  // order; with duplicate names, the first match wins.
  for (ReportObject &candidate : objects)
    if (candidate.name == objectName)
      return &candidate;
  for (Band &owner : bands)
    for (ReportObject &candidate : owner.objects)
      if (candidate.name == objectName)
        return &candidate;
  return nullptr;
}

Band *Report::findBand(const QString &bandName) {
  for (Band &candidate : bands)
    if (candidate.name == bandName)
      return &candidate;
  return nullptr;
}

// Same lookup as findObject, but a missing name throws, with the layout and object names in the
// message.
ReportObject &Report::object(const QString &objectName) {
  if (ReportObject *found = findObject(objectName))
    return *found;
  throw std::logic_error("The layout " + name.toStdString() + " has no object " + objectName.toStdString());
}

Band &Report::band(const QString &bandName) {
  if (Band *found = findBand(bandName))
    return *found;
  throw std::logic_error("The layout " + name.toStdString() + " has no band " + bandName.toStdString());
}

ReportObject TextObject(const QString &name, const QRectF &box, const QString &text, const FontSpec &font,
                        const QColor &colour, const QColor &fill, Qt::Alignment alignment) {
  ReportObject object;
  // The text is split like setText, but filled stays false: this is the layout's own text, whose
  // macros are replaced when it prints.
  object.kind = ObjectKind::Text;
  object.name = name;
  object.box = box;
  object.lines = LinesOf(text);
  object.font = font;
  object.colour = colour;
  object.fill = fill;
  object.alignment = alignment;
  return object;
}

ReportObject LineObject(const QString &name, const QPointF &from, double length, double penWidth) {
  ReportObject object;
  object.kind = ObjectKind::Line;
  object.name = name;
  // The box has zero height, so from (10,5) with length 50 the line runs from (10,5) to (60,5).
  object.box = QRectF(from, QSizeF(length, 0));
  object.penWidth = penWidth;
  return object;
}

ReportObject LineObject(const QString &name, const QPointF &from, const QPointF &to, double penWidth) {
  ReportObject object = LineObject(name, from, 0, penWidth);
  // The box spans from `from` to `to`, so the line is drawn from corner to corner, for example
  // straight down when both x values are equal.
  object.box = QRectF(from, to);
  return object;
}

ReportObject PictureObject(const QString &name, const QRectF &box, const QImage &picture,
                           Qt::Alignment alignment) {
  ReportObject object;
  object.kind = ObjectKind::Picture;
  object.name = name;
  object.box = box;
  object.picture = picture;
  object.alignment = alignment;
  return object;
}

ReportObject RectangleObject(const QString &name, const QRectF &box, const QColor &fill, const QColor &outline,
                             double penWidth) {
  ReportObject object;
  object.kind = ObjectKind::Rectangle;
  object.name = name;
  object.box = box;
  object.fill = fill;
  object.colour = outline;
  object.penWidth = penWidth;
  return object;
}

std::vector<TextRun> BoldRuns(const QString &line) {
  // Walks the line one character at a time, checking whether the open or close tag starts there.
  // For example, "a<b>b</b>c" gives ("a", plain), ("b", bold), ("c", plain).
  static const QString open = QStringLiteral("<b>"), close = QStringLiteral("</b>");
  std::vector<TextRun> runs;
  bool bold = false;
  QString piece;
  const auto flush = [&] {
    // flush drops empty pieces, so tags that repeat or sit next to each other leave no empty runs,
    // and "<b><b>x" gives only ("x", bold).
    if (!piece.isEmpty()) runs.push_back({piece, bold});
    piece.clear();
  };
  for (qsizetype at = 0; at < line.size();) {
    const bool opens = line.mid(at, open.size()) == open, closes = line.mid(at, close.size()) == close;
    if (opens || closes) {
      flush();
      // A tag only sets the weight to its own value; an unclosed "<b>" keeps the rest of the line
      // bold.
      bold = opens;
      at += opens ? open.size() : close.size();
    } else {
      piece += line[at++];
    }
  }
  // Emits the text that follows the last tag.
  flush();
  return runs;
}

}  // namespace report
