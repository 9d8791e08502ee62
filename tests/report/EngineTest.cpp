// The layout engine: pages and bands, a memo that runs over several pages, macros,
// word wrap and clipping, and the outputs (PDF file, printer, preview window).
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QScreen>

#include "common/Clock.h"
#include "report/Output.h"
#include "report/Paint.h"
#include "report/PreviewWindow.h"
#include "support/Harness.h"
#include "support/ReportDoubles.h"
#include "ui/Application.h"

namespace {

using namespace report;

// Fixed instant that the fixture's clock returns, so every [DATE] and [TIME] expands to the same
// 05/03/2024 and 09:07:03 that the assertions spell out.
const QDateTime kPrintTime(QDate(2024, 3, 5), QTime(9, 7, 3));

// Fixture for every test below: its constructor registers the font substitutes and freezes the
// clock before any report is prepared, and `printing` is a scripted print UI whose fields (cancel,
// page range, output file) the tests set and whose recorded dialogs and previews they read.
class EngineTest : public UiTest {
protected:
  EngineTest() {
    Application::registerFontSubstitutes();
    // Replaces the current time for the whole test, so prepared pages, PDFs and printouts agree on
    // the date no matter when or how often the engine asks.
    Clock::setForTests([] { return kPrintTime; });
  }

  // A6 portrait, margins 10 mm: 85 × 128 mm inside. A 10 mm title, an 8 mm page footer
  // with the page's date, and a data band holding a memo of `lines` lines, 10 mm apart.
  static Report memoReport(int lines) {
    // The band offsets worked out here hold for every test: title from 0 to 10 mm, data band from
    // 10 mm, and the page footer from 128 - 8 = 120 mm, so body bands end at 120 mm.
    Report layout;
    layout.name = QStringLiteral("Prova");
    layout.page = {QPageSize::A6, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)};
    const FontSpec font = FontSpec::pt(QStringLiteral("Arial"), 10);
    Band title{BandKind::Title, QStringLiteral("Titolo"), 10, false, {}};
    title.objects.push_back(
        TextObject(QStringLiteral("txtTitolo"), QRectF(0, 0, 85, 10), QStringLiteral("Titolo"), font));
    // Built with height 0 and true, and it is this band's memo that the tests see cut across
    // pages; the title, the footer and the extra bands added below use false.
    Band data{BandKind::Data, QStringLiteral("Dati"), 0, true, {}};
    ReportObject memo = TextObject(QStringLiteral("txtMemo"), QRectF(0, 0, 85, 0), QString(), font);
    memo.lineHeight = 10;
    for (int line = 1; line <= lines; ++line)
      memo.addLine(QStringLiteral("riga %1").arg(line));
    // The memo box is exactly as tall as its lines: 30 lines give 300 mm, 11 give 110, and 0 give
    // an empty box.
    memo.setHeight(lines * 10.0);
    data.objects.push_back(memo);
    // Five spare millimetres below the memo, e.g. 115 mm for 11 lines, which test 137 uses to show
    // that empty room at a band's end does not force a page.
    data.height = memo.box.height() + 5;
    Band footer{BandKind::PageFooter, QStringLiteral("Piede"), 8, false, {}};
    // Placed 1 mm into the footer band, so on every page its top lands at 120 + 1 = 121 mm.
    footer.objects.push_back(
        TextObject(QStringLiteral("txtPiede"), QRectF(0, 1, 85, 6), QStringLiteral("Stampato il [DATE]"), font));
    layout.bands = {title, data, footer};
    return layout;
  }

  ScriptedPrintUi printing;
};

// --- pages and bands -----------------------------------------------------------------

