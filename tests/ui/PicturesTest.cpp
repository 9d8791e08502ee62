// The pictures drawn at run time show their words whole: a caption too long for its picture
// is drawn smaller, never cut at the picture's sides.
#include <QImage>
#include <functional>

#include <gtest/gtest.h>

#include "ui/Pictures.h"

namespace {

// A pixel of the white lettering (the faces and backgrounds of these pictures are coloured).
bool Lettering(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200; }

// Columns of the picture, at its left and right sides, that hold some of the lettering.
std::vector<int> LetteredSideColumns(const QImage &image) {
  std::vector<int> columns;
  for (int x : {0, 1, image.width() - 2, image.width() - 1})
    for (int y = 0; y < image.height(); ++y)
      if (Lettering(image.pixel(x, y))) {
        columns.push_back(x);
        break;
      }
  return columns;
}

TEST(PicturesTest, WordsStandWholeInsideTheirPicture) {
  const struct {
    const char *what;
    std::function<QPixmap()> draw;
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
    const QImage image = c.draw().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(LetteredSideColumns(image).empty());
    // The words are there, not shrunk away.
    int lettered = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) lettered += Lettering(image.pixel(x, y));
    EXPECT_GT(lettered, 10);
  }
}

}  // namespace
