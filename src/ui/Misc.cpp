#include "ui/Misc.h"

#include "ui/Services.h"

QUrl TMisc::UrlFor(const QString &sCommand) {
  QString target = sCommand.trimmed();
  if (target.size() >= 2 && target.startsWith('"') && target.endsWith('"'))
    target = target.mid(1, target.size() - 2);
  const QString lower = target.toLower();
  if (lower.startsWith("mailto:") || lower.startsWith("http://") || lower.startsWith("https://"))
    return QUrl(target, QUrl::TolerantMode);
  return QUrl::fromLocalFile(target);
}

void TMisc::Open(const QString &sCommand) { services().shell->open(UrlFor(sCommand)); }
