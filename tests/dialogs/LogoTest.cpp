// The company logo dialog and Logo.bmp.
#include <QDir>
#include <QFile>
#include <QImage>

#include "dialogs/Logo.h"
#include "dialogs/TfrmLogo.h"
#include "support/AppTest.h"

namespace {

// These tests read the file the dialog writes into the program folder and compare it pixel by
// pixel after converting it to RGB32.
class LogoTest : public AppTest {
protected:
  QString logoFile() const { return programFile(Logo::kFileName); }
  QByteArray logoBytes() const {
    QFile file(logoFile());
    // A missing or unreadable file gives an empty array, so a check such as startsWith("BM") fails
    // rather than reading stale bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Converted to RGB32 so that it compares equal to pictures made by filled; a missing file gives
  // a null image.
  QImage savedLogo() const { return QImage(logoFile()).convertToFormat(QImage::Format_RGB32); }
  // A one-colour RGB32 picture; for example, filled({2, 2}, Qt::white) is what the eraser
  // proposes.
  static QImage filled(QSize size, const QColor &colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
  }
  // A picture the user can pick with "Sfoglia...".
  QString pictureFile(const QString &name, const QImage &picture) const {
    // Kept in a subfolder so that logoFolderEntries, which lists only the top folder's files,
    // never counts it.
    const QString path = folder.filePath("Immagini/" + name);
    QDir(folder.path()).mkpath("Immagini");
    EXPECT_TRUE(picture.save(path));
    return path;
  }
  static bool near(QRgb a, const QColor &b) {
    // JPEG is lossy, so each channel may differ from the saved colour by up to 11.
    return qAbs(qRed(a) - b.red()) < 12 && qAbs(qGreen(a) - b.green()) < 12 && qAbs(qBlue(a) - b.blue()) < 12;
  }
  // The one warning of a save that failed; the dialog stays open.
  void ExpectSaveFailureShown(const TfrmLogo &dialog) const {
    // ASSERT stops the test unless there is exactly one message, so shown[0] below always exists.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_TRUE(messages.shown[0].text.startsWith(
        QString::fromUtf8("Attenzione: non è stato possibile salvare il logo della Ditta.\r\n\r\n")));
    EXPECT_TRUE(dialog.isVisible());
  }
  std::vector<QString> logoFolderEntries() const {
    std::vector<QString> names;
    // Hidden files are included, so a leftover temporary file from a failed save would be listed.
    for (const QString &name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden)) names.push_back(name);
    return names;
  }
};

TEST_F(LogoTest, WithoutLogoFileTheDefaultPictureIsShownAndSaved) {
  // Each test starts with no logo file in the program folder.
  ASSERT_FALSE(QFile::exists(logoFile())) << "no logo ships with the program";
  EXPECT_EQ(Logo::Attuale(), Logo::Predefinito());
  TfrmLogo dialog;
  drive::activate(&dialog);
  EXPECT_EQ(dialog.windowTitle(), " Impostazione logo Ditta");
  EXPECT_EQ(dialog.logo(), Logo::Predefinito());
  drive::click(dialog.btnApplica);
  EXPECT_FALSE(dialog.isVisible());
  // A BMP file begins with the bytes "BM", so the default picture was written as a bitmap.
  EXPECT_TRUE(logoBytes().startsWith("BM"));
  EXPECT_EQ(savedLogo(), Logo::Predefinito());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LogoTest, DefaultPictureIsABlueSignOnWhite) {
  const QImage picture = Logo::Predefinito();
  // The default picture is 297 pixels wide, the same width the dialog fits a chosen picture into.
  EXPECT_EQ(picture.size(), QSize(297, 184));
  EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white));
  int blue = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) blue += qBlue(picture.pixel(x, y)) > 150 && qRed(picture.pixel(x, y)) < 100;
  EXPECT_GT(blue, 1000);
}

TEST_F(LogoTest, ChosenJpegIsSavedAsBitmapAtItsOwnSize) {
  const QColor red(200, 30, 40);
  // The file dialog's next answer; each Sfoglia click uses up one answer.
  files.answers.push_back(pictureFile("ditta.jpg", filled({400, 120}, red)));
  TfrmLogo dialog;
  drive::activate(&dialog);
  drive::click(dialog.btnSfoglia);
  EXPECT_EQ(files.titles, std::vector<QString>{"Selezionare il logo della Ditta in formato Jpeg o Bitmap."});
  // Label and pattern pairs, separated by pipes.
  EXPECT_EQ(files.filters,
            std::vector<QString>{"Immagine JPEG (*.jpg; *.jpeg)|*.jpg;*.jpeg|Immagine Bitmap (*.bmp)|*.bmp"});
  EXPECT_EQ(dialog.logo().size(), QSize(400, 120));
  // The displayed picture is at most 297 wide, while the logo that is kept stays 400 wide.
  EXPECT_LE(dialog.imgLogo->pixmap().width(), 297) << "shown scaled to fit the box";
  EXPECT_EQ(QFile::exists(logoFile()), false) << "only Applica writes";

  drive::click(dialog.btnApplica);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(logoBytes().startsWith("BM"));
  const QImage saved = savedLogo();
  ASSERT_EQ(saved.size(), QSize(400, 120));
  // The centre pixel (200, 60) of the 400×120 picture, within the JPEG tolerance.
  EXPECT_TRUE(near(saved.pixel(200, 60), red));

  TfrmLogo again;
  drive::activate(&again);
  // Both a new dialog and Logo::Attuale read the saved file back.
  EXPECT_EQ(again.logo().convertToFormat(QImage::Format_RGB32), saved) << "the next showing reads it back";
  EXPECT_EQ(Logo::Attuale().convertToFormat(QImage::Format_RGB32), saved);
}

