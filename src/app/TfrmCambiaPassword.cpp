/*
 * Runs the password change. The dialog opens with three empty masked fields and enables OK only
 * when all three hold non-blank text. On OK it decodes the stored password through lblMemory and
 * checks the old password against it. It then checks the new password against its confirmation and
 * against what can be stored, encodes it through the same label and writes it back. However the
 * dialog closes, the login form is reset and shown again.
 */
#include "app/TfrmCambiaPassword.h"

#include "app/Forms.h"
#include "app/Password.h"
#include "app/PasswordField.h"
#include "app/TfrmPassword.h"
#include "common/Text.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Services.h"

namespace {
const QString kVecchiaErrata = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNonConfermata = QString::fromUtf8(
    "Attenzione: la nuova password non è stata confermata correttamente. "
    "E' necessario reinserire entrambi i valori.");
// Shown when Password::Storable refuses the normalised new password.
const QString kNonMemorizzabile = QString::fromUtf8(
    "Attenzione: la nuova password può contenere al massimo 255 caratteri, "
    "senza simboli al di fuori dell'alfabeto dell'Europa occidentale.");
const QString kCompletata = QStringLiteral("Modifica della password completata con successo.");
const QString kErroreModifica = QString::fromUtf8(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
}  // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *owner) : Form(owner) {
  setCaption(" Modifica Password");
  setClientSize(434, 371);
  hideTitleButtons();
  setStyleSheet("TfrmCambiaPassword { background: #EEEDED; }");

  imgTitolo = placePicture(this, "imgTitolo",
                           Pictures::words("Modifica password", Pictures::kBlue, {394, 44}, 18), {20, 12});
  imgLogo = placePicture(this, "imgLogo", Pictures::emblem("V", Pictures::kBlue, {64, 64}), {20, 66});
  const QFont text = designFont("Verdana", 10);
  lblRigo01 = placeLabel(this, "lblRigo01", "Per cambiare la password, compilare i campi", {96, 74, 330, 20}, text);
  lblRigo02 = placeLabel(this, "lblRigo02", "sottostanti e premere il pulsante OK.", {96, 94, 330, 20}, text);
  imgChiave = placePicture(this, "imgChiave", Pictures::emblem("K", Pictures::kOrange, {48, 48}), {20, 170});

  const QFont caption = designFont("Verdana", 10, true);
  placeLabel(this, "lblPasswordOld", "Vecchia PW:", {80, 140, 170, 20}, caption);
  txtPasswordOld = passwordField(this, "txtPasswordOld", {80, 160, 320, 34});
  placeLabel(this, "lblPasswordNew", "Nuova PW:", {80, 202, 170, 20}, caption);
  txtPasswordNew = passwordField(this, "txtPasswordNew", {80, 222, 320, 34});
  placeLabel(this, "lblConferma", "Conferma nuova PW:", {80, 264, 200, 20}, caption);
  txtConferma = passwordField(this, "txtConferma", {80, 284, 320, 34});
  // Enter cycles through the three fields and never runs the change.
  configureFields({
      {.field = txtPasswordOld, .successor = txtPasswordNew},
      {.field = txtPasswordNew, .successor = txtConferma},
      {.field = txtConferma, .successor = txtPasswordOld},
  });

  cmdOK = place(new Button("OK", this), "cmdOK", {110, 328, 100, 34});
  cmdEsci = place(new Button("Chiudi", this), "cmdEsci", {224, 328, 100, 34});
  lblMemory = stateLabel(this, "lblMemory");
  // OK starts disabled; abilitaOK enables it once all three fields hold text.
  cmdOK->setEnabled(false);

  // The check runs again on every key release and on every change to the text.
  for (Edit *field : {txtPasswordOld, txtPasswordNew, txtConferma}) {
    field->onKeyUp = [this](KeyEvent &) { abilitaOK(); };
    field->onChange = [this] { abilitaOK(); };
  }
  connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
  connect(cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

void TfrmCambiaPassword::abilitaOK() {
  // Blank means empty after Trim, so fields holding only spaces keep OK disabled.
  cmdOK->setEnabled(!Trim(txtPasswordOld->text()).isEmpty() && !Trim(txtPasswordNew->text()).isEmpty() &&
                    !Trim(txtConferma->text()).isEmpty());
}

// Every showing starts empty, so neither typed text nor the decoded password left in lblMemory
// carries over from a previous attempt.
void TfrmCambiaPassword::FormShow() {
  txtPasswordOld->setText(QString());
  txtPasswordNew->setText(QString());
  txtConferma->setText(QString());
  lblMemory->setText(QString());
  txtPasswordOld->setFocus();
}

void TfrmCambiaPassword::cmdOKClick() {
  // On success lblMemory holds the decoded stored password; if reading or decoding fails, the
  // handler stops before any check.
  const std::optional<QString> stored = leggiPasswordArchiviata(lblMemory);
  if (!stored) {
    msg::plain(kErroreModifica);
    return;
  }
  // The typed old password is normalised while the stored value is only trimmed; on a mismatch
  // only the old field is cleared.
  if (Password::Normalised(txtPasswordOld->text()) != Trim(*stored)) {
    msg::plain(kVecchiaErrata);
    txtPasswordOld->setText(QString());
    txtPasswordOld->setFocus();
    return;
  }
  // Compared before upper-casing: a difference in letter case counts.
  const auto refuseNew = [this](const QString &message) {
    msg::plain(message);
    txtPasswordNew->setText(QString());
    txtConferma->setText(QString());
    txtPasswordNew->setFocus();
  };
  // refuseNew clears both new fields and keeps the old one, so a retry only needs the new password
  // typed twice.
  if (Trim(txtPasswordNew->text()) != Trim(txtConferma->text())) return refuseNew(kNonConfermata);
  const QString nuova = Password::Normalised(txtPasswordNew->text());
  // Storability is judged on the normalised form, because that is the form that gets encoded and
  // written.
  if (!Password::Storable(nuova)) return refuseNew(kNonMemorizzabile);

  // The new password is encoded through lblMemory, so from here on the label holds the encoded
  // text.
  lblMemory->setText(nuova);
  lblMemory->setText(Password::CodificaPassword(lblMemory->text()));
  // The value is written trimmed; the dialog reports success and closes only after a successful
  // write.
  if (!Password::WriteStoredText(Trim(lblMemory->text()))) {
    msg::plain(kErroreModifica);  // the fields stay as they were; the old password stays valid
    return;
  }
  msg::plain(kCompletata);
  close();
}

void TfrmCambiaPassword::cmdEsciClick() { close(); }

// However the dialog closes, the login form comes back with an empty field.
void TfrmCambiaPassword::FormClose() {
  // Both the login field and the login form's lblMemory are emptied, so no decoded password left
  // by its own check remains there.
  TfrmPassword *login = forms().frmPassword;
  login->txtPassword->setText(QString());
  login->lblMemory->setText(QString());
  login->show();
  login->txtPassword->setFocus();
}
