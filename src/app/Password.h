#pragma once
// The access password and its file. The password is kept trimmed and upper-cased
// (a-z only), scrambled, as two upper-case hexadecimal digits per character, in the
// program folder's unins000.dll, section "Accesso", key "Valore".
#include <QString>
#include <optional>

namespace Password {
inline const QString kFileName = QStringLiteral("unins000.dll");
inline const QString kInitial = QStringLiteral("brumelfoskidra");

// The form in which a typed password is compared and stored: upper-cased (a-z), trimmed.
QString Normalised(const QString &typed);
// True when the password fits the stored form: at most 255 characters, each U+0000-U+00FF.
bool Storable(const QString &password);

// The stored text of a storable password.
QString CodificaPassword(const QString &password);
// The password, or nothing when a pair of digits is not hexadecimal. An odd last digit
// is ignored.
std::optional<QString> DecodificaPassword(const QString &stored);

// The scrambled text in the file; a missing file, section or key gives the empty text,
// a file that exists but cannot be read gives nothing.
std::optional<QString> ReadStoredText();
// Writes the scrambled text; false when the file cannot be written (it is then unchanged).
bool WriteStoredText(const QString &stored);
}  // namespace Password
