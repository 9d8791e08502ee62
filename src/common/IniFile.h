#pragma once
// Settings files with the semantics of the Windows private-profile routines:
// section and key names case-insensitive, the first match wins, values trimmed
// and stripped of surrounding double quotes on read; writing creates the file,
// section or key when missing. The file is Windows-1252 text and is rewritten
// whole through a temporary file and a rename.
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// An IniFile reads its file once, at the first read, and answers every later read from
// what it found (a huge file costs one parse per action, not one per key); a write through
// it is seen by its next read. Make one per action and pass it to the readers of the same
// file (LeggiAliquote(ini)): a file changed meanwhile by another program is read again only
// by a new IniFile. Every settings file goes through here, never through QSettings.
class IniFile {
public:
  explicit IniFile(QString filePath);
  ~IniFile();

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

  // How many times any settings file has been read from disk (for the tests' counts).
  static long long parseCount();

private:
  struct Contents;
  const Contents &contents() const;

  QString path_;
  mutable std::shared_ptr<const Contents> contents_;
};
