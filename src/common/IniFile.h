#pragma once
// Settings files with the semantics of the Windows private-profile routines:
// section and key names case-insensitive, the first match wins, values trimmed
// and stripped of surrounding double quotes on read; writing creates the file,
// section or key when missing. The file is Windows-1252 text and is rewritten
// whole through a temporary file and a rename.
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class IniFile {
public:
  explicit IniFile(QString filePath);

  // The value, or defaultValue when the file, section or key is missing or unreadable.
  QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
  // As ReadString, but nothing when the file exists and cannot be read, for the callers
  // that must tell an unreadable file from a missing value.
  std::optional<QString> TryReadString(const QString &section, const QString &key,
                                       const QString &defaultValue) const;
  // Writes the value; false (with *error set when given) when the file cannot be written,
  // in which case the file on disk is unchanged.
  bool WriteString(const QString &section, const QString &key, const QString &value,
                   QString *error = nullptr);
  // Writes several keys of one section, in order, in one rewrite of the file: all of them,
  // or none when the file cannot be written.
  bool WriteStrings(const QString &section, const std::vector<std::pair<QString, QString>> &values,
                    QString *error = nullptr);

  const QString &filePath() const { return path_; }

private:
  QString path_;
};
