// The program's pictures: drawn when first painted, once per picture and size, and shared.
#include <QApplication>
#include <QPixmapCache>

#include "support/Harness.h"
#include "ui/Controls.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace {

class PicturesTest : public UiTest {
protected:
  PicturesTest() { QPixmapCache::clear(); }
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
  EXPECT_FALSE(drawn(face)) << "a form that is never shown draws no picture";
  EXPECT_FALSE(drawn(banner));
  window.show();
  button->grab();  // painted
  EXPECT_TRUE(drawn(face));
  EXPECT_FALSE(drawn(banner)) << "each picture when its own control is painted";
  EXPECT_EQ(label->grab().toImage().convertToFormat(QImage::Format_ARGB32),
            banner.toImage().convertToFormat(QImage::Format_ARGB32))
      << "the label shows its picture";
  EXPECT_TRUE(drawn(banner));
}

TEST_F(PicturesTest, TheSamePictureAtTheSameSizeIsDrawnOnceAndShared) {
  const QPixmap first = Pictures::emblem("?", Pictures::kBlue, {44, 44}).pixmap();
  EXPECT_EQ(Pictures::emblem("?", Pictures::kBlue, {44, 44}).pixmap().cacheKey(), first.cacheKey());
  EXPECT_EQ(first.size(), QSize(44, 44));
}

TEST_F(PicturesTest, EveryDifferenceMakesAnotherPicture) {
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
  for (std::size_t i = 0; i < std::size(pictures); ++i)
    for (std::size_t j = i + 1; j < std::size(pictures); ++j) {
      SCOPED_TRACE(pictures[i].key().toStdString() + " / " + pictures[j].key().toStdString());
      EXPECT_NE(pictures[i].key(), pictures[j].key());
      EXPECT_NE(pictures[i].pixmap().cacheKey(), pictures[j].pixmap().cacheKey());
    }
}

}  // namespace
