#pragma once
// Text rules shared by every form: trimming, the ASCII-only case changes and
// the small substring helpers.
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

// A count with its noun in the right number, as the warnings that count unreadable records
// say it: (1, "scheda", "schede") -> "1 scheda", (3, ...) -> "3 schede". Nouns in UTF-8.
QString Conteggio(int quanti, const char *singolare, const char *plurale);