TEST_F(LogoTest, EraserSavesATwoByTwoWhitePictureAndEuroTheDefault) {
  TfrmLogo dialog;
  drive::activate(&dialog);
  // The eraser proposes a 2×2 white picture, not an empty one.
  drive::click(dialog.btnCancLogo);
  EXPECT_EQ(dialog.logo(), filled({2, 2}, Qt::white));
  drive::click(dialog.btnApplica);
  EXPECT_EQ(savedLogo(), filled({2, 2}, Qt::white));

  TfrmLogo next;
  drive::activate(&next);
  EXPECT_EQ(next.logo().size(), QSize(2, 2));
  // Clicking the euro picture brings back the default picture.
  drive::click(next.imgEuro);
  EXPECT_EQ(next.logo(), Logo::Predefinito());
  drive::click(next.btnApplica);
  EXPECT_EQ(savedLogo(), Logo::Predefinito());
}

TEST_F(LogoTest, AnnullaAndACancelledBrowseKeepTheLogoInForce) {
  // A green 10×10 logo is in force, and its bytes are kept as the reference.
  ASSERT_TRUE(filled({10, 10}, Qt::green).save(logoFile(), "BMP"));
  const QByteArray before = logoBytes();
  files.answers.push_back(pictureFile("altro.jpg", filled({50, 50}, Qt::blue)));
  TfrmLogo dialog;
  drive::activate(&dialog);
  EXPECT_EQ(dialog.logo().convertToFormat(QImage::Format_RGB32), filled({10, 10}, Qt::green));
  drive::click(dialog.btnSfoglia);
  EXPECT_EQ(dialog.logo().size(), QSize(50, 50));
  drive::click(dialog.btnSfoglia);  // cancelled: no answer left
  // The 50×50 choice survives the cancelled browse.
  EXPECT_EQ(dialog.logo().size(), QSize(50, 50));
  drive::click(dialog.btnAnnulla);
  EXPECT_FALSE(dialog.isVisible());
  // Annulla writes nothing, so the green logo's bytes are unchanged.
  EXPECT_EQ(logoBytes(), before);
}

TEST_F(LogoTest, UnreadablePicturesGiveTheDefaultPicture) {
  const QString broken = folder.filePath("rotto.jpg");
  {
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
  }
  // The logo file now holds the same unreadable bytes as the file that will be chosen.
  QFile::copy(broken, logoFile());
  files.answers.push_back(broken);
  TfrmLogo dialog;
  drive::activate(&dialog);
  // An unreadable logo file shows the default picture and gives no warning.
  EXPECT_EQ(dialog.logo(), Logo::Predefinito());
  drive::click(dialog.btnCancLogo);
  // After erasing, choosing the unreadable file gives the default picture again rather than
  // keeping the 2×2 white.
  drive::click(dialog.btnSfoglia);
  EXPECT_EQ(dialog.logo(), Logo::Predefinito());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(LogoTest, FailedSaveWarnsKeepsTheDialogOpenAndTheOldLogo) {
  ASSERT_TRUE(filled({10, 10}, Qt::green).save(logoFile(), "BMP"));
  const QByteArray before = logoBytes();
  const std::vector<QString> entriesBefore = logoFolderEntries();
  TfrmLogo dialog;
  drive::activate(&dialog);
  drive::click(dialog.btnCancLogo);
  {
    // Writes fail only while this object lives; the Applica after the block writes normally.
    FileWritesFail diskFull;
    drive::click(dialog.btnApplica);
  }
  ExpectSaveFailureShown(dialog);
  EXPECT_EQ(dialog.logo().size(), QSize(2, 2)) << "the proposal stays";
  EXPECT_EQ(logoBytes(), before);
  EXPECT_EQ(logoFolderEntries(), entriesBefore) << "no temporary file left";

  drive::click(dialog.btnApplica);  // the disk has room again
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(savedLogo(), filled({2, 2}, Qt::white));
}

TEST_F(LogoTest, ReadOnlyLogoFileWarnsAndStaysAsItWas) {
  ASSERT_TRUE(filled({10, 10}, Qt::green).save(logoFile(), "BMP"));
  // Makes the logo file read-only; unchanged() reports whether its contents stayed the same.
  const ReadOnlyFile logo(logoFile());
  const std::vector<QString> entriesBefore = logoFolderEntries();
  TfrmLogo dialog;
  drive::activate(&dialog);
  drive::click(dialog.btnCancLogo);
  drive::click(dialog.btnApplica);
  ExpectSaveFailureShown(dialog);
  EXPECT_TRUE(logo.unchanged());
  EXPECT_EQ(logoFolderEntries(), entriesBefore) << "no temporary file left";
}

}  // namespace
