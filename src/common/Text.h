#pragma once
// Text rules shared by every form: trimming, the ASCII-only case changes, the small
// substring helpers and the numbered names.
#include <QString>

// Removes from both ends every character whose code is at most that of the blank.
QString Trim(const QString &text);
QString TrimLeft(const QString &text);
QString TrimRight(const QString &text);

// Only a-z become A-Z (accented letters keep their case).
QString UpperAscii(const QString &text);
// Only A-Z become a-z.
QString LowerAscii(const QString &text);

QString PrimiCaratteri(const QString &text, int count);
QString UltimiCaratteri(const QString &text, int count);
// Up to `count` characters from the 1-based position `start` ("25/12/2020", 4, 2 -> "12");
// a start below 1 counts from the first character, a start past the end gives none.
QString Sottostringa(const QString &text, int start, int count);
// True when every character is 0-9; true for the empty text.
bool SoloCifre(const QString &text);

// The number in two digits at least: 7 -> "07", 50 -> "50", 100 -> "100".
QString DueCifre(int n);
// A numbered name, the prefix then the number in two digits at least: ("txtQuant", 7) ->
// "txtQuant07". The controls and print objects of numbered lines and slots, and the caller
// tags of lines, are named so.
QString NomeNumerato(const QString &prefisso, int n);
// The same name in Latin-1 bytes, as object names are given to widgets.
QByteArray NomeNumerato(const char *prefisso, int n);

// A count with its noun in the right number, as the warnings that count unreadable records
// say it: (1, "scheda", "schede") -> "1 scheda", (3, ...) -> "3 schede". Nouns in UTF-8.
QString Conteggio(int quanti, const char *singolare, const char *plurale);
