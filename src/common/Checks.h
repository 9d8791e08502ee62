#pragma once
// The checks of an Italian tax code, an Italian VAT number, a payment card number and
// an IBAN, as the check dialogs and the editors' check buttons use them.
#include <QString>

// True when the text is 16 characters (letter case does not count) whose 16th is the
// check letter of the first 15. A character other than a digit, a letter A-Z or one of
// the signs from ':' to '@' (which count 0) among the first 15 makes the code wrong.
bool CodiceFiscaleValido(const QString &codice);

// True when the text is 11 digits whose 11th is the check digit of the first 10.
bool PartitaIvaValida(const QString &partitaIva);
// The name of the provincial VAT office with this three-digit code; the empty text
// when no office has it.
QString UfficioIva(const QString &codice);

// The choice of the editors' tax-code buttons: true when the trimmed field is not
// empty and holds digits only (a company's tax code is its VAT number), so the VAT
// number check is the one to run.
bool SembraPartitaIva(const QString &campo);

// The Luhn check of a card number: only the digits among its first 20 characters take
// part, the last of them is the check digit. No digits at all: not valid.
bool CartaValida(const QString &numero);
// 0 when the number fails the Luhn check; otherwise its first digit's value minus 2
// (1 for 3, 2 for 4, 3 for 5, 4 for 6, 0 for 2, other values for 0, 1, 7, 8 and 9).
int TipoCarta(const QString &numero);
// The name of the card's type, or the empty text when the number fails the check or
// its first digits name no type.
QString NomeTipoCarta(const QString &numero);

// Every letter A-Z replaced by its number, A = 10 ... Z = 35.
QString LettereInNumeri(const QString &testo);
// The ISO 7064 MOD 97-10 remainder of the rearranged IBAN (letter case does not count;
// the first "IBAN" in it is dropped); 0 when the text holds anything but letters A-Z
// and digits, or nothing at all.
int ResiduoIban(const QString &iban);
// True when the remainder of the text without its blanks is 1.
bool IbanValido(const QString &iban);
