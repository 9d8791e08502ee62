#include "report/Prepare.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/Clock.h"
#include "common/Dates.h"

namespace report {

namespace {

constexpr double kEpsilon = 1e-6;

// Text is measured at a printer's resolution, so that what is measured is what prints.
constexpr int kMetricsDpi = 1200;
constexpr double kDotsPerMm = kMetricsDpi / 25.4;

QPaintDevice *MetricsDevice() {
  static QImage device = [] {
    QImage image(8, 8, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(kMetricsDpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(kMetricsDpi / 0.0254)));
    return image;
  }();
  return &device;
}

// The lines of a paragraph broken at the box width.
QStringList WrapLine(const QString &line, const QFont &font, double widthMm) {
  if (line.isEmpty())
    return {line};
  QTextLayout layout(line, font, MetricsDevice());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList wrapped;
  layout.beginLayout();
  for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
    piece.setLineWidth(widthMm * kDotsPerMm);
    wrapped << line.mid(piece.textStart(), piece.textLength());
  }
  layout.endLayout();
  return wrapped;
}

// Macros replaced, lines wrapped, line height resolved: the object as it prints.
void Finish(ReportObject &object, const QDateTime &printTime) {
  if (object.kind != ObjectKind::Text)
    return;
  if (!object.filled)
    for (QString &line : object.lines)
      line.replace(QLatin1String("[DATE]"), FormatDate(printTime.date()))
          .replace(QLatin1String("[TIME]"), FormatTime(printTime.time()));
  const QFont font = object.font.qfont();
  if (object.wordWrap) {
    QStringList wrapped;
    for (const QString &line : object.lines)
      wrapped << WrapLine(line, font, object.box.width() - 2 * object.padding);
    object.lines = wrapped;
    object.wordWrap = false;
  }
  if (object.lineHeight <= 0)
    object.lineHeight = QFontMetricsF(font, MetricsDevice()).lineSpacing() / kDotsPerMm;
}

// Where line i of a text object starts, measured like its box.
double LineTop(const ReportObject &object, int line) {
  const double block = object.lines.size() * object.lineHeight;
  double offset = 0;
  if (object.alignment & Qt::AlignVCenter)
    offset = (object.box.height() - block) / 2;
  else if (object.alignment & Qt::AlignBottom)
    offset = object.box.height() - block;
  return object.box.top() + offset + line * object.lineHeight;
}

class Paginator {
public:
  Paginator(const Report &layout, PreparedReport &out) : layout_(layout), out_(out) {
    const QSizeF area = layout.page.printableSize();
    double footers = 0;
    for (const Band &band : layout.bands)
      if (band.kind == BandKind::PageFooter)
        footers += band.height;
    dataBottom_ = area.height() - footers;
  }

  void run() {
    startPage();
    for (const Band &band : layout_.bands)
      if (band.kind == BandKind::Title)
        placeWhole(band);
    pageDataTop_ = y_;
    for (const Band &band : layout_.bands)
      if (band.kind == BandKind::Data)
        placeData(band);
  }

  // The footers go on every page once the pages are known.
  void finish() {
    for (PreparedPage &page : out_.pages) {
      double y = dataBottom_;
      for (const Band &band : layout_.bands)
        if (band.kind == BandKind::PageFooter) {
          emitPiece(page, band, 0, band.height, y, true);
          y += band.height;
        }
    }
  }

private:
  void startPage() {
    out_.pages.emplace_back();
    for (const ReportObject &object : layout_.objects)
      out_.pages.back().objects.push_back(object);
    y_ = 0;
    pageDataTop_ = 0;
  }

  void placeWhole(const Band &band) {
    emitPiece(out_.pages.back(), band, 0, band.height, y_, true);
    y_ += band.height;
  }

  bool pageHasData() const { return y_ > pageDataTop_ + kEpsilon; }

  void placeData(const Band &band) {
    double done = 0;  // how much of the band stands on earlier pages
    for (;;) {
      const double rest = band.height - done;
      const double room = dataBottom_ - y_;
      if (rest <= room + kEpsilon) {
        emitPiece(out_.pages.back(), band, done, band.height, y_, true);
        y_ += rest;
        return;
      }
      double cut = band.allowSplit ? cutBetweenLines(band, done, done + room) : done;
      if (cut <= done + kEpsilon) {
        if (pageHasData()) {
          startPage();
          continue;
        }
        if (!band.allowSplit) {
          // Taller than an empty page: it stands there whole, cut by the page end.
          emitPiece(out_.pages.back(), band, done, band.height, y_, true);
          y_ = dataBottom_;
          return;
        }
        cut = done + room;  // nothing to cut between: cut at the page end
      }
      emitPiece(out_.pages.back(), band, done, cut, y_, false);
      done = cut;
      y_ = dataBottom_;
      if (!hasContentBelow(band, done))
        return;  // only empty space is left, which never starts a page
      startPage();
    }
  }

