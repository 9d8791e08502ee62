#pragma once
// What the login form and the change dialog share: the masked password field and
// the reading of the stored password through the form's lblMemory.
#include <QLabel>
#include <optional>

#include "ui/Edit.h"

// A masked field in Verdana 14 bold.
Edit *passwordField(QWidget *parent, const char *name, const QRect &geometry);

// Reads the scrambled password into lblMemory, then replaces it with the password
// unscrambled. Nothing when the file cannot be read or its value is not hexadecimal.
std::optional<QString> leggiPasswordArchiviata(QLabel *lblMemory);
