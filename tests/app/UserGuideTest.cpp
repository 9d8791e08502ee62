// The user guide Guida.pdf that the build writes into the program folder: a PDF made of
// the help pages the forms show, opened by the help dialog's link.
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "app/TfrmAvvio.h"
#include "app/UserGuide.h"
#include "common/ProgramFolder.h"
#include "dialogs/InfoDialogs.h"
#include "support/AppTest.h"
#include "support/ReportDoubles.h"
#include "support/TestPaths.h"

namespace {

const QString kShippedGuide = QStringLiteral(VELMORA_PROGRAM_DIR "/Guida.pdf");

class UserGuideTest : public AppTest {};

TEST_F(UserGuideTest, ShippedGuideIsAPdfWithTheGuidesTitle) {
  QFile guide(kShippedGuide);
  ASSERT_TRUE(guide.open(QIODevice::ReadOnly)) << "the build writes the guide into the program folder";
  EXPECT_TRUE(guide.read(5).startsWith("%PDF-"));
  const QMap<QString, QString> fields = PdfFields(kShippedGuide);
  EXPECT_EQ(fields.value("Title"), "Guida all'utilizzo del software");
  EXPECT_EQ(fields.value("Author"), "Velmora");
  EXPECT_GT(fields.value("Pages").toInt(), 1);
}

// Every help page is a chapter, its title and its whole text, in the order of the table;
// the overview of the main menu comes first.
TEST_F(UserGuideTest, ShippedGuideHoldsEveryHelpPageInOrder) {
  // The PDF's text spells ligatures as one character ("ﬁ"): compare in compatibility form.
  const auto plain = [](const QString &text) { return text.normalized(QString::NormalizationForm_KC).simplified(); };
  const QString guide = plain(PdfText(kShippedGuide));
  ASSERT_TRUE(guide.startsWith("Velmora Guida all'utilizzo del software Uno sguardo ad Velmora."))
      << guide.left(200).toStdString();
  qsizetype from = 0;
  for (const GuidaUtente::Capitolo &capitolo : GuidaUtente::Capitoli()) {
    SCOPED_TRACE(capitolo.titolo.toStdString());
    const QString text = plain(capitolo.testo());
    ASSERT_FALSE(text.isEmpty());
    const QString chapter = capitolo.titolo + ' ' + text;
    const qsizetype at = guide.indexOf(chapter, from);
    if (at < from) {  // show where the guide's text parts from the help page's
      const qsizetype start = guide.indexOf(capitolo.titolo, from);
      qsizetype same = 0;
      while (start >= 0 && same < chapter.size() && guide.mid(start + same, 1) == chapter.mid(same, 1))
        ++same;
      FAIL() << "guide: " << guide.mid(start + same - 40, 80).toStdString()
             << "\nhelp:  " << chapter.mid(same - 40, 80).toStdString();
    }
    from = at + text.size();
  }
}

TEST_F(UserGuideTest, HelpDialogLinkOpensTheShippedGuide) {
  ProgramFolder::setForTests(QStringLiteral(VELMORA_PROGRAM_DIR));
  modal.script<TfrmGuida>([](TfrmGuida &dialog) { QTest::mouseClick(dialog.lnkWeb, Qt::LeftButton); });
  drive::click(forms().frmAvvio->imgGuida);
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0].toLocalFile(), kShippedGuide);
  EXPECT_TRUE(QFileInfo(shell.opened[0].toLocalFile()).isFile());
}

}  // namespace
