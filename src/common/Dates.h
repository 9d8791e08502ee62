#pragma once
// Date and time text: dates are read strictly and written "dd/mm/yyyy", times "HH:mm:ss";
// the month names.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

// Day and month of one or two digits, a four-digit year, "/" between them, and a
// real calendar date; nothing for anything else (blanks included).
std::optional<QDate> ParseDate(const QString &text);
// "dd/mm/yyyy"; the empty text for an invalid date.
QString FormatDate(const QDate &date);
// "HH:mm:ss"; the empty text for an invalid time.
QString FormatTime(const QTime &time);

// The twelve month names as the editor's list shows them, "Gennaio" to "Dicembre".
const QStringList &Mesi();
// "01" to "12" for a month name in any case, blanks around it ignored; empty otherwise.
QString NumeroMese(const QString &nome);
// "gennaio" to "dicembre" for "01" to "12"; empty otherwise.
QString NomeMese(const QString &numero);
