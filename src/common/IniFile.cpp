#include "common/IniFile.h"

#include "common/CodePage.h"
#include "common/SafeFile.h"
#include "common/Text.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <atomic>
#include <optional>

namespace {

// Where a section and key stand in the file's lines.
struct Place {
  qsizetype section = -1;  // header line of the first section of that name
  qsizetype key = -1;      // first line of that key inside that section
  qsizetype end = -1;      // just after the section's last non-blank line
};

bool SameName(const QString &a, const QString &b) {
  return UpperAscii(Trim(a)) == UpperAscii(Trim(b));
}

std::optional<QString> SectionName(const QString &line) {
  const QString t = Trim(line);
  const qsizetype close = t.indexOf(u']');
  if (!t.startsWith(u'[') || close < 0)
    return std::nullopt;
  return t.mid(1, close - 1);
}

Place Find(const QStringList &lines, const QString &section, const QString &key) {
  Place place;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (const auto name = SectionName(lines[i])) {
      if (place.section >= 0)
        break;  // only the first section of that name counts
      if (SameName(*name, section)) {
        place.section = i;
        place.end = i + 1;
      }
      continue;
    }
    if (place.section < 0 || Trim(lines[i]).isEmpty())
      continue;
    place.end = i + 1;
    const qsizetype equals = lines[i].indexOf(u'=');
    if (equals >= 0 && SameName(lines[i].left(equals), key)) {
      place.key = i;
      break;
    }
  }
  return place;
}

std::atomic<long long> parses{0};

// The file's lines, or nothing when it exists but cannot be read; a missing file has none.
std::optional<QStringList> ReadLines(const QString &path) {
  ++parses;
  QFile file(path);
  if (!file.exists())
    return QStringList();
  if (!file.open(QIODevice::ReadOnly))
    return std::nullopt;
  QString text = FromCp1252(file.readAll());
  if (file.error() != QFileDevice::NoError)
    return std::nullopt;
  if (text.endsWith(u'\n'))
    text.chop(1);
  if (text.isEmpty())
    return QStringList();
  QStringList lines = text.split(u'\n');
  for (QString &line : lines)
    if (line.endsWith(u'\r'))
      line.chop(1);
  return lines;
}

}  // namespace

// The file as one read found it, with the line of every key that a read would find: the
// first key of its name in the first section of its name (names trimmed and upper-cased).
struct IniFile::Contents {
  std::optional<QStringList> lines;  // nothing: the file exists and cannot be read
  QHash<QString, QHash<QString, qsizetype>> keys;

  explicit Contents(std::optional<QStringList> read) : lines(std::move(read)) {
    if (!lines)
      return;
    QHash<QString, qsizetype> *section = nullptr;  // null outside a section or in a repeated one
    for (qsizetype i = 0; i < lines->size(); ++i) {
      const QString &line = (*lines)[i];
      if (const auto name = SectionName(line)) {
        const QString upper = UpperAscii(Trim(*name));
        section = keys.contains(upper) ? nullptr : &keys[upper];
        continue;
      }
      const qsizetype equals = line.indexOf(u'=');
      if (!section || equals < 0)
        continue;
      const QString key = UpperAscii(Trim(line.left(equals)));
      if (!section->contains(key))  // the first of two keys of one name counts
        section->insert(key, i);
    }
  }
};

IniFile::IniFile(QString filePath) : path_(std::move(filePath)) {}
IniFile::~IniFile() = default;

long long IniFile::parseCount() { return parses; }

const IniFile::Contents &IniFile::contents() const {
  if (!contents_)
    contents_ = std::make_shared<const Contents>(ReadLines(path_));
  return *contents_;
}

QString IniFile::ReadString(const QString &section, const QString &key,
                            const QString &defaultValue) const {
  return TryReadString(section, key, defaultValue).value_or(defaultValue);
}

std::optional<QString> IniFile::TryReadString(const QString &section, const QString &key,
                                              const QString &defaultValue) const {
  const Contents &file = contents();
  if (!file.lines)
    return std::nullopt;
  const auto keys = file.keys.constFind(UpperAscii(Trim(section)));
  if (keys == file.keys.constEnd())
    return defaultValue;
  const auto found = keys->constFind(UpperAscii(Trim(key)));
  if (found == keys->constEnd())
    return defaultValue;
  const QString &line = (*file.lines)[*found];
  QString value = Trim(line.mid(line.indexOf(u'=') + 1));
  if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
    value = value.mid(1, value.size() - 2);
  return value;
}

bool IniFile::WriteString(const QString &section, const QString &key, const QString &value,
                          QString *error) {
  return WriteStrings(section, {{key, value}}, error);
}

bool IniFile::WriteStrings(const QString &section, const std::vector<std::pair<QString, QString>> &values,
                           QString *error) {
  contents_.reset();  // the next read sees what this write leaves
  Contents file(ReadLines(path_));
  if (!file.lines) {
    if (error)
      *error = QStringLiteral("Impossibile leggere il file \"%1\".").arg(QFileInfo(path_).fileName());
    return false;
  }
  QStringList *lines = &*file.lines;
  // Keys the file holds are replaced in place through the index (no line moves, so it stays
  // true); the others are then added in order.
  const auto keys = file.keys.constFind(UpperAscii(Trim(section)));
  std::vector<std::pair<QString, QString>> added;
  for (const auto &[key, value] : values) {
    // A line break in the value would start a new line of the file.
    QString oneLine = value;
    oneLine.replace(u'\r', u' ').replace(u'\n', u' ');
    const qsizetype at = keys == file.keys.constEnd() ? -1 : keys->value(UpperAscii(Trim(key)), -1);
    if (at >= 0) {
      QString &line = (*lines)[at];
      line = line.left(line.indexOf(u'=')) + u'=' + oneLine;
    } else {
      added.emplace_back(key, oneLine);
    }
  }
  for (const auto &[key, oneLine] : added) {
    const Place place = Find(*lines, section, key);
    if (place.key >= 0) {
      QString &line = (*lines)[place.key];
      line = line.left(line.indexOf(u'=')) + u'=' + oneLine;
    } else if (place.section >= 0) {
      lines->insert(place.end, Trim(key) + u'=' + oneLine);
    } else {
      if (!lines->isEmpty() && !Trim(lines->last()).isEmpty())
        lines->append(QString());
      lines->append(u'[' + Trim(section) + u']');
      lines->append(Trim(key) + u'=' + oneLine);
    }
  }
  const QString text = lines->join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  return WriteFileAtomically(path_, ToCp1252(text), error);
}