TEST_F(EngineTest, MemoTallerThanThePageRunsOverThePagesLineByLine) {
  // Page 1 holds 11 lines below the title, the next pages 12 each: 11 + 12 + 7.
  const PreparedReport prepared = prepare(memoReport(30));
  // Page 1 has 120 - 10 = 110 mm below the title, 11 lines of 10 mm; later pages have the full 120
  // mm, 12 lines; 30 - 11 - 12 = 7 lines go on page 3.
  ASSERT_EQ(prepared.pageCount(), 3);
  const int expectedLines[] = {11, 12, 7};
  QStringList printed;
  for (int page = 0; page < prepared.pageCount(); ++page) {
    SCOPED_TRACE(page + 1);
    const PreparedPage &sheet = prepared.pages[page];
    EXPECT_EQ(sheet.find(QStringLiteral("txtTitolo")) != nullptr, page == 0);
    const ReportObject *footer = sheet.find(QStringLiteral("txtPiede"));
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->text(), QStringLiteral("Stampato il 05/03/2024"));
    // Footer band top 128 - 8 = 120 plus the text box's own 1 mm offset.
    EXPECT_DOUBLE_EQ(footer->box.top(), 128 - 8 + 1);
    const ReportObject *memo = sheet.find(QStringLiteral("txtMemo"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->lines.size(), expectedLines[page]);
    // The memo piece starts below the 10 mm title on page 1 and at the very top on later pages,
    // where the title is not repeated.
    EXPECT_DOUBLE_EQ(memo->box.top(), page == 0 ? 10 : 0);
    // The last line must end on or above the footer top at 120 mm; the 1e-9 allows for
    // floating-point sums of line heights.
    EXPECT_LE(memo->box.top() + memo->lines.size() * memo->lineHeight, 120 + 1e-9);
    printed << memo->lines;
  }
  // Concatenating the pieces must give back the layout's 30 lines, so no line is lost, repeated or
  // reordered at a page break.
  EXPECT_EQ(printed, memoReport(30).object(QStringLiteral("txtMemo")).lines);
}

TEST_F(EngineTest, BandsFollowEachOtherAndOneThatCannotSplitStartsANewPage) {
  Report layout = memoReport(11);  // fills page 1 down to 120 mm, then 5 mm of band
  Band block{BandKind::Data, QStringLiteral("Blocco"), 30, false, {}};
  block.objects.push_back(TextObject(QStringLiteral("txtBlocco"), QRectF(0, 2, 85, 20), QStringLiteral("blocco"),
                                     FontSpec::pt(QStringLiteral("Arial"), 10)));
  // Inserting at index 2 and then 3 gives the order title, data, block, small, footer, keeping the
  // page footer last.
  layout.bands.insert(layout.bands.begin() + 2, block);
  Band small{BandKind::Data, QStringLiteral("Breve"), 10, false, {}};
  small.objects.push_back(TextObject(QStringLiteral("txtBreve"), QRectF(0, 0, 85, 10), QStringLiteral("breve"),
                                     FontSpec::pt(QStringLiteral("Arial"), 10)));
  layout.bands.insert(layout.bands.begin() + 3, small);

  const PreparedReport prepared = prepare(layout);
  // Page 1 is full at 120 mm after 11 lines, and the 30 mm block cannot be cut, so it moves whole
  // to page 2 instead of splitting.
  ASSERT_EQ(prepared.pageCount(), 2);
  EXPECT_EQ(prepared.pages[0].find(QStringLiteral("txtMemo"))->lines.size(), 11);
  EXPECT_EQ(prepared.pages[0].find(QStringLiteral("txtBlocco")), nullptr);
  ASSERT_NE(prepared.pages[1].find(QStringLiteral("txtBlocco")), nullptr);
  // On page 2 the block starts at 0, so its object sits at its own 2 mm offset, and the previous
  // band's 5 spare mm are not carried over.
  EXPECT_DOUBLE_EQ(prepared.pages[1].find(QStringLiteral("txtBlocco"))->box.top(), 2);
  // The short band follows directly under the 30 mm block.
  EXPECT_DOUBLE_EQ(prepared.pages[1].find(QStringLiteral("txtBreve"))->box.top(), 30);
  EXPECT_NE(prepared.pages[1].find(QStringLiteral("txtPiede")), nullptr);
}

