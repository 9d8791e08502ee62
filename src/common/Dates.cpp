/*
 * Parses and formats day/month/year dates and times, and translates between month names and
 * two-digit month numbers, all against the one list Mesi returns.
 */
#include "common/Dates.h"

#include <QRegularExpression>

#include "common/Text.h"

std::optional<QDate> ParseDate(const QString &text) {
  static const QRegularExpression pattern(
      QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})")));
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch())
    return std::nullopt;
  // Capture 1 is the day and capture 2 the month; QDate rejects impossible combinations such as
  // day 31 of month 2, so those give nothing too.
  const QDate date(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
  if (!date.isValid())
    return std::nullopt;
  return date;
}

QString FormatDate(const QDate &date) {
  return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString FormatTime(const QTime &time) {
  return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : QString();
}

const QStringList &Mesi() {
  static const QStringList mesi = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                   "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
  return mesi;
}

QString NumeroMese(const QString &nome) {
  const QString wanted = LowerAscii(Trim(nome));
  for (int i = 0; i < Mesi().size(); ++i)
    if (LowerAscii(Mesi()[i]) == wanted) return QString::number(i + 1).rightJustified(2, '0');
  return QString();
}

QString NomeMese(const QString &numero) {
  bool ok = false;
  const int n = numero.toInt(&ok);
  // Exactly two characters are required, so "3" gives the empty text while "03" gives "marzo".
  return ok && numero.size() == 2 && n >= 1 && n <= 12 ? LowerAscii(Mesi()[n - 1]) : QString();
}
