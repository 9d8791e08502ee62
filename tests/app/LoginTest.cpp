// The login form and the password change dialog, driven as a person would.
#include <QDir>
#include <QFile>

#include "app/Password.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "app/TfrmPassword.h"
#include "support/AppTest.h"

namespace {

// Message texts are compared exactly, so any change of wording in the program must be made here
// too; the read failure and the change failure differ only in one word.
const QString kPasswordErrata = "Attenzione: password errata.";
const QString kErroreLettura = QString::fromUtf8(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
const QString kErroreModifica = QString::fromUtf8(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");

// Drives the forms held by forms(), returned by reference.
class LoginTest : public AppTest {
protected:
  TfrmPassword &login() { return *forms().frmPassword; }
  TfrmCambiaPassword &change() { return *forms().frmCambiaPassword; }
  TfrmAvvio &menu() { return *forms().frmAvvio; }

  // Activating then focusing txtPassword makes later typing and Enter reach the field.
  void showLogin() {
    drive::activate(&login());
    drive::focus(login().txtPassword);
  }
  // With withEnter set, Return in the field confirms instead of cmdOK, so tests can reach both
  // paths.
  void typeAndConfirm(const QString &typed, bool withEnter = false) {
    drive::type(login().txtPassword, typed);
    if (withEnter)
      drive::press(login().txtPassword, Qt::Key_Return);
    else
      drive::click(login().cmdOK);
  }
  // Writes the stored value verbatim, bypassing the program's encoding, as a section [Accesso]
  // with Valore= and CRLF line ends in Latin-1, truncating any earlier content.
  void storeRaw(const QString &value) {
    QFile file(programFile(Password::kFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(("[Accesso]\r\nValore=" + value + "\r\n").toLatin1());
  }
  // An unopenable or missing file reads as empty, so before/after comparisons still hold.
  QByteArray passwordFileBytes() {
    QFile file(programFile(Password::kFileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Goes through the login's btnCambiaPassword, fills the three fields in order, then clicks
  // cmdOK.
  void changePassword(const QString &oldPassword, const QString &newPassword, const QString &confirmation) {
    drive::click(login().btnCambiaPassword);
    drive::activate(&change());
    drive::type(change().txtPasswordOld, oldPassword);
    drive::type(change().txtPasswordNew, newPassword);
    drive::type(change().txtConferma, confirmation);
    drive::click(change().cmdOK);
  }
};

TEST_F(LoginTest, StartsWithTheLoginFormOnly) {
  showLogin();
  EXPECT_EQ(login().windowTitle(), " Velmora - Autenticazione");
  EXPECT_TRUE(login().txtPassword->hasFocus());
  EXPECT_EQ(login().txtPassword->echoMode(), QLineEdit::Password);
  EXPECT_FALSE(login().cmdOK->isEnabled());
  EXPECT_FALSE(menu().isVisible());
  // The login text shows the default password in quotes.
  EXPECT_TRUE(login().lblRigo04->text().contains("\"brumelfoskidra\""));
}

struct Attempt {
  const char *typed;
  bool opens;
};

class LoginAttempt : public LoginTest, public ::testing::WithParamInterface<Attempt> {};

// A failure must leave exactly one warning, an empty field, OK disabled again and the focus back
// in the field, ready for a new try.
TEST_P(LoginAttempt, OpensTheMenuOnlyWithTheRightPassword) {
  showLogin();
  typeAndConfirm(QString::fromUtf8(GetParam().typed));
  if (GetParam().opens) {
    EXPECT_TRUE(menu().isVisible());
    EXPECT_FALSE(login().isVisible());
    EXPECT_TRUE(messages.shown.empty());
  } else {
    EXPECT_FALSE(menu().isVisible());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[0].text, kPasswordErrata);
    EXPECT_EQ(login().txtPassword->text(), "");
    EXPECT_FALSE(login().cmdOK->isEnabled());
    EXPECT_TRUE(login().txtPassword->hasFocus());
  }
}

// Letter case and surrounding blanks are ignored, while an inner blank, a missing letter or an
// accented last letter is refused. Names use the index, since the typed texts hold blanks and
// accents.
INSTANTIATE_TEST_SUITE_P(Passwords, LoginAttempt,
                         ::testing::Values(Attempt{"brumelfoskidra", true}, Attempt{"BrUmElFoSkIdRa", true},
                                           Attempt{"  brumelfoskidra  ", true}, Attempt{"brumel foskidra", false},
                                           Attempt{"brumelfoskidr", false}, Attempt{"brumelfoskidrà", false},
                                           Attempt{"x", false}),
                         [](const ::testing::TestParamInfo<Attempt> &info) { return std::to_string(info.index); });

// Blanks only keep OK disabled, and Enter then does nothing: no message and no menu.
TEST_F(LoginTest, EnterRunsTheCheckOnlyWhenSomethingIsTyped) {
  showLogin();
  drive::type(login().txtPassword, "   ");
  EXPECT_FALSE(login().cmdOK->isEnabled()) << "blanks only";
  drive::press(login().txtPassword, Qt::Key_Return);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FALSE(menu().isVisible());

  drive::type(login().txtPassword, "brumelfoskidra");
  EXPECT_TRUE(login().cmdOK->isEnabled());
  drive::press(login().txtPassword, Qt::Key_Return);
  EXPECT_TRUE(menu().isVisible());
}

// Text set by code, not typed, also switches cmdOK on and off.
TEST_F(LoginTest, OkFollowsTextSetByTheProgram) {
  showLogin();
  login().txtPassword->setText("abc");
  EXPECT_TRUE(login().cmdOK->isEnabled());
  login().txtPassword->setText("");
  EXPECT_FALSE(login().cmdOK->isEnabled());
}

// Stored "CAFè": "cafÈ" is refused and "cafè" accepted, so ASCII letters match in any case while è
// and È stay distinct. The first failure empties the field, so the second try starts blank.
TEST_F(LoginTest, AccentedLettersKeepTheirCase) {
  Password::WriteStoredText(Password::CodificaPassword(QString::fromUtf8("CAFè")));
  showLogin();
  typeAndConfirm(QString::fromUtf8("cafÈ"));
  EXPECT_FALSE(menu().isVisible());
  typeAndConfirm(QString::fromUtf8("cafè"));
  EXPECT_TRUE(menu().isVisible());
}

// A missing file gives the plain wrong-password warning, not a read failure.
TEST_F(LoginTest, MissingPasswordFileRefusesEveryPassword) {
  QFile::remove(programFile(Password::kFileName));
  showLogin();
  typeAndConfirm("brumelfoskidra");
  EXPECT_EQ(shownTexts(), std::vector<QString>{kPasswordErrata});
  EXPECT_FALSE(menu().isVisible());
}

// An undecodable stored value gives a Plain message, not a Warning, and the typed text is kept.
TEST_F(LoginTest, UnreadableStoredValueGivesTheReadFailureAndKeepsTheText) {
  storeRaw("12ZZ34");
  showLogin();
  typeAndConfirm("brumelfoskidra");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Plain);
  EXPECT_EQ(messages.shown[0].text, kErroreLettura);
  EXPECT_EQ(login().txtPassword->text(), "brumelfoskidra");
  EXPECT_FALSE(menu().isVisible());
}

// A directory in place of the file cannot be read as one.
TEST_F(LoginTest, PasswordFileThatCannotBeReadGivesTheReadFailure) {
  QFile::remove(programFile(Password::kFileName));
  QDir(folder.path()).mkdir(Password::kFileName);
  showLogin();
  typeAndConfirm("brumelfoskidra");
  EXPECT_EQ(shownTexts(), std::vector<QString>{kErroreLettura});
}

// The encoding of the uppercase password plus one extra trailing "F" is still accepted.
TEST_F(LoginTest, StoredValueWithAnOddDigitStillOpens) {
  storeRaw(Password::CodificaPassword("BRUMELFOSKIDRA") + "F");
  showLogin();
  typeAndConfirm("brumelfoskidra");
  EXPECT_TRUE(menu().isVisible());
}

// Both cmdEsci and closing the window count one termination each.
TEST_F(LoginTest, EsciAndTheCloseKeyEndTheProgram) {
  showLogin();
  drive::click(login().cmdEsci);
  EXPECT_EQ(terminations, 1);
  EXPECT_FALSE(login().isVisible());
  showLogin();
  login().close();
  EXPECT_EQ(terminations, 2);
}

TEST_F(LoginTest, ChangedPasswordOpensTheProgramAndTheOldOneNoLonger) {
  showLogin();
  changePassword("brumelfoskidra", "officina rossi", "officina rossi");
  EXPECT_EQ(shownTexts(), std::vector<QString>{"Modifica della password completata con successo."});
  EXPECT_FALSE(change().isVisible());
  EXPECT_TRUE(login().isVisible());
  EXPECT_EQ(login().txtPassword->text(), "");
  // The new password is stored upper case with its inner blank, so "Officina ROSSI" matches it
  // below.
  EXPECT_EQ(Password::DecodificaPassword(Password::ReadStoredText().value()), QString("OFFICINA ROSSI"));

  drive::activate(&login());
  typeAndConfirm("brumelfoskidra");
  EXPECT_FALSE(menu().isVisible());
  typeAndConfirm("Officina ROSSI");
  EXPECT_TRUE(menu().isVisible());
}

// Leaving the change dialog by cmdEsci ends nothing: the login comes back with its field emptied.
TEST_F(LoginTest, ChangeDialogHidesTheLoginAndEverywayOutBringsItBack) {
  showLogin();
  drive::type(login().txtPassword, "abc");
  drive::click(login().btnCambiaPassword);
  EXPECT_TRUE(change().isVisible());
  EXPECT_FALSE(login().isVisible());
  EXPECT_EQ(change().windowTitle(), " Modifica Password");
  drive::click(change().cmdEsci);
  EXPECT_FALSE(change().isVisible());
  EXPECT_TRUE(login().isVisible());
  EXPECT_EQ(login().txtPassword->text(), "");
  EXPECT_EQ(terminations, 0);
}

// Only the old field is emptied and focused; the new value stays and the dialog stays open.
TEST_F(LoginTest, WrongOldPasswordIsRefused) {
  showLogin();
  changePassword("sbagliata", "nuova", "nuova");
  EXPECT_EQ(shownTexts(), std::vector<QString>{"Attenzione: vecchia password errata."});
  EXPECT_EQ(change().txtPasswordOld->text(), "");
  EXPECT_EQ(change().txtPasswordNew->text(), "nuova");
  EXPECT_TRUE(change().txtPasswordOld->hasFocus());
  EXPECT_TRUE(change().isVisible());
}

// Unlike the login check, the confirmation must match the new password in letter case too. Both
// new fields are emptied, the old one kept, and the file is left byte for byte.
TEST_F(LoginTest, ConfirmationMustMatchLetterCaseToo) {
  showLogin();
  const QByteArray before = passwordFileBytes();
  changePassword("brumelfoskidra", "nuova", "NUOVA");
  EXPECT_EQ(shownTexts(), std::vector<QString>{QString::fromUtf8(
                              "Attenzione: la nuova password non è stata confermata correttamente. "
                              "E' necessario reinserire entrambi i valori.")});
  EXPECT_EQ(change().txtPasswordOld->text(), "brumelfoskidra");
  EXPECT_EQ(change().txtPasswordNew->text(), "");
  EXPECT_EQ(change().txtConferma->text(), "");
  EXPECT_TRUE(change().txtPasswordNew->hasFocus());
  EXPECT_EQ(passwordFileBytes(), before);
}

TEST_F(LoginTest, PasswordTheFileCannotHoldIsRefused) {
  showLogin();
  const QByteArray before = passwordFileBytes();
  // Only the start of the message is checked; the file must stay as it was.
  changePassword("brumelfoskidra", QString(256, 'a'), QString(256, 'a'));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.startsWith("Attenzione: la nuova password"));
  EXPECT_EQ(passwordFileBytes(), before);
  EXPECT_TRUE(change().isVisible());
}

TEST_F(LoginTest, UnwritablePasswordFileChangesNothing) {
  showLogin();
  const QByteArray before = passwordFileBytes();
  {
    // File writes fail only inside these braces, so the checks below can read the file again.
    FileWritesFail diskFull;
    changePassword("brumelfoskidra", "nuova", "nuova");
  }
  EXPECT_EQ(shownTexts(), std::vector<QString>{kErroreModifica});
  EXPECT_EQ(passwordFileBytes(), before);
  EXPECT_TRUE(change().isVisible());
  EXPECT_EQ(change().txtPasswordNew->text(), "nuova") << "the fields stay as they were";
  // Only the password file remains in the folder.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1) << "no temporary file left";
}

TEST_F(LoginTest, ReadOnlyPasswordFileChangesNothing) {
  showLogin();
  const ReadOnlyFile passwordFile(programFile(Password::kFileName));
  changePassword("brumelfoskidra", "nuova", "nuova");
  EXPECT_EQ(shownTexts(), std::vector<QString>{kErroreModifica}) << "no success message";
  EXPECT_TRUE(passwordFile.unchanged());
  EXPECT_TRUE(change().isVisible());

  // Going back to the login, the unchanged old password still opens the menu.
  drive::click(change().cmdEsci);
  typeAndConfirm("brumelfoskidra");
  EXPECT_TRUE(menu().isVisible()) << "the old password stays valid";
}

// Enter moves the focus from old to new to confirmation and back to old, never submitting even
// with OK enabled.
TEST_F(LoginTest, EnterCyclesTheChangeFieldsWithoutChanging) {
  showLogin();
  drive::click(login().btnCambiaPassword);
  drive::activate(&change());
  EXPECT_TRUE(change().txtPasswordOld->hasFocus());
  drive::type(change().txtPasswordOld, "brumelfoskidra");
  drive::press(change().txtPasswordOld, Qt::Key_Return);
  EXPECT_TRUE(change().txtPasswordNew->hasFocus());
  drive::type(change().txtPasswordNew, "a");
  drive::press(change().txtPasswordNew, Qt::Key_Return);
  EXPECT_TRUE(change().txtConferma->hasFocus());
  drive::type(change().txtConferma, "a");
  EXPECT_TRUE(change().cmdOK->isEnabled());
  drive::press(change().txtConferma, Qt::Key_Return);
  EXPECT_TRUE(change().txtPasswordOld->hasFocus());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(change().isVisible());
}

}  // namespace
