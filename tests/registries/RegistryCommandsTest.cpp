// The editors' own commands: the e-mail and check buttons, the main menu's way in and
// out, the hints and the help pages.
#include <QApplication>

#include "RegistryFixtures.h"
#include "app/TfrmAvvio.h"
#include "dialogs/CheckDialogs.h"
#include "dialogs/InfoDialogs.h"
#include "engines/TfrmAllegaCartella.h"
#include "registries/RegistryExports.h"
#include "registries/TfrmClienti.h"
#include "registries/TfrmDisponibili.h"
#include "registries/TfrmFlotta.h"
#include "registries/TfrmFornitori.h"
#include "registries/TfrmRicontatta.h"
#include "registries/TfrmRicontattaFor.h"
#include "registries/TfrmTrovaClienti.h"
#include "registries/TfrmTrovaFlotta.h"
#include "registries/TfrmTrovaFornitori.h"
#include "support/AppTest.h"
#include "ui/Misc.h"

namespace {

class CommandsTest : public AppTest {
protected:
  // The editor on a screen that holds its whole panel (the test screen is smaller), so
  // that the pointer can reach every control.
  static void showWhole(QWidget *editor) {
    // Activation comes first; showNormal then leaves any maximised or minimised state, so the
    // resize to 1100 by 800 actually applies to the window.
    drive::activate(editor);
    editor->showNormal();
    editor->resize(1100, 800);
    // Lets the show and the resize take effect before the caller reads geometry or hovers, so
    // every control already sits at its final place.
    QApplication::processEvents();
  }
};

// Both editors go through the same table, so the customer and supplier buttons must behave alike.
TEST_F(CommandsTest, EmailButtonsOpenTheQuotedMailtoOfTheTrimmedAddress) {
  const struct {
    RegistryEditor *editor;
    Edit *field;
    PictureButton *button;
  } editors[] = {
      {forms().frmClienti, forms().frmClienti->txtEmail, forms().frmClienti->btnEmail},
      {forms().frmFornitori, forms().frmFornitori->txtEmail, forms().frmFornitori->btnEmail},
  };
  // Each pass clears the recorded URLs first and closes its editor at the end, so the second
  // editor starts from a closed window and an empty record.
  for (const auto &e : editors) {
    SCOPED_TRACE(e.editor->objectName().toStdString());
    shell.opened.clear();
    drive::activate(e.editor);
    // Two leading spaces and one trailing space around a mixed-case address; the expected URL
    // drops the spaces but keeps the case.
    e.field->setText("  Mario.Rossi@Example.it ");
    drive::click(e.button);
    // An empty field still opens a mail URL, with nothing after the scheme.
    e.field->setText("");
    drive::click(e.button);
    // The button hands UrlFor the address wrapped in double quotes after "mailto:"; the next
    // checks pin that UrlFor turns that into the plain URL without the quotes.
    EXPECT_EQ(shell.opened, (std::vector<QUrl>{TMisc::UrlFor("\"mailto:Mario.Rossi@Example.it\""),
                                               TMisc::UrlFor("\"mailto:\"")}));
    EXPECT_EQ(shell.opened.at(0), QUrl("mailto:Mario.Rossi@Example.it"));
    EXPECT_EQ(shell.opened.at(1).scheme(), "mailto");
    // The second URL from the empty field has the mailto scheme and an empty path.
    EXPECT_TRUE(shell.opened.at(1).path().isEmpty());
    EXPECT_TRUE(messages.shown.empty());
    // With the shell set to fail, the same click shows kShellNonAperto as its only message instead
    // of opening anything.
    shell.fails = true;  // no mail program
    drive::click(e.button);
    EXPECT_EQ(shownTexts(), std::vector<QString>{kShellNonAperto});
    shell.fails = false;
    // Cleared here so that the emptiness check for the next editor sees only that editor's
    // messages.
    messages.shown.clear();
    e.editor->close();
  }
}

// The tax-code button opens the VAT number check for digits only, the tax-code check
// otherwise; each check button hands its dialog the trimmed field.
TEST_F(CommandsTest, CheckButtonsOpenTheirDialogWithTheTrimmedValue) {
  // One "ClassName:value" entry for each dialog opened, collected by record.
  std::vector<QString> opened;
  // Checks that the dialog has a parent widget, so it was opened from the editor and is not a free
  // window, and reads its value field while it is up.
  const auto record = [&](CheckDialog &dialog) {
    EXPECT_NE(dialog.parentWidget(), nullptr);
    opened.push_back(QString(dialog.metaObject()->className()) + ":" + dialog.valueField()->text());
  };
  // Each of the four check dialogs runs record when it is shown, so no case waits for input and
  // any dialog type can catch a misrouted click.
  modal.script<TfrmCodFisc>(record);
  modal.script<TfrmPartitaIva>(record);
  modal.script<TfrmCarta>(record);
  modal.script<TfrmIban>(record);

  TfrmClienti &clienti = *forms().frmClienti;
  TfrmFornitori &fornitori = *forms().frmFornitori;
  TfrmFlotta &flotta = *forms().frmFlotta;
  // Example from the cases below: " 00743110157 " is trimmed to eleven digits and goes to the VAT
  // number check, while "0074311015A", with one letter among digits, goes to the tax-code check,
  // as does the empty field. So the trimming happens before the digits-only test.
  const struct {
    Edit *field;
    PictureButton *button;
    QString value;
    QString expected;
  } cases[] = {
      {clienti.txtCodFisc, clienti.btnCodFisc, " 00743110157 ", "TfrmPartitaIva:00743110157"},
      {clienti.txtCodFisc, clienti.btnCodFisc, "RSSMRA85T10A562S", "TfrmCodFisc:RSSMRA85T10A562S"},
      {clienti.txtCodFisc, clienti.btnCodFisc, "", "TfrmCodFisc:"},
      {clienti.txtCodFisc, clienti.btnCodFisc, "0074311015A", "TfrmCodFisc:0074311015A"},
      {clienti.txtPartitaIva, clienti.btnPartitaIva, "00743110157", "TfrmPartitaIva:00743110157"},
      {clienti.txtCarta, clienti.btnCarta, " 4111111111111111", "TfrmCarta:4111111111111111"},
      {clienti.txtIban, clienti.btnIban, "IT60X0542811101000000123456 ", "TfrmIban:IT60X0542811101000000123456"},
      {fornitori.txtCodFisc, fornitori.btnCodFisc, "12345678901", "TfrmPartitaIva:12345678901"},
      {fornitori.txtIban, fornitori.btnIban, "IT60X", "TfrmIban:IT60X"},
      {flotta.txtCodFisc, flotta.btnCodFisc, "12345678901", "TfrmPartitaIva:12345678901"},
      {flotta.txtCodFisc, flotta.btnCodFisc, "RSSMRA85T10A562S", "TfrmCodFisc:RSSMRA85T10A562S"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.expected.toStdString());
    opened.clear();
    // The field's window is the editor that owns it, so activating it brings the right editor up
    // for each case.
    drive::activate(c.field->window());
    c.field->setText(c.value);
    drive::click(c.button);
    EXPECT_EQ(opened, std::vector<QString>{c.expected});
    // The trimmed text reaches only the dialog; the field keeps its spaces.
    EXPECT_EQ(c.field->text(), c.value) << "nothing is written back";
    // Closing after every case means the next activation shows a fresh editor, even when two cases
    // use the same field.
    c.field->window()->close();
  }
}

// Every dialog an editor opens is a fresh one owned by the editor, with the editor's
// caller tag where it has one; the attachment dialog also gets the six hidden labels.
TEST_F(CommandsTest, DialogOpenersGiveTheirDialogTheCallerTag) {
  std::vector<QString> opened;
  // A generic lambda, because the three search dialogs and the attachment dialog are different
  // types that each expose lblMemory; the entry is class, caller tag and parent name.
  const auto tagged = [&](auto &dialog) {
    opened.push_back(QString(dialog.metaObject()->className()) + ":" + dialog.lblMemory->text() + ":" +
                     dialog.parentWidget()->objectName());
  };
  // These dialogs are checked only for their class and the name of the editor that owns them.
  const auto untagged = [&](Form &dialog) {
    opened.push_back(QString(dialog.metaObject()->className()) + ":" + dialog.parentWidget()->objectName());
  };
  modal.script<TfrmTrovaClienti>(tagged);
  modal.script<TfrmTrovaFornitori>(tagged);
  modal.script<TfrmTrovaFlotta>(tagged);
  modal.script<TfrmRicontatta>(untagged);
  modal.script<TfrmRicontattaFor>(untagged);
  modal.script<TfrmDisponibili>(untagged);
  modal.script<TfrmExpClienti>(untagged);
  modal.script<TfrmExpFornitori>(untagged);
  modal.script<TfrmExpFlotta>(untagged);
  // The attachment dialog also gets the editor's labels: the expected "foto.jpg,contratto" comes
  // from " foto.jpg " in lblFile01, trimmed, and "contratto" in lblDesc03.
  modal.script<TfrmAllegaCartella>([&](TfrmAllegaCartella &dialog) {
    tagged(dialog);
    opened.back() += ":" + dialog.allegati[0].txtFile->text() + "," + dialog.allegati[2].txtDesc->text();
  });

  TfrmClienti &clienti = *forms().frmClienti;
  TfrmFornitori &fornitori = *forms().frmFornitori;
  TfrmFlotta &flotta = *forms().frmFlotta;
  // The tag names the calling editor, not the dialog: impAutomezzo on the customer editor opens
  // the vehicle search tagged "clienti", and on the vehicle editor the customer search tagged
  // "flotta".
  const struct {
    PictureButton *button;
    QString expected;
  } openers[] = {
      {clienti.cmdTrova, "TfrmTrovaClienti:clienti:frmClienti"},
      {clienti.impAutomezzo, "TfrmTrovaFlotta:clienti:frmClienti"},
      {clienti.cmdFile, "TfrmAllegaCartella:clienti:frmClienti:foto.jpg,contratto"},
      {clienti.cmdRicontatta, "TfrmRicontatta:frmClienti"},
      {clienti.cmdEsporta, "TfrmExpClienti:frmClienti"},
      {fornitori.cmdTrova, "TfrmTrovaFornitori:fornitori:frmFornitori"},
      {fornitori.cmdFile, "TfrmAllegaCartella:fornitori:frmFornitori:foto.jpg,contratto"},
      {fornitori.cmdRicontatta, "TfrmRicontattaFor:frmFornitori"},
      {fornitori.cmdEsporta, "TfrmExpFornitori:frmFornitori"},
      {flotta.cmdTrova, "TfrmTrovaFlotta:flotta:frmFlotta"},
      {flotta.impAutomezzo, "TfrmTrovaClienti:flotta:frmFlotta"},
      {flotta.cmdAllega, "TfrmAllegaCartella:flotta:frmFlotta:foto.jpg,contratto"},
      {flotta.cmdDisponibili, "TfrmDisponibili:frmFlotta"},
      {flotta.cmdEsporta, "TfrmExpFlotta:frmFlotta"},
  };
  for (const auto &opener : openers) {
    SCOPED_TRACE(opener.expected.toStdString());
    // The cast holds because every button in the table sits in a registry editor's window.
    auto *editor = static_cast<RegistryEditor *>(opener.button->window());
    drive::activate(editor);
    // Both labels are set before each click, also for dialogs that ignore them, and the leading
    // and trailing spaces check that the attachment dialog gets the trimmed name.
    editor->lblFile01->setText(" foto.jpg ");
    editor->lblDesc03->setText("contratto");
    opened.clear();
    drive::click(opener.button);
    EXPECT_EQ(opened, std::vector<QString>{opener.expected});
    // Once the click returns, the editor has no Form child left, so the dialog opened for the
    // click is deleted when it closes rather than kept under the editor.
    EXPECT_TRUE(editor->findChildren<Form *>().empty()) << "the dialog is freed when it closes";
    editor->close();
  }
  // The dialogs that ran above are fresh objects; the global search instance from forms() stays
  // hidden throughout.
  EXPECT_FALSE(forms().frmTrovaClienti->isVisible()) << "the global instances are never shown";
}

TEST_F(CommandsTest, MainMenuOpensEachEditorBlankAndClosingItBringsTheMenuBack) {
  TfrmAvvio &menu = *forms().frmAvvio;
  const struct {
    const char *button;
    RegistryEditor *editor;
    const char *caption;
    QString firstField;
  } entries[] = {
      {"btnClienti", forms().frmClienti, " Velmora - Anagrafica Clienti", "txtCognome"},
      {"btnAutomezzi", forms().frmFlotta, " Velmora - Parco Automezzi", "txtVeicolo"},
      {"btnFornitori", forms().frmFornitori, " Velmora - Anagrafica Fornitori", "txtDitta"},
  };
  for (const auto &entry : entries) {
    SCOPED_TRACE(entry.button);
    drive::activate(&menu);
    // The menu buttons are found by object name, so the names in the table must match the menu's
    // controls.
    drive::click(menu.findChild<PictureButton *>(entry.button));
    EXPECT_TRUE(entry.editor->isVisible());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(entry.editor->windowTitle(), entry.caption);
    // The focused control on opening is the first field of that editor, different for each of the
    // three.
    EXPECT_EQ(entry.editor->focusWidget()->objectName(), entry.firstField);
    // Typing into the field and setting the position to 7 make a card that looks loaded and
    // changed but is never saved.
    drive::type(entry.editor->focusWidget(), "scheda mai salvata");
    entry.editor->lblPosizione->setText("7");

    // Esci hides the editor and shows the menu again; the empty message list checked at the end
    // shows it asks nothing about the unsaved card.
    drive::click(entry.editor->cmdEsci);
    EXPECT_FALSE(entry.editor->isVisible());
    EXPECT_TRUE(menu.isVisible());

    drive::click(menu.findChild<PictureButton *>(entry.button));
    // Shown again from the menu, the editor has cleared both the position and the text typed into
    // its first field.
    EXPECT_EQ(entry.editor->lblPosizione->text(), "") << "shown again, the editor starts a new card";
    EXPECT_EQ(RegistryEditor::testoDi(entry.editor->focusWidget()), "");
    // The close box also brings the menu back, like Esci.
    entry.editor->close();  // the window's close box
    EXPECT_TRUE(menu.isVisible());
  }
  EXPECT_TRUE(messages.shown.empty());
  // Neither Esci nor the close box ends the application.
  EXPECT_EQ(terminations, 0);
}

TEST_F(CommandsTest, HintsOfTheButtonsAndTheBackground) {
  TfrmFornitori &editor = *forms().frmFornitori;
  // The editor must be shown whole, or some controls would lie outside the smaller test screen and
  // the pointer could not reach them.
  showWhole(&editor);
  // The info panel starts with this text before anything is hovered.
  EXPECT_EQ(editor.panInfo->text(), "Pronto per archiviare una nuova scheda...");
  // The order matters: hovering the surname field right after cmdPrimo leaves cmdPrimo's hint in
  // place, while the position label, the shape named shpFiscale and the decoration image set an
  // empty hint.
  const std::vector<std::pair<QWidget *, QString>> hints = {
      {editor.cmdRicontatta, "Visualizza l'elenco dei Fornitori da ricontattare."},
      {editor.lblPosizione, ""},
      {editor.cmdPrimo, "Visualizza la prima scheda in archivio."},
      {editor.txtDitta, "Visualizza la prima scheda in archivio."},  // fields keep the hint
      {editor.chkRicontatta, QString::fromUtf8("Annota che il Fornitore è da ricontattare per questioni in sospeso.")},
      {editor.findChild<QWidget *>("shpFiscale"), ""},
      {editor.btnIban, "Controlla l'IBAN."},
      {editor.imgDecorazione, ""},
      {editor.cmdFile, "Allega file alla scheda corrente."},
  };
  // Each hover replaces or keeps the panel text, and the expectation names the control that was
  // hovered.
  for (const auto &[control, hint] : hints) {
    drive::hover(control);
    EXPECT_EQ(editor.panInfo->text(), hint) << control->objectName().toStdString();
  }

  const struct {
    QWidget *control;
    QString hint;
  } others[] = {
      {forms().frmClienti->cmdRicontatta, "Visualizza l'elenco dei clienti da ricontattare."},
      {forms().frmClienti->impAutomezzo, "Importa i dati dal parco automezzi."},
      {forms().frmFlotta->cmdDisponibili, "Visualizza il riepilogo dei veicoli in vendita."},
      {forms().frmFlotta->impAutomezzo,
       "Importa i dati del proprietario del veicolo dall'archivio anagrafico dei clienti."},
      {forms().frmFlotta->chkDisponibile,
       QString::fromUtf8("Spunta questa casella per annotare che il veicolo è stato messo in vendita.")},
  };
  for (const auto &other : others) {
    // Each of these controls belongs to another editor, so its window is shown whole before the
    // hover.
    showWhole(other.control->window());
    drive::hover(other.control);
    // The hint is read from the info panel of the editor that holds the control.
    EXPECT_EQ(static_cast<RegistryEditor *>(other.control->window())->panInfo->text(), other.hint);
  }
}

TEST_F(CommandsTest, ButtonsStandInOneColumnInTheirOrder) {
  const struct {
    RegistryEditor *editor;
    QStringList names;
  } columns[] = {
      {forms().frmClienti,
       {"cmdNuovo", "cmdDuplica", "cmdFile", "cmdSalva", "cmdTrova", "cmdAnteprima", "cmdStampa", "cmdPDF",
        "cmdRicontatta", "cmdEsporta", "cmdGuida", "cmdEsci"}},
      {forms().frmFlotta,
       {"cmdNuovo", "cmdDuplica", "cmdAllega", "cmdSalva", "cmdTrova", "cmdAnteprima", "cmdStampa", "cmdPDF",
        "cmdDisponibili", "cmdEsporta", "cmdGuida", "cmdEsci"}},
  };
  for (const auto &column : columns) {
    // Starting below zero lets the first button sit at any y from 0 on.
    int bottom = -1;
    for (const QString &name : column.names) {
      auto *button = column.editor->findChild<PictureButton *>(name);
      ASSERT_NE(button, nullptr) << name.toStdString();
      // Each button must start strictly below the previous one's bottom edge, so the buttons
      // neither overlap nor swap places.
      EXPECT_GT(button->y(), bottom) << name.toStdString();
      // Every button shares cmdNuovo's left edge, so the column is straight.
      EXPECT_EQ(button->x(), column.editor->cmdNuovo->x());
      bottom = button->geometry().bottom();
    }
    // The column ends above the decoration image, and that image ends above cmdPrimo, the first of
    // the arrows.
    EXPECT_LT(bottom, column.editor->imgDecorazione->y());
    EXPECT_LT(column.editor->imgDecorazione->geometry().bottom(), column.editor->cmdPrimo->y());
    // The last arrow's right edge stays within the container panel's width.
    EXPECT_LE(column.editor->cmdUltimo->geometry().right(), column.editor->panContainer->width());
  }
}

TEST_F(CommandsTest, HelpPagesHaveTheirTitlesAndParagraphs) {
  const struct {
    RegistryEditor *editor;
    QString title;
    int paragraphs;
    std::vector<const char *> quoted;
  } pages[] = {
      {forms().frmClienti, "Applicazione Anagrafica Clienti.", 10, {"Note", "Da ricontattare"}},
      {forms().frmFornitori, "Anagrafica Fornitori.", 10, {"Note", "Da ricontattare"}},
      {forms().frmFlotta, "Applicazione Parco Automezzi.", 8,
       {"Tipo veicolo", "Marca", "Modello", "Targa", "Veicolo in vendita"}},
  };
  for (const auto &page : pages) {
    SCOPED_TRACE(page.title.toStdString());
    QString title, text;
    // Scripted again for each page because the handler captures that page's editor and fills this
    // pass's title and text.
    modal.script<TfrmGuida>([&](TfrmGuida &guida) {
      EXPECT_EQ(guida.parentWidget(), page.editor);
      title = guida.lblTitolo->text();
      text = guida.txtGuida->toPlainText();
    });
    drive::activate(page.editor);
    drive::click(page.editor->cmdGuida);
    EXPECT_EQ(title, page.title);
    // Paragraphs are split on a blank line; a paragraph starting or ending with a space or newline
    // would fail the trimming check, so the separators must be exactly two newlines.
    const QStringList paragraphs = text.split("\n\n");
    EXPECT_EQ(paragraphs.size(), page.paragraphs);
    for (const QString &paragraph : paragraphs) EXPECT_EQ(paragraph, paragraph.trimmed());
    // Each listed name must appear in the help inside double quotes, not just as a plain word.
    for (const char *word : page.quoted) EXPECT_TRUE(text.contains('"' + QString::fromUtf8(word) + '"')) << word;
    page.editor->close();
  }
}

}  // namespace