// A band whose text is only known when it is filled: the band grows to the wrapped text,
// the text runs over the pages it needs, and the next band follows its last line.
TEST_F(EngineTest, GrowingBandHoldsItsWrappedTextOverAsManyPagesAsItNeeds) {
  // 120 words with single spaces and no trailing blank, so the rejoined pieces can be compared to
  // it exactly.
  const QString text = QStringLiteral("parola ").repeated(120).trimmed();
  Report layout = memoReport(0);
  // Height 0 with a sixth field set to true; the band takes its height from the wrapped text once
  // it is filled.
  Band growing{BandKind::Data, QStringLiteral("Crescente"), 0, true, {}, true};
  // A 40 mm wide box with no height of its own, placed 2 mm into the band; with wrapping on, the
  // line count comes from the text, not from the layout.
  ReportObject note = TextObject(QStringLiteral("txtNota"), QRectF(0, 2, 40, 0), text,
                                 FontSpec::pt(QStringLiteral("Arial"), 10));
  note.wordWrap = true;
  note.lineHeight = 10;
  growing.objects.push_back(note);
  Band after{BandKind::Data, QStringLiteral("Breve"), 10, false, {}};
  after.objects.push_back(TextObject(QStringLiteral("txtBreve"), QRectF(0, 0, 85, 10), QStringLiteral("breve"),
                                     FontSpec::pt(QStringLiteral("Arial"), 10)));
  layout.bands.insert(layout.bands.begin() + 2, growing);
  layout.bands.insert(layout.bands.begin() + 3, after);

  const PreparedReport prepared = prepare(layout);
  // The exact page count depends on the font's word widths, so only "more than two pages" is
  // asserted.
  ASSERT_GT(prepared.pageCount(), 2);
  QStringList printed;
  for (const PreparedPage &page : prepared.pages)
    if (const ReportObject *piece = page.find(QStringLiteral("txtNota")))
      printed << piece->lines;
  // Joining the pieces with spaces and collapsing whitespace must give back the text, so wrapping
  // breaks only at spaces and drops no word across page breaks.
  EXPECT_EQ(printed.join(QLatin1Char(' ')).simplified(), text);
  const PreparedPage &last = prepared.pages.back();
  const ReportObject *breve = last.find(QStringLiteral("txtBreve"));
  ASSERT_NE(breve, nullptr);
  const ReportObject *end = last.find(QStringLiteral("txtNota"));
  // The next band starts at the last piece's top plus its lines times 10 mm; if no piece landed on
  // the last page, it starts at the page top.
  EXPECT_DOUBLE_EQ(breve->box.top(), end ? end->box.top() + end->lines.size() * 10 : 0);
}

TEST_F(EngineTest, EmptySpaceLeftAtTheEndOfABandStartsNoPage) {
  // 11 lines end exactly at the footer; only the band's empty 5 mm are left over.
  EXPECT_EQ(prepare(memoReport(11)).pageCount(), 1);
  // 12 lines need 10 + 120 = 130 mm, beyond the footer at 120, so one line moves to a second page.
  EXPECT_EQ(prepare(memoReport(12)).pageCount(), 2);
  const PreparedReport empty = prepare(memoReport(0));
  ASSERT_EQ(empty.pageCount(), 1);
  // A memo with no lines still produces one page and is still found on it, just with an empty line
  // list.
  EXPECT_TRUE(empty.pages[0].find(QStringLiteral("txtMemo"))->lines.isEmpty());
}

TEST_F(EngineTest, ObjectsOnThePageStandOnEveryPageWhereTheLayoutPutsThem) {
  Report layout = memoReport(30);
  layout.objects.push_back(TextObject(QStringLiteral("txtFondo"), QRectF(5, 60, 20, 5), QStringLiteral("fondo"),
                                      FontSpec::pt(QStringLiteral("Arial"), 8)));
  const PreparedReport prepared = prepare(layout);
  for (const PreparedPage &page : prepared.pages) {
    ASSERT_NE(page.find(QStringLiteral("txtFondo")), nullptr);
    // Page-level objects keep their layout box on each page and are not shifted by the bands
    // around them.
    EXPECT_EQ(page.find(QStringLiteral("txtFondo"))->box, QRectF(5, 60, 20, 5));
  }
}

