/*
 * Turns a command string into a URL and hands it to the shell service, passing along the callback
 * to run on failure.
 */
#include "ui/Misc.h"

#include "ui/Services.h"

QUrl TMisc::UrlFor(const QString &sCommand) {
  QString target = sCommand.trimmed();
  // Outer quotes are removed only when both ends have one, so a lone quote character is kept.
  if (target.size() >= 2 && target.startsWith('"') && target.endsWith('"'))
    target = target.mid(1, target.size() - 2);
  const QString lower = target.toLower();
  if (lower.startsWith("mailto:")) {
    // Subject and body come unencoded: all after the first "?" is the query, a "#" included.
    const qsizetype query = target.indexOf('?');
    QUrl url(query < 0 ? target : target.left(query), QUrl::TolerantMode);
    if (query >= 0) url.setQuery(target.mid(query + 1), QUrl::TolerantMode);
    return url;
  }
  if (lower.startsWith("http://") || lower.startsWith("https://")) return QUrl(target, QUrl::TolerantMode);
  // Any other text, including a web address without its scheme, is taken as a file path.
  return QUrl::fromLocalFile(target);
}

void TMisc::Open(const QString &sCommand, std::function<void()> failed) {
  services().shell->open(UrlFor(sCommand), std::move(failed));
}

const QString TMisc::kNonAperto = QString::fromUtf8(
    "Attenzione: il sistema non è riuscito ad aprire il file o il collegamento.\n\r\n\r"
    "Accertarsi che sul computer sia presente un programma in grado di aprirlo.");

void TMisc::OpenOrWarn(const QString &sCommand) {
  Open(sCommand, [] { msg::warning(kNonAperto); });
}
