/*
 * Builds the masked password field and reads the stored password for the login and change forms,
 * leaving the decoded password as the text of the caller's lblMemory.
 */
#include "app/PasswordField.h"

#include "app/Password.h"
#include "ui/Layout.h"

Edit *passwordField(QWidget *parent, const char *name, const QRect &geometry) {
  Edit *field = place(new Edit(parent), name, geometry);
  field->setEchoMode(QLineEdit::Password);
  field->setFont(designFont("Verdana", 14, true));
  return field;
}

std::optional<QString> leggiPasswordArchiviata(QLabel *lblMemory) {
  const std::optional<QString> stored = Password::ReadStoredText();
  if (!stored) return std::nullopt;
  lblMemory->setText(*stored);
  // The stored text passes through the label and is read back before decoding; if decoding fails,
  // the label keeps the undecoded text.
  const std::optional<QString> password = Password::DecodificaPassword(lblMemory->text());
  if (!password) return std::nullopt;
  lblMemory->setText(*password);
  return lblMemory->text();
}