// --- texts ---------------------------------------------------------------------------

TEST_F(EngineTest, DateAndTimeMacrosAreReplacedInTheLayoutsTextsOnly) {
  Report layout = memoReport(1);
  layout.objects.push_back(TextObject(QStringLiteral("txtLayout"), QRectF(0, 0, 80, 5),
                                      QStringLiteral("il [DATE] alle [TIME], [DATE]"),
                                      FontSpec::pt(QStringLiteral("Arial"), 8)));
  // The copy is renamed before `object()` looks it up, otherwise the lookup would find the first
  // object with that name.
  layout.objects.push_back(layout.objects.back());
  layout.objects.back().name = QStringLiteral("txtDati");
  layout.object(QStringLiteral("txtDati")).setText(QStringLiteral("codice [DATE] [TIME]"));
  layout.object(QStringLiteral("txtMemo")).setLines({QStringLiteral("[DATE]")});

  const PreparedPage page = prepare(layout).pages.at(0);
  // Text given when the object is built has every macro occurrence replaced, both [DATE] included.
  EXPECT_EQ(page.find(QStringLiteral("txtLayout"))->text(), QStringLiteral("il 05/03/2024 alle 09:07:03, 05/03/2024"));
  // Text set later through setText, or lines through setLines, comes out exactly as given, macros
  // left in place.
  EXPECT_EQ(page.find(QStringLiteral("txtDati"))->text(), QStringLiteral("codice [DATE] [TIME]"));
  EXPECT_EQ(page.find(QStringLiteral("txtMemo"))->text(), QStringLiteral("[DATE]"));
}

TEST_F(EngineTest, WordWrapBreaksAtTheBoxWidthOnlyWhenItIsOn) {
  const QString text = QStringLiteral("una descrizione lunga che non sta in una sola riga del riquadro");
  for (bool wrap : {false, true}) {
    Report layout = memoReport(0);
    ReportObject object = TextObject(QStringLiteral("txtNota"), QRectF(0, 20, 40, 30), text,
                                     FontSpec::pt(QStringLiteral("Arial"), 10));
    object.wordWrap = wrap;
    layout.objects.push_back(object);
    const PreparedReport prepared = prepare(layout);
    const ReportObject *printed = prepared.pages.at(0).find(QStringLiteral("txtNota"));
    ASSERT_NE(printed, nullptr);
    // Either way the words come out complete and in order; only where the lines break differs.
    EXPECT_EQ(printed->lines.join(QLatin1Char(' ')).simplified(), text) << wrap;
    // Without wrapping, the text stays on one line even though it is wider than the 40 mm box.
    EXPECT_EQ(printed->lines.size() > 1, wrap);
  }
}

// Dark pixels of the sheet image inside the given area (millimetres on the sheet).
int InkIn(const QImage &image, const QRectF &area, double dotsPerMm) {
  // Each millimetre bound is multiplied by dotsPerMm and truncated, with the right and bottom ends
  // excluded: at 8 dots per mm, (10, 40, 30, 6) scans x 80..319 and y 320..367.
  int ink = 0;
  for (int y = int(area.top() * dotsPerMm); y < int(area.bottom() * dotsPerMm); ++y)
    for (int x = int(area.left() * dotsPerMm); x < int(area.right() * dotsPerMm); ++x)
      if (qGray(image.pixel(x, y)) < 128)
        ++ink;
  return ink;
}

TEST_F(EngineTest, ClippedTextDrawsNothingOutsideItsBox) {
  constexpr double kDotsPerMm = 8;
  for (bool clip : {true, false}) {
    Report layout = memoReport(0);
    ReportObject object = TextObject(QStringLiteral("txtLungo"), QRectF(0, 30, 30, 6), QString(40, QLatin1Char('W')),
                                     FontSpec::pt(QStringLiteral("Arial"), 10));
    object.clip = clip;
    layout.objects.push_back(object);
    // Renders page 0 at 8 dots per mm; the image covers the whole sheet, so positions on it
    // include the 10 mm margins.
    const QImage sheet = pageImage(prepare(layout), 0, kDotsPerMm);
    // The box stands at 10 + 0 .. 10 + 30 mm across and 10 + 30 .. 10 + 36 mm down.
    EXPECT_GT(InkIn(sheet, QRectF(10, 40, 30, 6), kDotsPerMm), 0) << clip;
    // The area starts 0.5 mm right of the box's edge at 40 mm and spans 38..48 mm down, 2 mm
    // around the text line, so it gets ink only from text that runs past the box when clipping is
    // off.
    EXPECT_EQ(InkIn(sheet, QRectF(40.5, 38, 50, 10), kDotsPerMm) > 0, !clip) << clip;
  }
}

