// The main menu: its applications, the help, about and credits dialogs, the maker's site
// and the ways out of the program.
#include <QApplication>

#include "app/HelpTexts.h"
#include "app/Password.h"
#include "app/TfrmAvvio.h"
#include "dialogs/InfoDialogs.h"
#include "dialogs/Maker.h"
#include "support/AppTest.h"
#include "ui/Pictures.h"

namespace {

// Fixture for the main menu. Its helpers look at the top-level windows, either the visible ones or
// the first one with a given object name.
class MenuTest : public AppTest {
protected:
  // Every test starts from the main menu made active. menu() hands back the instance that
  // forms().frmAvvio holds, so each call reaches the same window.
  MenuTest() { drive::activate(&menu()); }
  TfrmAvvio &menu() { return *forms().frmAvvio; }

  // Keeps the order QApplication::topLevelWidgets gives. Tests compare the result with a
  // one-element vector, so any other visible window fails the check, and so does the menu staying
  // up next to an application.
  static std::vector<QWidget *> visibleWindows() {
    std::vector<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
      if (window->isVisible()) windows.push_back(window);
    return windows;
  }
  // Whether the program has a global form of that name.
  static bool isGlobalForm(const QString &name) {
// VELMORA_FORMS expands this macro once per (Class, formName) pair. Each pair becomes a string
// literal and a comma, so the braces hold every global form name.
#define VELMORA_FORM_NAME(Class, formName) QStringLiteral(#formName),
    // Static, so the list is built on the first call only.
    static const QStringList names{VELMORA_FORMS(VELMORA_FORM_NAME)};
#undef VELMORA_FORM_NAME
    return names.contains(name);
  }
  // The window of that name, once built.
  static QWidget *globalInstance(const QString &name) {
    // Returns the first top-level window whose object name matches. It returns nullptr while that
    // form has not been built yet.
    for (QWidget *window : QApplication::topLevelWidgets())
      if (window->objectName() == name) return window;
    return nullptr;
  }
};

// The object names of an application's picture and button, the caption drawn on the button, and
// the object name of the form the click should show.
struct MenuEntry {
  const char *picture;
  const char *button;
  const char *caption;
  const char *target;  // the global instance shown
};

// Index i must match applicationPictures[i] and applicationButtons[i]. The ten entries fill two
// rows of five.
const MenuEntry kApplications[] = {
    {"imgClienti", "btnClienti", "CLIENTI", "frmClienti"},
    {"imgAutomezzi", "btnAutomezzi", "AUTOMEZZI", "frmFlotta"},
    {"imgFornitori", "btnFornitori", "FORNITORI", "frmFornitori"},
    {"imgAutoricambi", "btnAutoricambi", "AUTORICAMBI", "frmMagazzino"},
    {"imgInventario", "btnInventario", "INVENTARIO", "frmMenuRiepilogo"},
    {"imgLavoro", "btnLavoro", "SCHEDE LAVORO", "frmMenuLavoro"},
    {"imgPneumatici", "btnPneumatici", "PNEUMATICI", "frmMenuPneumatici"},
    {"imgScadenzario", "btnScadenzario", "SCADENZARIO", "frmScadenzario"},
    {"imgPreventivi", "btnPreventivi", "PREVENTIVI", "frmMenuPreventivi"},
    {"imgFatture", "btnFatture", "FATTURE XML", "frmMenuFattureXML"},
};

TEST_F(MenuTest, TenApplicationsInTwoRowsWithTheirCaptionsDrawn) {
  EXPECT_EQ(menu().windowTitle(), " Velmora");
  ASSERT_EQ(menu().applicationPictures.size(), std::size(kApplications));
  ASSERT_EQ(menu().applicationButtons.size(), std::size(kApplications));
  for (std::size_t i = 0; i < std::size(kApplications); ++i) {
    SCOPED_TRACE(kApplications[i].caption);
    PictureButton *picture = menu().applicationPictures[i];
    PictureButton *button = menu().applicationButtons[i];
    EXPECT_EQ(picture->objectName(), kApplications[i].picture);
    EXPECT_EQ(button->objectName(), kApplications[i].button);
    EXPECT_EQ(menu().findChild<PictureButton *>(kApplications[i].button), button);
    // Blue and orange alternate like a chessboard, the top row starting with orange.
    const int row = int(i / 5), column = int(i % 5);
    // A picture shares its y with the first picture of its row (index row * 5) and its x with the
    // top-row picture in its column.
    EXPECT_EQ(picture->y(), menu().applicationPictures[row * 5]->y());
    EXPECT_EQ(picture->x(), menu().applicationPictures[column]->x());
    // The first picture of a row is skipped, because i - 1 would be the last button of the row
    // above.
    if (column > 0) {
      EXPECT_GT(picture->x(), menu().applicationButtons[i - 1]->geometry().right());
    }
    EXPECT_LT(picture->geometry().bottom(), button->y()) << "the button sits below its picture";
    const QColor colour = (row + column) % 2 == 0 ? Pictures::kOrange : Pictures::kBlue;
    // Both sides go through toImage, so the drawn pixels are compared.
    EXPECT_EQ(button->picture().toImage(),
              Pictures::caption(kApplications[i].caption, colour, button->size()).toImage());
  }
  // The whole top row, buttons included, ends above the second row of pictures.
  EXPECT_LT(menu().applicationButtons[0]->geometry().bottom(), menu().applicationPictures[5]->y());
}

TEST_F(MenuTest, EveryClickablePictureShowsTheHandAndTakesNoFocus) {
  for (PictureButton *picture : menu().findChildren<PictureButton *>()) {
    SCOPED_TRACE(picture->objectName().toStdString());
    EXPECT_EQ(picture->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(picture->focusPolicy(), Qt::NoFocus);
  }
  // The count is 25: ten pictures and ten buttons for the applications, plus imgGuida, imgInfo,
  // imgCopyright, imgSito and imgEsci.
  EXPECT_EQ(menu().findChildren<PictureButton *>().size(), 25);
}

class MenuApplication : public MenuTest, public ::testing::WithParamInterface<MenuEntry> {
protected:
  // What a click leaves on the screen.
  std::vector<QWidget *> clickAndLook(QAbstractButton *control) {
    // The menu is activated again before each click, because the click before may have left
    // another window in front.
    drive::activate(&menu());
    drive::click(control);
    return visibleWindows();
  }
};

TEST_P(MenuApplication, PictureAndButtonShowTheApplication) {
  const MenuEntry &app = GetParam();
  auto *picture = menu().findChild<PictureButton *>(app.picture);
  auto *button = menu().findChild<PictureButton *>(app.button);
  ASSERT_TRUE(picture && button);

  // The picture and the button are tried in turn. The form shown by the first is closed, so the
  // second click again starts from the menu alone.
  for (PictureButton *control : {picture, button}) {
    SCOPED_TRACE(control->objectName().toStdString());
    const std::vector<QWidget *> shown = clickAndLook(control);
    // A target that is not in the global form list is expected to leave only the menu on screen.
    if (isGlobalForm(app.target)) {
      // The click builds the application's form the first time.
      QWidget *target = globalInstance(app.target);
      ASSERT_NE(target, nullptr);
      EXPECT_EQ(shown, std::vector<QWidget *>{target});
      target->close();
      EXPECT_TRUE(menu().isVisible()) << "closing the application brings the menu back";
    } else {
      // Not part of the program yet: the menu stays and nothing else appears.
      EXPECT_EQ(shown, std::vector<QWidget *>{&menu()});
    }
  }
  // Neither kind of control may open a modal dialog, show a message, open a URL or end the
  // program.
  EXPECT_TRUE(modal.shownClasses.empty());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(shell.opened.empty());
  EXPECT_EQ(terminations, 0);
}

// Each test is named after its button minus the first three characters, so "btnClienti" gives
// "Clienti".
INSTANTIATE_TEST_SUITE_P(Applications, MenuApplication, ::testing::ValuesIn(kApplications),
                         [](const auto &info) { return std::string(info.param.button).substr(3); });

TEST_F(MenuTest, HelpShowsTheOverviewOfTheProgram) {
  int openings = 0;
  QString firstText;
  // The script runs each time a TfrmGuida is shown modally. It counts the openings and keeps the
  // first text for comparison.
  modal.script<TfrmGuida>([&](TfrmGuida &dialog) {
    ++openings;
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.parentWidget(), &menu());
    EXPECT_EQ(dialog.windowTitle(), " Guida all'utilizzo del software");
    EXPECT_EQ(dialog.lblTitolo->text(), "Uno sguardo ad Velmora.");
    const QString text = dialog.txtGuida->toPlainText();
    if (openings == 1) firstText = text;
    EXPECT_EQ(text, firstText) << "every opening shows the same text";
    // A fresh dialog each time: what the first opening changed is gone.
    dialog.txtGuida->setPlainText("scritto durante la prima apertura");
  });
  drive::click(menu().imgGuida);
  EXPECT_TRUE(menu().findChildren<TfrmGuida *>().empty()) << "the dialog is freed when it closes";
  drive::click(menu().imgGuida);
  EXPECT_EQ(openings, 2);
  EXPECT_EQ(modal.shownClasses, (std::vector<QString>{"TfrmGuida", "TfrmGuida"}));
  EXPECT_TRUE(menu().findChildren<TfrmGuida *>().empty());
  EXPECT_TRUE(menu().isVisible());
  // The dialog is built fresh under the menu, never taken from forms().frmGuida.
  EXPECT_FALSE(forms().frmGuida->isVisible()) << "the global instance is never shown";

  // The box shows the paragraphs, each followed by one empty line.
  EXPECT_EQ(firstText, QString(HelpTexts::Avvio()).replace("\r\n", "\n"));
  // Splitting on a blank line must give 22 parts. A part that differs from its trimmed form would
  // reveal an extra blank line or stray spaces.
  const QStringList paragraphs = firstText.split("\n\n");
  ASSERT_EQ(paragraphs.size(), 22);
  for (const QString &paragraph : paragraphs) {
    EXPECT_FALSE(paragraph.trimmed().isEmpty());
    EXPECT_EQ(paragraph, paragraph.trimmed()) << "paragraphs are joined by one empty line only";
  }
  EXPECT_TRUE(firstText.contains('"' + Password::kInitial + '"'));
}

TEST_F(MenuTest, OverviewParagraphsComeInTheirOrderWithTheirQuotedWords) {
  // The raw text is checked here, so paragraphs are split on "\r\n\r\n".
  const QStringList paragraphs = HelpTexts::Avvio().split("\r\n\r\n");
  ASSERT_EQ(paragraphs.size(), 22);
  const struct {
    // Counted from 1, so the lookup below uses number - 1.
    int number;  // counted from 1
    std::vector<const char *> quoted;
  } kParagraphs[] = {
      {3, {"Tipo veicolo", "Marca", "Modello", "Targa", "Veicolo in vendita"}},
      {4, {"Da ricontattare", "Apri"}},
      {6, {"Calcola", "Calcola valore", "Scorpora", "Sottoscorta"}},
      {7, {"INVENTARIO", "Visualizza", "Stampa inventario"}},
      {11, {"Assolto"}},
      {14, {"N."}},
      {15, {"00001", "0000000", "Calcola", "Controlla dati inseriti", "Crea file XML"}},
  };
  for (const auto &expected : kParagraphs) {
    for (const char *word : expected.quoted) {
      SCOPED_TRACE(word);
      EXPECT_TRUE(paragraphs[expected.number - 1].contains('"' + QString::fromUtf8(word) + '"'))
          << paragraphs[expected.number - 1].toStdString();
    }
  }
  // Index 19 is paragraph 20. It quotes the initial password exactly once.
  EXPECT_TRUE(paragraphs[19].contains('"' + Password::kInitial + '"'));
  EXPECT_EQ(paragraphs[19].count(Password::kInitial), 1);
  EXPECT_TRUE(paragraphs[0].startsWith("Velmora"));
  for (const QString &paragraph : paragraphs) {
    EXPECT_FALSE(paragraph.trimmed().isEmpty());
    EXPECT_FALSE(paragraph.contains('\n') || paragraph.contains('\r')) << "one paragraph per subject";
  }
}

TEST_F(MenuTest, AboutAndCreditsOpenAsFreshModalDialogs) {
  QStringList about, credits;
  modal.script<TfrmInfo>([&](TfrmInfo &dialog) {
    EXPECT_EQ(dialog.parentWidget(), &menu());
    about << dialog.windowTitle() + "|" + dialog.lnkWeb->text();
  });
  modal.script<TfrmSplash>([&](TfrmSplash &dialog) {
    EXPECT_EQ(dialog.parentWidget(), &menu());
    credits << dialog.windowTitle() + "|" + dialog.lnkWeb->text();
  });
  // Two rounds show that each click builds a new dialog and frees it when it closes.
  for (int i = 0; i < 2; ++i) {
    drive::click(menu().imgInfo);
    EXPECT_TRUE(menu().findChildren<TfrmInfo *>().empty());
    drive::click(menu().imgCopyright);
    EXPECT_TRUE(menu().findChildren<TfrmSplash *>().empty());
  }
  EXPECT_EQ(modal.shownClasses, (std::vector<QString>{"TfrmInfo", "TfrmSplash", "TfrmInfo", "TfrmSplash"}));
  // QStringList(2, x) holds two equal entries, one for each opening.
  EXPECT_EQ(about, QStringList(2, " Informazioni su Velmora|" + Maker::kEmail));
  EXPECT_EQ(credits, QStringList(2, " Velmora - " + Maker::kCrediti + "|" + Maker::kSitoWeb));
  EXPECT_TRUE(menu().isVisible());
  EXPECT_TRUE(shell.opened.empty());
}

TEST_F(MenuTest, BannerOpensTheMakersSite) {
  drive::click(menu().imgSito);
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0], QUrl(Maker::kSitoWeb));
  // The stored site address must itself use https, not only convert to a QUrl.
  EXPECT_EQ(shell.opened[0].scheme(), "https");
  EXPECT_TRUE(menu().isVisible());
  EXPECT_TRUE(modal.shownClasses.empty());
}

TEST_F(MenuTest, ExitPictureAndClosingTheWindowEndTheProgram) {
  // The exit picture and closing the menu window each add one termination.
  drive::click(menu().imgEsci);
  EXPECT_EQ(terminations, 1);
  drive::activate(&menu());
  menu().close();
  EXPECT_EQ(terminations, 2);
  EXPECT_TRUE(modal.shownClasses.empty());
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