  static bool hasContentBelow(const Band &band, double from) {
    return std::any_of(band.objects.begin(), band.objects.end(), [from](const ReportObject &object) {
      double lowest = object.box.top();
      if (object.kind == ObjectKind::Text && !object.lines.isEmpty())
        lowest = std::max(lowest, LineTop(object, object.lines.size() - 1));
      return lowest >= from - kEpsilon;
    });
  }

  // The lowest cut at or above `limit` that splits no line of text.
  static double cutBetweenLines(const Band &band, double from, double limit) {
    double cut = limit;
    for (bool moved = true; moved;) {  // moving the cut up for one text may cut another
      moved = false;
      for (const ReportObject &object : band.objects) {
        if (object.kind != ObjectKind::Text)
          continue;
        for (int line = 0; line < object.lines.size(); ++line) {
          const double top = LineTop(object, line);
          if (top >= from - kEpsilon && top < cut - kEpsilon && top + object.lineHeight > cut + kEpsilon) {
            cut = top;
            moved = true;
            break;
          }
        }
      }
    }
    return cut;
  }

  // Places the part [from, to) of the band on the page with its top at pageTop. The last
  // part of a band takes everything from `from` down.
  static void emitPiece(PreparedPage &page, const Band &band, double from, double to, double pageTop, bool last) {
    const double shift = pageTop - from;
    if (last)
      to = std::numeric_limits<double>::max();
    for (const ReportObject &object : band.objects) {
      const bool startsHere = object.box.top() >= from - kEpsilon && object.box.top() < to - kEpsilon;
      const bool endsHere = object.box.bottom() <= to + kEpsilon;
      if (object.kind != ObjectKind::Text || (startsHere && endsHere)) {
        if (startsHere) {
          page.objects.push_back(object);
          page.objects.back().box.translate(0, shift);
        }
        continue;
      }
      if (object.box.bottom() <= from + kEpsilon || object.box.top() >= to - kEpsilon)
        continue;
      // A text cut by a page end: this page holds the lines that lie whole in [from, to).
      ReportObject piece = object;
      piece.lines.clear();
      double first = -1;
      for (int line = 0; line < object.lines.size(); ++line) {
        const double top = LineTop(object, line);
        if (top >= from - kEpsilon && top + object.lineHeight <= to + kEpsilon) {
          if (piece.lines.isEmpty())
            first = top;
          piece.lines << object.lines[line];
        }
      }
      if (piece.lines.isEmpty()) {
        if (!startsHere)
          continue;
        first = object.box.top();
      }
      const double bottom = std::min(object.box.bottom(), to);
      piece.box = QRectF(object.box.left(), first + shift, object.box.width(), bottom - first);
      piece.alignment = (object.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
      page.objects.push_back(piece);
    }
  }

  const Report &layout_;
  PreparedReport &out_;
  double dataBottom_ = 0;
  double y_ = 0;
  double pageDataTop_ = 0;
};

}  // namespace

const ReportObject *PreparedPage::find(const QString &name) const {
  for (const ReportObject &object : objects)
    if (object.name == name)
      return &object;
  return nullptr;
}

PreparedReport prepare(const Report &layout) {
  const QDateTime printTime = Clock::now();
  Report finished = layout;
  for (ReportObject &object : finished.objects)
    Finish(object, printTime);
  for (Band &band : finished.bands)
    for (ReportObject &object : band.objects) {
      Finish(object, printTime);
      if (!band.grow)
        continue;
      if (object.kind == ObjectKind::Text)
        object.box.setHeight(std::max(object.box.height(), object.lines.size() * object.lineHeight));
      band.height = std::max(band.height, object.box.bottom());
    }

  PreparedReport prepared;
  prepared.name = layout.name;
  prepared.page = layout.page;
  Paginator paginator(finished, prepared);
  paginator.run();
  paginator.finish();
  return prepared;
}

}  // namespace report