// --- rectangles ----------------------------------------------------------------------

// Boxes and bars: the model keeps what the layout says, and the drawing fills the inside
// and strokes the edge only when the rectangle has an outline.
TEST_F(EngineTest, RectanglesAreFilledAndOutlinedAsTheLayoutSays) {
  constexpr double kDotsPerMm = 8;
  const QColor steelBlue(0xB0, 0xC4, 0xDE);
  Report layout = memoReport(0);
  layout.objects.push_back(RectangleObject(QStringLiteral("shpRiquadro"), QRectF(5, 20, 40, 12)));
  layout.objects.push_back(
      RectangleObject(QStringLiteral("shpBarra"), QRectF(5, 40, 40, 6), steelBlue, Qt::transparent));
  layout.band(QStringLiteral("Dati")).objects.push_back(
      RectangleObject(QStringLiteral("shpDati"), QRectF(2, 1, 20, 3), Qt::black, Qt::black, 0.5));

  const PreparedReport prepared = prepare(layout);
  const PreparedPage &page = prepared.pages.at(0);
  const ReportObject *box = page.find(QStringLiteral("shpRiquadro"));
  const ReportObject *bar = page.find(QStringLiteral("shpBarra"));
  const ReportObject *inBand = page.find(QStringLiteral("shpDati"));
  ASSERT_TRUE(box && bar && inBand);
  EXPECT_EQ(box->kind, ObjectKind::Rectangle);
  EXPECT_EQ(box->box, QRectF(5, 20, 40, 12));
  EXPECT_EQ(box->fill, QColor(Qt::transparent));
  EXPECT_EQ(box->colour, QColor(Qt::black));
  // These are the values a rectangle built with only a name and a box gets: transparent fill,
  // black outline, 0.3 pen.
  EXPECT_DOUBLE_EQ(box->penWidth, 0.3);
  EXPECT_EQ(bar->fill, steelBlue);
  EXPECT_EQ(bar->colour.alpha(), 0);
  // Band objects are moved down by their band's top: 1 mm into a band that starts at 10 mm gives
  // 11.
  EXPECT_EQ(inBand->box, QRectF(2, 11, 20, 3)) << "below the 10 mm title";
  EXPECT_DOUBLE_EQ(inBand->penWidth, 0.5);

  // On the sheet (margins 10 mm): the outlined box is inked on its edge and empty inside;
  // the bar is filled to its edge and has no outline.
  const QImage sheet = pageImage(prepared, 0, kDotsPerMm);
  // Converts sheet millimetres to a pixel by truncation, as InkIn does.
  const auto colourAt = [&](double x, double y) {
    return sheet.pixelColor(int(x * kDotsPerMm), int(y * kDotsPerMm));
  };
  // On the sheet the outlined box spans 15..55 mm across and 30..42 mm down; this thin strip
  // straddles its left edge at 15 mm.
  EXPECT_GT(InkIn(sheet, QRectF(14.9, 36, 0.3, 4), kDotsPerMm), 0) << "left edge";
  EXPECT_GT(InkIn(sheet, QRectF(20, 41.9, 10, 0.3), kDotsPerMm), 0) << "bottom edge";
  // Strip 0.5 mm inside each edge of the box: a transparent fill must leave it free of ink.
  EXPECT_EQ(InkIn(sheet, QRectF(15.5, 30.5, 39, 11), kDotsPerMm), 0) << "inside";
  // Between the band's black rectangle, which ends at 24 mm, and the outlined box, which starts at
  // 30 mm.
  EXPECT_EQ(InkIn(sheet, QRectF(10, 29, 80, 0.7), kDotsPerMm), 0) << "above";
  EXPECT_EQ(colourAt(30, 53), steelBlue);
  // Just inside the bar's corner (sheet 15..55 by 50..56) the colour is still the fill, so no
  // darker edge is drawn.
  EXPECT_EQ(colourAt(15.1, 50.1), steelBlue);
  EXPECT_EQ(colourAt(14.7, 53), QColor(Qt::white));
  // The band rectangle lands on the sheet at 12..32 by 21..24 mm.
  EXPECT_GT(InkIn(sheet, QRectF(13, 22, 18, 2), kDotsPerMm), 0) << "filled black in the band";
}

