#include "common/Dates.h"

#include <QRegularExpression>

std::optional<QDate> ParseDate(const QString &text) {
  static const QRegularExpression pattern(
      QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})")));
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch())
    return std::nullopt;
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
