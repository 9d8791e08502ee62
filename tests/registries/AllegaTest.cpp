// The attachment dialog: choosing a file copies it into Documenti_Allegati, whatever is
// in the way; opening takes only the file-name part of a stored name; "Applica e chiudi"
// writes the six texts back into the caller that opened it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "app/Forms.h"
#include "engines/TfrmAllegaCartella.h"
#include "registries/TfrmClienti.h"
#include "support/AppTest.h"

namespace {

// Drives TfrmAllegaCartella through the AppTest doubles. `files` queues the chooser's answers and
// records its titles and filters. `messages` records each message box and hands out queued
// answers. `shell` records every URL it is asked to open and can be told to fail. Each test builds
// and activates a dialog before clicking, then checks a slot's text, whether its Apri button is
// enabled, and the bytes found in Documenti_Allegati under the program folder. The last two tests
// go through AllegaFile with the customer editor, scripted by `modal`, and through the Chiamanti
// table.
QByteArray Bytes(const QString &path) {
  // A path that cannot be opened yields an empty array, so a copy that was never made compares
  // unequal to any expected content.
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  // A fatal assertion in this helper returns only from the helper; the calling test carries on and
  // fails later at its byte checks.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

class AllegaTest : public AppTest {
protected:
  // A file the user may choose, outside the program folder.
  QString chosen(const QString &name, const QByteArray &bytes) {
    // The file is written in the temporary `elsewhere` folder, so choosing it means a copy from
    // another folder into the program folder.
    const QString path = elsewhere.filePath(name);
    Write(path, bytes);
    return path;
  }
  // Where the dialog is expected to place the copy of a file with this name.
  QString attached(const QString &name) const { return programFile("Documenti_Allegati/" + name); }

  void browse(TfrmAllegaCartella &dialog, int slot, const QString &path) {
    // An empty path queues no answer for the chooser; the cancelling test uses this to leave the
    // chooser without a choice.
    if (!path.isEmpty()) files.answers.push_back(path);
    drive::click(dialog.allegati[slot].btnSfoglia);
  }

  // A fresh temporary folder for each test, removed with the fixture, so chosen files do not carry
  // over between tests.
  QTemporaryDir elsewhere;
};

TEST_F(AllegaTest, BrowseCopiesTheChosenFileIntoTheFolder) {
  TfrmAllegaCartella dialog;
  drive::activate(&dialog);
  EXPECT_EQ(dialog.windowTitle(), " Allega file");
  // Apri stays disabled while its slot is empty.
  EXPECT_FALSE(dialog.allegati[1].btnApri->isEnabled());

  // The blanks inside the name are kept both in the slot and in the copy's name.
  browse(dialog, 1, chosen("Fattura del 3 marzo.pdf", "%PDF-1.4 bytes"));
  EXPECT_EQ(files.titles, std::vector<QString>{"Selezionare il file da allegare:"});
  EXPECT_EQ(files.filters, std::vector<QString>{"Tutti i file (*.*)|*.*"});
  EXPECT_EQ(dialog.allegati[1].txtFile->text(), "Fattura del 3 marzo.pdf");
  EXPECT_TRUE(dialog.allegati[1].btnApri->isEnabled());
  EXPECT_EQ(Bytes(attached("Fattura del 3 marzo.pdf")), "%PDF-1.4 bytes");
  EXPECT_TRUE(dialog.allegati[0].txtFile->text().isEmpty()) << "the other slots stay as they were";
  EXPECT_TRUE(messages.shown.empty());

  drive::click(dialog.allegati[1].btnApri);
  // Apri opens the copy inside Documenti_Allegati, not the file chosen elsewhere.
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0], QUrl::fromLocalFile(attached("Fattura del 3 marzo.pdf")));
  EXPECT_TRUE(messages.shown.empty());

  shell.fails = true;  // no program opens the file
  drive::click(dialog.allegati[1].btnApri);
  EXPECT_EQ(shownTexts(), std::vector<QString>{kShellNonAperto});
}

TEST_F(AllegaTest, CancellingTheFileDialogChangesNothing) {
  TfrmAllegaCartella dialog;
  dialog.allegati[0].txtFile->setText("vecchio.txt");
  drive::activate(&dialog);
  browse(dialog, 0, QString());
  EXPECT_EQ(dialog.allegati[0].txtFile->text(), "vecchio.txt");
  // The folder is created only when a copy is made, so a cancelled choice leaves none behind.
  EXPECT_FALSE(QFileInfo::exists(programFile("Documenti_Allegati")));
}

