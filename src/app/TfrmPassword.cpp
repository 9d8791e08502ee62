/*
 * Shows the login form and enables OK only while the field holds non-blank text. On OK, or on
 * Enter, it decodes the stored password through lblMemory and compares it with the normalised
 * typed text. A match shows the main menu and hides this form; a mismatch warns and clears the
 * field; a read or decode failure keeps the typed text. The change button swaps this form for the
 * password change dialog.
 */
#include "app/TfrmPassword.h"

#include "app/Forms.h"
#include "app/Password.h"
#include "app/PasswordField.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmCambiaPassword.h"
#include "common/Text.h"
#include "ui/Application.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Services.h"

namespace {
const QString kPasswordErrata = QStringLiteral("Attenzione: password errata.");
const QString kErroreLettura = QString::fromUtf8(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
}  // namespace

TfrmPassword::TfrmPassword(QWidget *owner) : Form(owner) {
  setCaption(" Velmora - Autenticazione");
  setClientSize(434, 419);
  hideTitleButtons();
  setStyleSheet("TfrmPassword { background: #EEEDED; }");

  imgTitolo = placePicture(this, "imgTitolo",
                           Pictures::words("Inserimento password", Pictures::kBlue, {394, 44}, 18), {20, 12});
  imgLogo = placePicture(this, "imgLogo", Pictures::emblem("V", Pictures::kBlue, {64, 64}), {20, 66});
  const QFont text = designFont("Verdana", 12);
  const QFont notice = designFont("Verdana", 12);
  lblRigo01 = placeLabel(this, "lblRigo01", "E' possibile proteggere l'accesso al programma", {96, 70, 330, 20}, text);
  lblRigo02 = placeLabel(this, "lblRigo02", "con una password di propria scelta.", {96, 90, 330, 20}, text);
  lblRigo03 = placeLabel(this, "lblRigo03", "Per il primo accesso dopo ogni installazione del software,",
                         {10, 150, 414, 22}, notice, QColor("crimson"));
  // The first-access password shown to the user is taken from Password::kInitial, so the label
  // follows that value.
  lblRigo04 = placeLabel(this, "lblRigo04",
                         "usare la password \"" + Password::kInitial + "\" (senza le virgolette).",
                         {10, 174, 414, 22}, notice, QColor("crimson"));
  lblRigo05 = placeLabel(this, "lblRigo05", "Immettere la password e premere OK.", {20, 226, 400, 22}, text);

  imgPadlock = placePicture(this, "imgPadlock", Pictures::emblem("***", Pictures::kOrange, {40, 40}),
                            {30, 272});
  txtPassword = passwordField(this, "txtPassword", {90, 274, 300, 36});
  configureFields({{txtPassword}});

  cmdOK = place(new Button("OK", this), "cmdOK", {40, 350, 110, 36});
  btnCambiaPassword = place(new Button("Cambia Password", this), "btnCambiaPassword", {160, 350, 150, 36});
  cmdEsci = place(new Button("Esci", this), "cmdEsci", {320, 350, 80, 36});
  lblMemory = stateLabel(this, "lblMemory");
  cmdOK->setEnabled(false);

  txtPassword->onKeyUp = [this](KeyEvent &) { abilitaOK(); };
  txtPassword->onChange = [this] { abilitaOK(); };
  // Enter runs the check directly, but only with non-blank text, the same rule that enables OK.
  txtPassword->onKeyDown = [this](KeyEvent &key) {
    if (key.key == vk::Enter && !Trim(txtPassword->text()).isEmpty()) cmdOKClick();
  };
  connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
  connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
  connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
}

void TfrmPassword::abilitaOK() { cmdOK->setEnabled(!Trim(txtPassword->text()).isEmpty()); }

void TfrmPassword::FormShow() { txtPassword->setFocus(); }

void TfrmPassword::cmdOKClick() {
  const std::optional<QString> stored = leggiPasswordArchiviata(lblMemory);
  if (!stored) {
    msg::plain(kErroreLettura);  // the typed text stays
    return;
  }
  // The stored value is trimmed and the typed text normalised; equal strings open the menu.
  if (Trim(*stored) == Password::Normalised(txtPassword->text())) {
    // This form is hidden, not closed, because closing it runs FormClose and terminates the
    // application.
    forms().frmAvvio.form()->show();
    hide();
    return;
  }
  msg::warning(kPasswordErrata);
  txtPassword->setText(QString());
  txtPassword->setFocus();
}

// Closing runs FormClose, which terminates the application.
void TfrmPassword::cmdEsciClick() { close(); }

void TfrmPassword::btnCambiaPasswordClick() {
  // Hidden for the same reason; the change dialog shows this form again when it closes.
  forms().frmCambiaPassword->show();
  hide();
}

// Closing the main form, by "Esci" or the system's close key, ends the program.
void TfrmPassword::FormClose() { Application::Terminate(); }
