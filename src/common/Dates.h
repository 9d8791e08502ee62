#pragma once
// Date and time text: dates are read strictly and written "dd/mm/yyyy", times "HH:mm:ss".
#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

// Day and month of one or two digits, a four-digit year, "/" between them, and a
// real calendar date; nothing for anything else (blanks included).
std::optional<QDate> ParseDate(const QString &text);
// "dd/mm/yyyy"; the empty text for an invalid date.
QString FormatDate(const QDate &date);
// "HH:mm:ss"; the empty text for an invalid time.
QString FormatTime(const QTime &time);