// A picture keeps its proportions inside its box, centred unless aligned; a line may run
// between any two points (the dividers of a box).
TEST_F(EngineTest, PicturesFitTheirBoxWhereAlignedAndLinesJoinTwoPoints) {
  constexpr double kDotsPerMm = 8;
  // A 4:1 picture: in a 40 × 20 mm box it fits as 40 × 10 mm, leaving 10 mm of height to place.
  QImage wide(400, 100, QImage::Format_RGB32);
  wide.fill(Qt::red);
  Report layout = memoReport(0);
  layout.objects.push_back(PictureObject(QStringLiteral("imgCentro"), QRectF(0, 20, 40, 20), wide));
  layout.objects.push_back(
      PictureObject(QStringLiteral("imgAlto"), QRectF(45, 20, 40, 20), wide, Qt::AlignLeft | Qt::AlignTop));
  layout.objects.push_back(LineObject(QStringLiteral("linVerticale"), QPointF(20, 50), QPointF(20, 70), 0.5));
  const PreparedReport prepared = prepare(layout);
  // A line's box is its bounding rectangle, here of zero width because both points share x = 20.
  EXPECT_EQ(prepared.pages.at(0).find(QStringLiteral("linVerticale"))->box, QRectF(20, 50, 0, 20));

  // On the sheet (margins 10 mm) each picture is 40 × 10 mm: the centred one from 25 to
  // 35 mm down, the aligned one from 20 to 30.
  const QImage sheet = pageImage(prepared, 0, kDotsPerMm);
  const auto at = [&](double x, double y) { return sheet.pixelColor(int(x * kDotsPerMm), int(y * kDotsPerMm)); };
  // The centred picture's box covers 30..50 mm down on the sheet, and the picture fills 35..45, so
  // 31 and 46 are blank and 40 is red.
  EXPECT_EQ(at(30, 31), QColor(Qt::white));
  EXPECT_EQ(at(30, 40), QColor(Qt::red));
  EXPECT_EQ(at(30, 46), QColor(Qt::white));
  // The top-aligned picture fills 30..40 mm down in its box, starting at x 55 on the sheet.
  EXPECT_EQ(at(56, 31), QColor(Qt::red));
  EXPECT_EQ(at(56, 41), QColor(Qt::white));
  // The line runs at x = 30 mm from 60 to 80 mm on the sheet; the strip straddles it and the area
  // to its right stays blank.
  EXPECT_GT(InkIn(sheet, QRectF(29.7, 62, 0.6, 16), kDotsPerMm), 0);
  EXPECT_EQ(InkIn(sheet, QRectF(31, 62, 10, 16), kDotsPerMm), 0);
}

// --- PDF -----------------------------------------------------------------------------

