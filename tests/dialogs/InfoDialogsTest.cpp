// The help dialog, the about and credits boxes and the recipient-code information:
// what they show and what their links hand to the shell.
#include <QDir>
#include <QTest>

#include "app/TfrmAvvio.h"
#include "common/ProgramFolder.h"
#include "dialogs/InfoDialogs.h"
#include "dialogs/Maker.h"
#include "support/AppTest.h"
#include "support/StandInXdgOpen.h"

namespace {

// The link's resting colour; every check compares it exactly, including after a release away from
// the link.
const QColor kDarkBlue(0x00, 0x00, 0x8B);
// The colour the link takes only while the left button is held on the link or on its picture.
const QColor kOrange(0xFF, 0xA5, 0x00);

// Each test builds its dialog above the main menu, then reads what the links handed over from
// shell.opened and what was warned from messages.shown.
class InfoDialogsTest : public AppTest {
protected:
  // The parent of every dialog built here, and the owner of the main-menu web-site picture clicked
  // in the failing-links test.
  TfrmAvvio &menu() { return *forms().frmAvvio; }

  // Shows the dialog modally above the main menu, as its callers do; `play` acts the user.
  template <class Dialog>
  void open(Dialog &dialog, std::function<void(Dialog &)> play) {
    // The script is registered before the dialog is shown so that it is ready while the dialog is
    // modal; checks written after open see the dialog already closed.
    modal.script<Dialog>(play);
    showModal(dialog);
  }
};

TEST_F(InfoDialogsTest, HelpShowsTheCallersTitleAndTextAtItsSize) {
  // Runs twice: once with two paragraphs joined by CR LF pairs, once with an empty text.
  for (const QString &text : {QString("Primo paragrafo.\r\n\r\nSecondo paragrafo."), QString()}) {
    TfrmGuida dialog(&menu());
    dialog.lblTitolo->setText("Argomento di prova");
    dialog.txtGuida->setPlainText(text);
    // Stays false if the script never ran, so a dialog that never showed fails the check after
    // open.
    bool shown = false;
    open<TfrmGuida>(dialog, [&](TfrmGuida &guida) {
      shown = true;
      // A fixed size in pixels, the same for both texts.
      EXPECT_EQ(guida.size(), QSize(676, 598));
      EXPECT_EQ(guida.lblTitolo->text(), "Argomento di prova");
      // The box shows the text's CR LF pairs as line breaks: one empty line between paragraphs.
      EXPECT_EQ(guida.txtGuida->toPlainText(), QString(text).replace("\r\n", "\n"));
      // Two paragraphs with an empty line between them make 3 blocks ("Primo paragrafo.", "",
      // "Secondo paragrafo."); an empty document still has 1 block.
      EXPECT_EQ(guida.txtGuida->blockCount(), text.isEmpty() ? 1 : 3);
      EXPECT_TRUE(guida.txtGuida->isReadOnly());
      EXPECT_TRUE(guida.txtGuida->isVisible());
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(dialog.isVisible());
  }
  // Showing the help text and closing the dialog hand nothing to the shell.
  EXPECT_TRUE(shell.opened.empty());
}

TEST_F(InfoDialogsTest, UserGuideLinkAndPictureOpenTheGuideAsAFile) {
  // Nested folders whose names hold blanks, so the guide's path is checked with spaces in it.
  QDir(folder.path()).mkpath("Officina Rossi/Programmi di gestione");
  const QString withBlanks = folder.filePath("Officina Rossi/Programmi di gestione");
  for (const QString &programFolder : {folder.path(), withBlanks}) {
    SCOPED_TRACE(programFolder.toStdString());
    ProgramFolder::setForTests(programFolder);
    // Cleared for each folder so that the two-entry check counts only this round's clicks.
    shell.opened.clear();
    TfrmGuida dialog(&menu());
    open<TfrmGuida>(dialog, [](TfrmGuida &guida) {
      // The text link is clicked through QTest and the picture through drive::click; both must
      // open the same file.
      QTest::mouseClick(guida.lnkWeb, Qt::LeftButton);
      drive::click(guida.imgPDF);
    });
    // One entry for the link and one for the picture; ASSERT keeps the loop below from reading
    // entries that are not there.
    ASSERT_EQ(shell.opened.size(), 2u);
    for (const QUrl &url : shell.opened) {
      EXPECT_TRUE(url.isLocalFile());
      // For example, the folder ".../Officina Rossi/Programmi di gestione" gives ".../Officina
      // Rossi/Programmi di gestione/Guida.pdf", with its blanks kept as they are.
      EXPECT_EQ(url.toLocalFile(), programFolder + "/Guida.pdf");
    }
  }
  // Guida.pdf is never created in this test, yet no message is shown.
  EXPECT_TRUE(messages.shown.empty()) << "a missing guide is left to the shell";
}

// A link the desktop cannot open (no PDF viewer, no mail program, no browser) says so
// in a warning; the address still went to the desktop.
TEST_F(InfoDialogsTest, ALinkTheDesktopCannotOpenSaysSo) {
  // Every open handed to the shell in this test reports failure.
  shell.fails = true;
  const struct {
    const char *link;
    std::function<void()> click;
  } links[] = {
      {"user guide",
       [this] {
         TfrmGuida dialog(&menu());
         open<TfrmGuida>(dialog, [](TfrmGuida &d) { QTest::mouseClick(d.lnkWeb, Qt::LeftButton); });
       }},
      {"about mail",
       [this] {
         TfrmInfo dialog(&menu());
         open<TfrmInfo>(dialog, [](TfrmInfo &d) { QTest::mouseClick(d.lnkWeb, Qt::LeftButton); });
       }},
      {"credits web site",
       [this] {
         TfrmSplash dialog(&menu());
         open<TfrmSplash>(dialog, [](TfrmSplash &d) { QTest::mouseClick(d.lnkWeb, Qt::LeftButton); });
       }},
      {"main menu web site", [this] { drive::click(menu().imgSito); }},
  };
  // Each case starts with empty message and shell lists, so the counts it checks are its own.
  for (const auto &l : links) {
    SCOPED_TRACE(l.link);
    messages.shown.clear();
    shell.opened.clear();
    l.click();
    // The address reached the shell once, even though opening it failed.
    EXPECT_EQ(shell.opened.size(), 1u);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[0].text, kShellNonAperto);
  }
}

// On a desktop with an opener but no mail program, the opener fails after the about box
// has closed: its warning still comes, once; an opener that ends well gives none.
TEST_F(InfoDialogsTest, AboutMailLinkWarnsWhenTheDesktopsOpenerFails) {
  for (const bool fails : {true, false}) {
    SCOPED_TRACE(fails ? "no mail program" : "mail program");
    messages.shown.clear();
    StandInXdgOpen xdgOpen(fails ? "echo 'xdg-open: no method available' >&2; exit 3" : "exit 0");
    TfrmInfo dialog(&menu());
    open<TfrmInfo>(dialog, [](TfrmInfo &d) {
      QTest::mouseClick(d.lnkWeb, Qt::LeftButton);
      // Closing at once after the click puts any warning after the about box has gone.
      drive::click(d.btnChiudi);
    });
    EXPECT_FALSE(dialog.isVisible());
    // Waits for the started opener processes to finish before reading the addresses they received;
    // ASSERT ends the round if they do not.
    ASSERT_TRUE(StandInXdgOpen::waitForOpeners());
    ASSERT_EQ(xdgOpen.addresses().size(), 1);
    // Only the start of the address is checked here; the full subject and body are compared in the
    // mail-address test.
    EXPECT_TRUE(xdgOpen.addresses()[0].startsWith("mailto:" + Maker::kEmail + "?subject="));
    EXPECT_EQ(shownTexts(), fails ? std::vector<QString>{kShellNonAperto} : std::vector<QString>{});
  }
}

// The link turns orange while the mouse button is held on it or on its picture.
TEST_F(InfoDialogsTest, LinkColourFollowsTheMouseButton) {
  TfrmGuida dialog(&menu());
  open<TfrmGuida>(dialog, [this](TfrmGuida &guida) {
    EXPECT_EQ(guida.lnkWeb->colour(), kDarkBlue);
    EXPECT_TRUE(guida.lnkWeb->font().underline());
    EXPECT_EQ(guida.lnkWeb->cursor().shape(), Qt::PointingHandCursor);

    // A press and a release on the link make a click, which opens once.
    QTest::mousePress(guida.lnkWeb, Qt::LeftButton);
    EXPECT_EQ(guida.lnkWeb->colour(), kOrange);
    QTest::mouseRelease(guida.lnkWeb, Qt::LeftButton);
    EXPECT_EQ(guida.lnkWeb->colour(), kDarkBlue);
    EXPECT_EQ(shell.opened.size(), 1u);

    // Pressing the picture colours the link, not the picture.
    QTest::mousePress(guida.imgPDF, Qt::LeftButton);
    EXPECT_EQ(guida.lnkWeb->colour(), kOrange);
    QTest::mouseRelease(guida.imgPDF, Qt::LeftButton);
    EXPECT_EQ(guida.lnkWeb->colour(), kDarkBlue);
    EXPECT_EQ(shell.opened.size(), 2u);

    // Released away from the link: blue again, and nothing is opened.
    QTest::mousePress(guida.lnkWeb, Qt::LeftButton);
    // Releasing at (-20, -20), outside the link, does not make a click.
    QTest::mouseRelease(guida.lnkWeb, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(guida.lnkWeb->colour(), kDarkBlue);
    EXPECT_EQ(shell.opened.size(), 2u);
  });
}

TEST_F(InfoDialogsTest, AboutMailLinkReachesTheShellAsOneMailAddress) {
  // The decoded form of the address; because the subject and body contain spaces and a comma, the
  // comparison uses QUrl::FullyDecoded so that percent-encoding does not change the result.
  const QString expected = "mailto:" + Maker::kEmail +
                           "?subject=Software Velmora&body=Salve, desidererei avere le seguenti informazioni "
                           "sul software in oggetto:";
  TfrmInfo dialog(&menu());
  open<TfrmInfo>(dialog, [](TfrmInfo &info) {
    EXPECT_EQ(info.windowTitle(), " Informazioni su Velmora");
    // The link shows only the bare address, while the shell gets the full mailto with subject and
    // body.
    EXPECT_EQ(info.lnkWeb->text(), Maker::kEmail);
    QTest::mouseClick(info.lnkWeb, Qt::LeftButton);
    drive::click(info.imgEmail);
  });
  ASSERT_EQ(shell.opened.size(), 2u);
  for (const QUrl &url : shell.opened) {
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), "mailto");
    // The link and the picture both give this same address.
    EXPECT_EQ(url.toString(QUrl::FullyDecoded), expected);
  }
}

TEST_F(InfoDialogsTest, CreditsWebLinkOpensTheMakersSite) {
  TfrmSplash dialog(&menu());
  open<TfrmSplash>(dialog, [](TfrmSplash &splash) {
    EXPECT_TRUE(splash.windowTitle().startsWith(" Velmora - "));
    EXPECT_EQ(splash.lnkWeb->text(), Maker::kSitoWeb);
    QTest::mouseClick(splash.lnkWeb, Qt::LeftButton);
    drive::click(splash.imgWeb);
  });
  // The link and the picture each open exactly the maker's site, compared as URLs.
  EXPECT_EQ(shell.opened, (std::vector<QUrl>(2, QUrl(Maker::kSitoWeb))));
}

TEST_F(InfoDialogsTest, ChiudiClosesEveryDialog) {
  TfrmGuida guida(&menu());
  TfrmInfo info(&menu());
  TfrmSplash splash(&menu());
  TfrmIstruzioni istruzioni(&menu());
  // The recipient-code dialog's title and text are checked before it is shown.
  EXPECT_EQ(istruzioni.windowTitle(), " Informazioni sul Codice Destinatario");
  // Its text must name the code's length and both special codes, each in quotes.
  for (const char *code : {"7 caratteri alfanumerici", "\"0000000\"", "\"XXXXXXX\""})
    EXPECT_TRUE(istruzioni.imgCorpo->text().contains(code)) << code;
  // Each dialog is paired with its own close button, so the loop handles all four the same way.
  const std::pair<Form *, Button *> kDialogs[] = {{&guida, guida.btnChiudi},
                                                  {&info, info.btnChiudi},
                                                  {&splash, splash.btnChiudi},
                                                  {&istruzioni, istruzioni.btnChiudi}};
  for (const auto &[dialog, chiudi] : kDialogs) {
    SCOPED_TRACE(dialog->metaObject()->className());
    drive::activate(dialog);
    EXPECT_EQ(chiudi->text(), "Chiudi");
    drive::click(chiudi);
    EXPECT_FALSE(dialog->isVisible());
  }
  // Closing any of the four dialogs never ends the application.
  EXPECT_EQ(terminations, 0);
  EXPECT_TRUE(shell.opened.empty());
}

}  // namespace
