// The program's pictures: drawn when first painted, once per picture and size, and shared.
#include <QApplication>
#include <QPixmapCache>
#include <functional>

#include "support/Harness.h"
#include "ui/Controls.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace {

// Each test starts from an empty pixmap cache, so drawn() reports only what that test itself
// caused to be painted.
class PicturesTest : public UiTest {
protected:
  // Clearing QPixmapCache here stops a picture drawn by an earlier test from turning an
  // EXPECT_FALSE(drawn(...)) below into a failure.
  PicturesTest() { QPixmapCache::clear(); }
  // drawn() looks up the picture's key in QPixmapCache. A hit means the picture has been rendered
  // and stored; a miss means nothing has asked for its pixmap yet.
  static bool drawn(const Picture &picture) {
    QPixmap found;
    return QPixmapCache::find(picture.key(), &found);
  }
};

TEST_F(PicturesTest, ButtonsAndLabelsDrawTheirPictureWhenFirstPainted) {
  const Picture face = Pictures::caption("Esporta", Pictures::kBlue, {90, 56});
  const Picture banner = Pictures::words("Esportazione", Qt::white, {460, 70}, 18, true, Pictures::kBlue);
  QWidget window;
  window.resize(600, 200);
  auto *button = new PictureButton(&window, face);
  QLabel *label = placePicture(&window, "imgTitolo", banner, {0, 80});
  EXPECT_EQ(button->size(), QSize(90, 56));
  EXPECT_EQ(label->size(), QSize(460, 70));
  // Building and sizing the controls renders nothing. The button and label already take 90x56 and
  // 460x70 from the picture's size before any pixmap exists.
  EXPECT_FALSE(drawn(face)) << "a form that is never shown draws no picture";
  EXPECT_FALSE(drawn(banner));
  window.show();
  // grab() paints only the button, so only face enters the cache; banner stays undrawn until the
  // label's own grab below.
  button->grab();  // painted
  EXPECT_TRUE(drawn(face));
  EXPECT_FALSE(drawn(banner)) << "each picture when its own control is painted";
  // Both images are converted to ARGB32 so that pixels are compared, not the formats that grab()
  // and toImage() return.
  EXPECT_EQ(label->grab().toImage().convertToFormat(QImage::Format_ARGB32),
            banner.toImage().convertToFormat(QImage::Format_ARGB32))
      << "the label shows its picture";
  EXPECT_TRUE(drawn(banner));
}

TEST_F(PicturesTest, TheSamePictureAtTheSameSizeIsDrawnOnceAndShared) {
  const QPixmap first = Pictures::emblem("?", Pictures::kBlue, {44, 44}).pixmap();
  // An equal cacheKey shows the second call handed back the same shared pixmap instead of drawing
  // again.
  EXPECT_EQ(Pictures::emblem("?", Pictures::kBlue, {44, 44}).pixmap().cacheKey(), first.cacheKey());
  EXPECT_EQ(first.size(), QSize(44, 44));
}

TEST_F(PicturesTest, EveryDifferenceMakesAnotherPicture) {
  // The first four emblems each differ from the first in one input (size, colour or text). caption
  // and words differ from it in kind, and the words entries differ from each other in point size,
  // the bool argument and the background.
  const Picture pictures[] = {
      Pictures::emblem("?", Pictures::kBlue, {44, 44}),
      Pictures::emblem("?", Pictures::kBlue, {48, 48}),
      Pictures::emblem("?", Pictures::kOrange, {44, 44}),
      Pictures::emblem("i", Pictures::kBlue, {44, 44}),
      Pictures::caption("?", Pictures::kBlue, {44, 44}),
      Pictures::words("?", Pictures::kBlue, {44, 44}, 18),
      Pictures::words("?", Pictures::kBlue, {44, 44}, 16),
      Pictures::words("?", Pictures::kBlue, {44, 44}, 18, false),
      Pictures::words("?", Pictures::kBlue, {44, 44}, 18, true, Qt::white),
  };
  // Each pair i<j is compared once: 9 pictures give 36 pairs. Both the key and the pixmap must
  // differ, so no two inputs share one cache entry.
  for (std::size_t i = 0; i < std::size(pictures); ++i)
    for (std::size_t j = i + 1; j < std::size(pictures); ++j) {
      // The trace names both keys, so a failing pair shows which inputs collided.
      SCOPED_TRACE(pictures[i].key().toStdString() + " / " + pictures[j].key().toStdString());
      EXPECT_NE(pictures[i].key(), pictures[j].key());
      EXPECT_NE(pictures[i].pixmap().cacheKey(), pictures[j].pixmap().cacheKey());
    }
}

// The words stand whole inside their picture: a caption too long for it is drawn smaller,
// never cut at the picture's sides.

// A pixel of the white lettering (the faces and backgrounds of these pictures are coloured).
bool Lettering(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200; }

// Columns of the picture, at its left and right sides, that hold some of the lettering.
std::vector<int> LetteredSideColumns(const QImage &image) {
  std::vector<int> columns;
  // Only the two outermost columns on each side are scanned; white there means the words reached
  // the edge and would be cut.
  for (int x : {0, 1, image.width() - 2, image.width() - 1})
    for (int y = 0; y < image.height(); ++y)
      if (Lettering(image.pixel(x, y))) {
        columns.push_back(x);
        // Stopping at the first lettered pixel records each column at most once, so the result
        // holds at most four entries.
        break;
      }
  return columns;
}

TEST_F(PicturesTest, WordsStandWholeInsideTheirPicture) {
  const struct {
    const char *what;
    std::function<Picture()> draw;
  } cases[] = {
      {"nature tile", [] { return Pictures::words("N2.1", Qt::white, {34, 24}, 11, true, Pictures::kBlue); }},
      {"nature tile N7", [] { return Pictures::words("N7", Qt::white, {34, 24}, 11, true, Pictures::kBlue); }},
      {"long title", [] { return Pictures::words("Riepilogo", Qt::white, {60, 30}, 18, true, Pictures::kBlue); }},
      {"command button", [] { return Pictures::caption("Da ricontattare", Pictures::kBlue, {100, 30}); }},
      {"wide command", [] { return Pictures::caption("Esporta archivio", Pictures::kOrange, {120, 36}); }},
      {"emblem", [] { return Pictures::emblem("?", Pictures::kBlue, {34, 34}); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // RGB32 drops alpha, so Lettering judges the plain colour that is seen.
    const QImage image = c.draw().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(LetteredSideColumns(image).empty());
    // The words are there, not shrunk away.
    int lettered = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) lettered += Lettering(image.pixel(x, y));
    // More than 10 white pixels rules out passing the side check by shrinking the words to
    // nothing.
    EXPECT_GT(lettered, 10);
  }
}

}  // namespace