TEST_F(EngineTest, PdfHoldsTheTextsOfEveryPageAndTheDocumentInformation) {
  Report layout = memoReport(30);
  // Accented characters in both the page text and the document information check that the PDF
  // keeps non-ASCII text.
  layout.object(QStringLiteral("txtTitolo")).setText(QStringLiteral("Riepilogo è già qui"));
  const QString path = programFile(QStringLiteral("Prova.pdf"));
  QString error;
  // Arguments after the path are the title and subject that go into the document information; on
  // failure the message goes to `error`.
  ASSERT_TRUE(exportPdf(prepare(layout), path, {QStringLiteral("Titolo è"), QStringLiteral("Soggetto")}, &error))
      << error.toStdString();

  const QString text = PdfText(path);
  EXPECT_TRUE(text.contains(QStringLiteral("Riepilogo è già qui")));
  // One footer per page, three pages for 30 lines.
  EXPECT_EQ(text.count(QStringLiteral("Stampato il 05/03/2024")), 3);
  for (int line = 1; line <= 30; ++line)
    EXPECT_TRUE(text.contains(QStringLiteral("riga %1\n").arg(line))) << line;
  const QMap<QString, QString> info = PdfFields(path);
  EXPECT_EQ(info.value(QStringLiteral("Title")), QStringLiteral("Titolo è"));
  EXPECT_EQ(info.value(QStringLiteral("Subject")), QStringLiteral("Soggetto"));
  EXPECT_EQ(info.value(QStringLiteral("Author")), QStringLiteral("Velmora"));
  EXPECT_EQ(info.value(QStringLiteral("Creator")), QStringLiteral("Velmora"));
  EXPECT_EQ(info.value(QStringLiteral("Pages")), QStringLiteral("3"));
  EXPECT_TRUE(info.value(QStringLiteral("Page size")).startsWith(QStringLiteral("297 x 420 pts")));  // A6
  // Hidden files included, the folder holds only the finished PDF, so export leaves no temporary
  // file behind.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Prova.pdf")});
}

TEST_F(EngineTest, PdfThatCannotBeWrittenFailsAndLeavesTheOldFile) {
  const QString path = programFile(QStringLiteral("Prova.pdf"));
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  const PreparedReport prepared = prepare(memoReport(3));
  struct Case {
    const char *what;
    QString path;
    bool disk;
  } cases[] = {
      {"missing folder", programFile(QStringLiteral("manca/Prova.pdf")), false},
      {"refused writes", path, true},
  };
  for (const Case &c : cases) {
    QString error;
    bool written = true;
    {
      // The write failure exists only while the second export runs and ends at the closing brace,
      // before the checks.
      std::optional<FileWritesFail> diskFull;
      if (c.disk)
        diskFull.emplace();
      written = exportPdf(prepared, c.path, {QStringLiteral("Prova"), QString()}, &error);
    }
    EXPECT_FALSE(written) << c.what;
    EXPECT_FALSE(error.isEmpty()) << c.what;
  }
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old"));
  // Neither the missing subfolder nor any temporary file was created by the failed attempts.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("Prova.pdf")});
}

// --- printer and preview -------------------------------------------------------------

TEST_F(EngineTest, PrintGoesThroughTheDialogAndPrintsThePagesChosenThere) {
  struct Case {
    bool cancel;
    int from, to;
    int pages;          // printed, -1: nothing
    const char *first;  // the first line of the memo printed
  } cases[] = {
      {true, 0, 0, -1, ""},
      {false, 0, 0, 3, "riga 1"},
      {false, 2, 3, 2, "riga 12"},
      {false, 3, 9, 1, "riga 24"},
  };
  const PreparedReport prepared = prepare(memoReport(30));
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.cancel << " " << c.from << "-" << c.to);
    // The output of the previous case is removed so that the existence check reflects this case
    // alone.
    QFile::remove(printing.printedPdf);
    printing.cancel = c.cancel;
    printing.fromPage = c.from;
    printing.toPage = c.to;
    // Counting before the call shows that each case opens exactly one dialog, cancelled or not.
    const size_t dialogs = printing.printDialogs.size();
    EXPECT_EQ(print(nullptr, prepared), !c.cancel);
    EXPECT_EQ(printing.printDialogs.size(), dialogs + 1);
    // The dialog always receives all three pages, whatever range is later chosen in it.
    EXPECT_EQ(printing.printDialogs.back().pageCount(), 3);
    if (c.pages < 0) {
      EXPECT_FALSE(QFile::exists(printing.printedPdf));
      continue;
    }
    EXPECT_EQ(PdfFields(printing.printedPdf).value(QStringLiteral("Pages")).toInt(), c.pages);
    const QString firstPage = PdfText(printing.printedPdf, 1, 1);
    EXPECT_TRUE(firstPage.contains(QLatin1String(c.first) + QLatin1Char('\n'))) << firstPage.toStdString();
  }
  // Neither cancelling nor printing a range shows any message.
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(EngineTest, PrinterThatFailsIsReportedNotTakenForAPrint) {
  // The output folder does not exist, so the scripted printer's job fails.
  printing.printedPdf = programFile(QStringLiteral("manca/stampa.pdf"));
  EXPECT_FALSE(print(nullptr, prepare(memoReport(3))));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
  // The failure is reported once as an error, and print returns false instead of counting it as
  // printed.
  EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Attenzione: la stampa non è riuscita.")));
}

