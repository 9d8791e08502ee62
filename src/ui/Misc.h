#pragma once
// Opening web pages, e-mail links, attachments and produced files with whatever the
// desktop associates with them. Callers enclose paths and mail links in double quotes,
// as they are built.
#include <QString>
#include <QUrl>
#include <functional>

class TMisc {
public:
  // Hands the target to the desktop and returns at once. When the desktop cannot open
  // it, `failed` runs (perhaps later, when the desktop's opener has ended): a caller with
  // a message for that shows it there, the others leave the failure to the desktop.
  static void Open(const QString &sCommand, std::function<void()> failed = {});
  // Open, and when the desktop cannot open the target a short warning says so.
  static void OpenOrWarn(const QString &sCommand);
  static const QString kNonAperto;
  // The address that Open hands to the shell: quotes stripped, mail and web links
  // encoded, anything else taken as a local path.
  static QUrl UrlFor(const QString &sCommand);
};
