#pragma once
// A print layout as data: the page, the objects placed directly on it and the bands
// (a title on the first page, data that may run over several pages, a footer at the
// bottom of every page). Every length is in millimetres; `units` converts the report
// unit of 1/96 inch. Code finds objects by name and fills them before preparing.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace report {

// Report units (1/96 inch) to millimetres.
constexpr double units(double reportUnits) { return reportUnits * 25.4 / 96.0; }

struct FontSpec {
  QString family = QStringLiteral("Arial");
  double points = 10;
  bool bold = false;

  QFont qfont() const;

  static FontSpec pt(const QString &family, double points, bool bold = false) { return {family, points, bold}; }
  // A size given in pixels of 1/96 inch.
  static FontSpec px(const QString &family, double pixels, bool bold = false) {
    return {family, pixels * 72.0 / 96.0, bold};
  }
};

enum class ObjectKind { Text, Line, Picture, Rectangle };

// One named object. Its box is measured from the top-left corner of its band, or of the
// area inside the page margins for objects placed directly on the page. A line runs
// from the box's top-left to its bottom-right corner. A rectangle is its box, filled with
// `fill` and outlined in `colour` (no outline when that is transparent).
struct ReportObject {
  ObjectKind kind = ObjectKind::Text;
  QString name;
  QRectF box;

  // Text objects: the lines of the text (a memo's lines). The macros [DATE] and [TIME]
  // are replaced when the layout's own text is printed; text filled from code is
  // printed as given.
  QStringList lines;
  FontSpec font;
  QColor colour = Qt::black;      // text, line and rectangle outline
  QColor fill = Qt::transparent;  // behind a text; inside a rectangle
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
  bool wordWrap = false;
  bool clip = true;         // nothing is drawn outside the box
  double padding = units(2);  // between the box's left and right edges and the text
  double lineHeight = 0;    // the distance between lines; 0: the font's own line spacing
  bool filled = false;      // the text was set from code
  // The text between "<b>" and "</b>" prints bold and the tags do not print; otherwise
  // every character prints as written.
  bool boldTags = false;

  // Line objects and rectangle outlines.
  double penWidth = 0.3;

  // Picture objects: drawn scaled into the box, keeping its proportions, where the
  // alignment puts them.
  QImage picture;

  // The lines joined by '\n'.
  QString text() const { return lines.join(QLatin1Char('\n')); }

  // Filling from code.
  void setText(const QString &value);  // split into lines at '\n'; an empty text has none
  void setLines(const QStringList &values);
  void clearLines() { setLines({}); }
  void addLine(const QString &line);
  void setHeight(double millimetres) { box.setHeight(millimetres); }
  void setPicture(const QImage &image) { picture = image; }
};

// A piece of a line printed in one weight.
struct TextRun {
  QString text;
  bool bold = false;
  bool operator==(const TextRun &) const = default;
};
// The pieces of a line whose "<b>" and "</b>" tags switch bold on and off (tags that do
// not switch anything are dropped as well); empty pieces are left out.
std::vector<TextRun> BoldRuns(const QString &line);

enum class BandKind {
  Title,       // once, at the top of the first page
  Data,        // in order below the title; with allowSplit it runs over as many pages as needed
  PageFooter,  // at the bottom of every page
};

struct Band {
  BandKind kind = BandKind::Data;
  QString name;
  double height = 0;
  bool allowSplit = false;
  std::vector<ReportObject> objects;
  // The band's texts grow to hold all their lines once wrapped, and the band grows to
  // hold its objects (a text whose length is not known when the layout is made).
  bool grow = false;

  void setHeight(double millimetres) { height = millimetres; }
};

struct PageSetup {
  QPageSize::PageSizeId size = QPageSize::A4;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QMarginsF margins{10, 10, 10, 10};

  QPageLayout pageLayout() const;
  // The area inside the margins, in millimetres.
  QSizeF printableSize() const;
};

class Report {
public:
  QString name;
  PageSetup page;
  std::vector<ReportObject> objects;  // placed directly on the page, repeated on every page
  std::vector<Band> bands;

  // Null when the layout has no object (or band) of that name.
  ReportObject *findObject(const QString &objectName);
  Band *findBand(const QString &bandName);
  // As findObject, for names the layout is known to hold: a missing one is a
  // programming error and throws std::logic_error.
  ReportObject &object(const QString &objectName);
  Band &band(const QString &bandName);
};

// Small builders that keep the layouts readable.
ReportObject TextObject(const QString &name, const QRectF &box, const QString &text, const FontSpec &font,
                        const QColor &colour = Qt::black, const QColor &fill = Qt::transparent,
                        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
// A horizontal rule.
ReportObject LineObject(const QString &name, const QPointF &from, double length, double penWidth = 0.3);
// A line between two points (a vertical divider of a box).
ReportObject LineObject(const QString &name, const QPointF &from, const QPointF &to, double penWidth = 0.3);
// Centred in its box unless the alignment says otherwise.
ReportObject PictureObject(const QString &name, const QRectF &box, const QImage &picture,
                           Qt::Alignment alignment = Qt::AlignCenter);
// A box or bar: filled with `fill`, outlined in `outline` (Qt::transparent: no outline).
ReportObject RectangleObject(const QString &name, const QRectF &box, const QColor &fill = Qt::transparent,
                             const QColor &outline = Qt::black, double penWidth = 0.3);

}  // namespace report