TEST_F(EngineTest, PreviewWindowShowsThePagesAtFullSizeWithThumbnailsAndNavigation) {
  const PreparedReport prepared = prepare(memoReport(30));
  PreviewWindow window(nullptr, prepared);
  EXPECT_EQ(window.view->pageCount(), 3);
  EXPECT_DOUBLE_EQ(window.view->zoomFactor(), 1.0);
  EXPECT_EQ(window.thumbnails->count(), 3);
  EXPECT_EQ(window.pageLabel->text(), QStringLiteral("Pagina 1 di 3"));
  EXPECT_FALSE(window.actPrevious->isEnabled());

  window.actNext->trigger();
  // Pages of the preview widget are numbered from 1, while thumbnail rows are numbered from 0.
  EXPECT_EQ(window.view->currentPage(), 2);
  EXPECT_EQ(window.pageLabel->text(), QStringLiteral("Pagina 2 di 3"));
  window.actLast->trigger();
  EXPECT_EQ(window.view->currentPage(), 3);
  EXPECT_FALSE(window.actNext->isEnabled());
  // Choosing a thumbnail moves the view to that page, row 0 being page 1.
  window.thumbnails->setCurrentRow(0);
  EXPECT_EQ(window.view->currentPage(), 1);
  window.actZoomIn->trigger();
  EXPECT_GT(window.view->zoomFactor(), 1.0);
  window.actActualSize->trigger();
  EXPECT_DOUBLE_EQ(window.view->zoomFactor(), 1.0);

  window.actPrint->trigger();
  ASSERT_EQ(printing.printDialogs.size(), 1u);
  // Printing from the preview opens the print dialog through the same scripted UI and prints all
  // three pages.
  EXPECT_EQ(PdfFields(printing.printedPdf).value(QStringLiteral("Pages")), QStringLiteral("3"));
}

// The preview opens maximised, over the screen's free area and no further, its pages and
// thumbnails laid out; leaving full screen brings it back maximised.
TEST_F(EngineTest, PreviewWindowOpensMaximisedOnTheAvailableScreenArea) {
  PreviewWindow window(nullptr, prepare(memoReport(30)));
  window.show();
  // Lets the pending show and resize events run so the state and geometry checked below are final.
  QApplication::processEvents();
  EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  // The outer frame, not just the client area, must match the screen's available geometry.
  EXPECT_EQ(window.frameGeometry(), free) << "fills the free area, frame included, and no more";
  EXPECT_TRUE(window.thumbnails->isVisible());
  EXPECT_GT(window.view->width(), window.thumbnails->width());

  window.actFullScreen->trigger();
  EXPECT_TRUE(window.isFullScreen());
  window.actFullScreen->trigger();
  EXPECT_FALSE(window.isFullScreen());
  // Toggling full screen off returns to the maximised state it opened in, not to a normal window.
  EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
}

TEST_F(EngineTest, PreviewGoesToThePreviewWindow) {
  // preview() hands the prepared report to the preview UI and opens no print dialog.
  preview(nullptr, prepare(memoReport(30)));
  ASSERT_EQ(printing.previews.size(), 1u);
  EXPECT_EQ(printing.previews[0].pageCount(), 3);
  EXPECT_TRUE(printing.printDialogs.empty());
}

}  // namespace
