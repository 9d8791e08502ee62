#pragma once
// Opening web pages, e-mail links, attachments and produced files with whatever the
// desktop associates with them. Callers enclose paths and mail links in double quotes,
// as they are built; the result of the opening is never looked at.
#include <QString>
#include <QUrl>

class TMisc {
public:
  static void Open(const QString &sCommand);
  // The address that Open hands to the shell: quotes stripped, mail and web links
  // encoded, anything else taken as a local path.
  static QUrl UrlFor(const QString &sCommand);
};
