#pragma once
// Opening web pages, e-mail links, attachments and produced files with whatever the
// desktop associates with them. Callers enclose paths and mail links in double quotes,
// as they are built.
#include <QString>
#include <QUrl>

class TMisc {
public:
  // False when the desktop could not open the target; a caller with a message for
  // that shows it, the others leave the failure to the desktop.
  static bool Open(const QString &sCommand);
  // Open, and when the desktop could not open the target a short warning says so.
  static void OpenOrWarn(const QString &sCommand);
  static const QString kNonAperto;
  // The address that Open hands to the shell: quotes stripped, mail and web links
  // encoded, anything else taken as a local path.
  static QUrl UrlFor(const QString &sCommand);
};