TEST_F(AllegaTest, AnExistingCopyIsReplacedOnlyOnYes) {
  ASSERT_TRUE(QDir(folder.path()).mkdir("Documenti_Allegati"));
  Write(attached("preventivo.pdf"), "old");
  // No runs first, so the copy still holds "old" when it is checked; Yes then replaces that same
  // file with "new".
  for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
    SCOPED_TRACE(answer == MessageAnswer::No ? "No" : "Yes");
    // The message record belongs to the fixture and grows across iterations, so it is emptied
    // before each one.
    messages.shown.clear();
    TfrmAllegaCartella dialog;
    dialog.allegati[2].txtFile->setText("libretto.pdf");
    drive::activate(&dialog);
    // The answer must be queued before browsing, because the overwrite question is asked during
    // the copy.
    messages.answerNext(answer);
    browse(dialog, 2, chosen("preventivo.pdf", "new"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(messages.shown[0].text, TfrmAllegaCartella::kSovrascrivere);
    if (answer == MessageAnswer::No) {
      EXPECT_EQ(dialog.allegati[2].txtFile->text(), "libretto.pdf") << "the slot is restored";
      EXPECT_EQ(Bytes(attached("preventivo.pdf")), "old");
    } else {
      EXPECT_EQ(dialog.allegati[2].txtFile->text(), "preventivo.pdf");
      EXPECT_EQ(Bytes(attached("preventivo.pdf")), "new");
    }
  }
}

TEST_F(AllegaTest, ChoosingTheFileAlreadyAttachedCopiesNothing) {
  ASSERT_TRUE(QDir(folder.path()).mkdir("Documenti_Allegati"));
  Write(attached("foto auto.jpg"), "picture");
  TfrmAllegaCartella dialog;
  drive::activate(&dialog);
  // Choosing the very file already in Documenti_Allegati makes the source and the target the same
  // path.
  browse(dialog, 0, attached("foto auto.jpg"));
  EXPECT_TRUE(messages.shown.empty()) << "no question about overwriting the file with itself";
  EXPECT_EQ(dialog.allegati[0].txtFile->text(), "foto auto.jpg");
  EXPECT_EQ(Bytes(attached("foto auto.jpg")), "picture");
}

// Whatever stops the copy, the user is told and the slot keeps what it showed.
TEST_F(AllegaTest, AFailedCopyIsReportedAndLeavesTheSlot) {
  enum Obstacle { WritesFail, FileWhereTheFolderGoes, FolderWhereTheCopyGoes, UnreadableChoice };
  for (const Obstacle obstacle : {WritesFail, FileWhereTheFolderGoes, FolderWhereTheCopyGoes, UnreadableChoice}) {
    SCOPED_TRACE(int(obstacle));
    // Earlier iterations leave either a folder or a plain file named Documenti_Allegati, so both
    // are removed before the next obstacle is set up.
    QDir(programFile("Documenti_Allegati")).removeRecursively();
    QFile::remove(programFile("Documenti_Allegati"));
    messages.shown.clear();
    QString path = chosen("ricevuta.pdf", "receipt");
    if (obstacle == FileWhereTheFolderGoes) Write(programFile("Documenti_Allegati"), "not a folder");
    if (obstacle == FolderWhereTheCopyGoes) {
      // A folder takes the exact path the copy would be written to.
      ASSERT_TRUE(QDir().mkpath(attached("ricevuta.pdf")));
    }
    // This name is never written, so the chosen file does not exist.
    if (obstacle == UnreadableChoice) path = elsewhere.filePath("sparito.pdf");

    TfrmAllegaCartella dialog;
    dialog.allegati[0].txtFile->setText("contratto.pdf");
    drive::activate(&dialog);
    {
      // FileWritesFail is created only in the WritesFail case and lives only within this block,
      // around the browse.
      std::optional<FileWritesFail> failing;
      if (obstacle == WritesFail) failing.emplace();
      browse(dialog, 0, path);
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    // Only the start of the text is fixed; the rest may differ by obstacle and is printed if the
    // check fails.
    EXPECT_TRUE(messages.shown[0].text.startsWith(TfrmAllegaCartella::kCopiaFallita))
        << messages.shown[0].text.toStdString();
    EXPECT_EQ(dialog.allegati[0].txtFile->text(), "contratto.pdf");
    // The check uses isFile rather than exists, because in the FolderWhereTheCopyGoes case a
    // folder sits at that path.
    EXPECT_FALSE(QFileInfo(attached("ricevuta.pdf")).isFile());
  }
}

// A stored name names a file in the folder by its last part only: it can never open
// anything outside.
TEST_F(AllegaTest, OpeningUsesOnlyTheFileNamePartOfAStoredName) {
  // Each stored text goes straight into slot 0. The cases cover surrounding blanks, slash and
  // backslash separators, and names whose last part is "..", which open nothing.
  const struct {
    const char *stored;
    QString opened;  // empty: nothing is opened
  } cases[] = {
      {"  libretto.pdf ", "libretto.pdf"},
      {"../../x.txt", "x.txt"},
      {"/etc/passwd", "passwd"},
      {"..\\..\\segreto.doc", "segreto.doc"},
      {"C:\\Documenti\\foto.jpg", "foto.jpg"},
      {"cartella/..", ""},
      {"..", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stored);
    // `shell` belongs to the fixture, so its record is cleared for each case.
    shell.opened.clear();
    TfrmAllegaCartella dialog;
    dialog.allegati[0].txtFile->setText(c.stored);
    drive::activate(&dialog);
    // Apri is enabled for any non-empty stored text, including the two cases that end up opening
    // nothing.
    ASSERT_TRUE(dialog.allegati[0].btnApri->isEnabled());
    drive::click(dialog.allegati[0].btnApri);
    if (c.opened.isEmpty()) {
      EXPECT_TRUE(shell.opened.empty());
    } else {
      ASSERT_EQ(shell.opened.size(), 1u);
      EXPECT_EQ(shell.opened[0], QUrl::fromLocalFile(attached(c.opened)));
    }
  }
}

TEST_F(AllegaTest, RemovingEmptiesTheSlotAndKeepsTheCopy) {
  TfrmAllegaCartella dialog;
  drive::activate(&dialog);
  browse(dialog, 0, chosen("a.txt", "a"));
  // Removing clears only the slot; the copy stays in Documenti_Allegati.
  drive::click(dialog.allegati[0].imgCancella);
  EXPECT_TRUE(dialog.allegati[0].txtFile->text().isEmpty());
  EXPECT_FALSE(dialog.allegati[0].btnApri->isEnabled());
  EXPECT_EQ(Bytes(attached("a.txt")), "a");
}

// The customer editor hands over its six labels and receives them back, trimmed, on
// "Applica e chiudi"; "Annulla", or an unknown tag, leaves it alone.
TEST_F(AllegaTest, ApplicaWritesTheSixTextsBackIntoTheCaller) {
  TfrmClienti &editor = *forms().frmClienti;
  editor.lblFile01->setText(" preventivo.pdf ");
  editor.lblDesc01->setText("Preventivo gomme");
  editor.lblFile02->setText("");
  editor.lblDesc02->setText("");
  editor.lblFile03->setText("libretto.pdf");
  editor.lblDesc03->setText("Libretto");
  // `button` is the object name of the closing button, `tag` is the text put in lblMemory, and
  // `staysOpen` says whether the dialog should still be visible after the click.
  const auto play = [&](const char *button, const char *tag, bool staysOpen = false) {
    // The script runs on the TfrmAllegaCartella that AllegaFile shows modally. It checks what the
    // dialog received, edits slots 1 and 2, then closes with the given button.
    modal.script<TfrmAllegaCartella>([&, button, tag, staysOpen](TfrmAllegaCartella &dialog) {
      // The editor's " preventivo.pdf " reaches the dialog trimmed.
      EXPECT_EQ(dialog.allegati[0].txtFile->text(), "preventivo.pdf");
      EXPECT_EQ(dialog.allegati[0].txtDesc->text(), "Preventivo gomme");
      EXPECT_TRUE(dialog.allegati[0].btnApri->isEnabled());
      EXPECT_FALSE(dialog.allegati[1].btnApri->isEnabled());
      // lblMemory, not the tag passed to AllegaFile, decides which caller receives the texts.
      dialog.lblMemory->setText(tag);
      files.answers.push_back(chosen("foto.jpg", "jpg"));
      drive::click(dialog.allegati[1].btnSfoglia);
      // The trailing blanks are trimmed on the way back, giving "Foto del danno".
      drive::type(dialog.allegati[1].txtDesc, "Foto del danno  ");
      drive::click(dialog.allegati[2].imgCancella);
      drive::click(dialog.findChild<QAbstractButton *>(button));
      EXPECT_EQ(dialog.isVisible(), staysOpen) << "only an unknown tag keeps the dialog open";
    });
    AllegaFile(&editor, "clienti");
  };

  play("btnAnnulla", "clienti");
  // "Clienti" differs only in case and is refused, so the tag is matched case-sensitively, while "
  // clienti " further down is accepted despite its blanks.
  play("btnApplica", "Clienti", true);
  play("btnApplica", "sconosciuto", true);
  // After Annulla and the two refused tags, the editor still holds its own texts.
  EXPECT_EQ(editor.lblFile02->text(), "");
  EXPECT_EQ(editor.lblFile03->text(), "libretto.pdf");

  play("btnApplica", " clienti ");
  EXPECT_EQ(editor.lblFile01->text(), "preventivo.pdf");
  EXPECT_EQ(editor.lblDesc01->text(), "Preventivo gomme");
  EXPECT_EQ(editor.lblFile02->text(), "foto.jpg");
  EXPECT_EQ(editor.lblDesc02->text(), "Foto del danno");
  EXPECT_EQ(editor.lblFile03->text(), "");
  EXPECT_EQ(editor.lblDesc03->text(), "Libretto") << "removing a file keeps its description";
}

// Every caller whose form is built has the six labels the dialog writes.
TEST_F(AllegaTest, EveryWiredCallerHasTheSixLabels) {
  for (const Caller &caller : TfrmAllegaCartella::Chiamanti()) {
    // Callers without an instance function are skipped, so only forms that are built get checked.
    if (!caller.instance) continue;
    SCOPED_TRACE(caller.tag);
    QWidget *form = caller.instance();
    ASSERT_NE(form, nullptr);
    // The form's object name must match the name the table gives for it.
    EXPECT_EQ(form->objectName(), caller.form);
    // Each label is looked up by name with ControlOf and must be a QLabel.
    for (const char *label : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
      EXPECT_NE(qobject_cast<QLabel *>(ControlOf(form, label)), nullptr) << label;
  }
}

}  // namespace
