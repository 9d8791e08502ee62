/*
 * These tests check IniFile against sectioned key=value files written to a folder supplied by the
 * ProgramFolderTest fixture. Section and key names match without regard to case or surrounding
 * blanks, and the first matching entry wins. A value loses its quotes only when both ends carry
 * one. A missing or unreadable file reads as the given default. A write rewrites the whole file in
 * Windows-1252 with CR LF line ends: it replaces the first match in place, adds a new key after
 * the section's last entry, or adds a new section at the end. A failed write leaves the file's
 * bytes and the folder's contents as they were. One IniFile parses its file once and parses it
 * again after its own write.
 */
#include "common/IniFile.h"

#include "CommonFixtures.h"
#include "support/Harness.h"

namespace {

using Settings = ProgramFolderTest;

// An entry before any section is not found even under an empty section name. The duplicate
// "ALIQUOTA 1=99" is ignored, a value keeps everything after the first '=', and "[ Accesso ]"
// matches "Accesso".
TEST_F(Settings, ReadsLikeThePrivateProfileRoutines) {
  const QString file = path(QStringLiteral("Zazaredadari_Vudazaruduz_U2V.ini"));
  WriteBytes(file,
             "Orphan=before any section\r\n"
             "; comment\r\n"
             "[Aliquote IVA]\r\n"
             "Aliquota 1=22\r\n"
             "  aliquota 2 =  10  \r\n"
             "ALIQUOTA 1=99\r\n"
             "Quoted=\"  spaced  \"\r\n"
             "Half=\"open\r\n"
             "Empty=\r\n"
             "Formula=a=b\r\n"
             "\r\n"
             "[ Accesso ]\n"
             "Valore=ABC\n");
  const IniFile ini(file);
  struct Case {
    const char *section, *key, *value;
  };
  const Case cases[] = {
      {"Aliquote IVA", "Aliquota 1", "22"},  // the first of two
      {"ALIQUOTE iva", "ALIQUOTA 2", "10"},
      {"Aliquote IVA", "Quoted", "  spaced  "},
      {"Aliquote IVA", "Half", "\"open"},
      {"Aliquote IVA", "Empty", ""},
      {"Aliquote IVA", "Formula", "a=b"},
      {"Aliquote IVA", "Missing", "default"},
      {"Aliquote IVA", "Valore", "default"},  // belongs to another section
      {"Accesso", "Valore", "ABC"},
      {"accesso", "valore", "ABC"},
      {"Missing", "Aliquota 1", "default"},
      {"", "Orphan", "default"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ini.ReadString(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("default")),
              QString::fromUtf8(c.value))
        << c.section << " / " << c.key;
}

// One IniFile parses its file once however many keys it is asked for, so an action costs
// one parse of a huge file; a write through it is seen by its next read.
TEST_F(Settings, ReadingEveryKeyOfASectionParsesTheFileOnce) {
  const QString file = path(QStringLiteral("Zizezevo_Vivirerizid.ini"));
  QByteArray text = "[Altro]\r\nChiave 0=altro\r\n[Ditta Emittente]\r\n";
  // Three hundred keys are written, then the same section again with a different Chiave 0. Reading
  // "0" back shows that the first section's entry wins, and that [Altro]'s own Chiave 0 is not
  // taken.
  for (int i = 0; i < 300; ++i) text += "Chiave " + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
  WriteBytes(file, text + "[Ditta Emittente]\r\nChiave 0=second section\r\n");
  IniFile ini(file);
  // parseCount is a static counter, so only its growth since this point is checked.
  const long long before = IniFile::parseCount();
  for (int i = 0; i < 300; ++i)
    EXPECT_EQ(ini.ReadString("ditta emittente", QStringLiteral("CHIAVE %1").arg(i), "-"), QString::number(i));
  EXPECT_EQ(ini.ReadString("Ditta Emittente", "Missing", "-"), "-");
  EXPECT_EQ(IniFile::parseCount() - before, 1);

  ASSERT_TRUE(ini.WriteStrings("Ditta Emittente", {{"Chiave 7", "sette"}, {"Nuova", "n"}}));
  EXPECT_EQ(ini.ReadString("Ditta Emittente", "Chiave 7", "-"), "sette");
  EXPECT_EQ(ini.ReadString("Ditta Emittente", "Nuova", "-"), "n");
  EXPECT_EQ(ini.ReadString("Ditta Emittente", "Chiave 8", "-"), "8");
  // The write parses once for itself, and the first read after it parses once more. The reads
  // after that use that parse.
  EXPECT_EQ(IniFile::parseCount() - before, 3) << "the write's own read, then one read after it";
}

TEST_F(Settings, MissingOrUnreadableFileReadsAsTheDefault) {
  const IniFile missing(path(QStringLiteral("Numerazione.ini")));
  EXPECT_EQ(missing.ReadString("A", "B", "7"), QStringLiteral("7"));
  // A missing file gives the default through both calls.
  EXPECT_EQ(missing.TryReadString("A", "B", "7"), QStringLiteral("7"));

  // A directory at the file's path cannot be read as a file. Only TryReadString reports this, with
  // nullopt; ReadString still gives the default.
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("Folder.ini")));
  const IniFile unreadable(path(QStringLiteral("Folder.ini")));
  EXPECT_EQ(unreadable.ReadString("A", "B", "7"), QStringLiteral("7"));
  EXPECT_EQ(unreadable.TryReadString("A", "B", "7"), std::nullopt);
}

TEST_F(Settings, WritingChangesOnlyTheEntry) {
  struct Case {
    const char *name;
    QByteArray before;  // empty: no file
    const char *section, *key, *value;
    QByteArray after;
  };
  // In the "key with blanks" case, the key keeps its text including the blank before '=', and the
  // new value replaces everything after '='. A file without a final line end gets one, then a
  // blank line and the new section. A CR LF inside a value becomes two blanks, so the entry stays
  // on one line.
  const Case cases[] = {
      {"replaces the first match, keeping the key as written", "[A]\r\nk=1\r\nK=2\r\n", "a", "K", "9",
       "[A]\r\nk=9\r\nK=2\r\n"},
      {"key with blanks", "[Aliquote IVA]\r\nAliquota 1 = 22\r\n", "aliquote iva", "ALIQUOTA 1", "10",
       "[Aliquote IVA]\r\nAliquota 1 =10\r\n"},
      {"new key after the section's last entry", "; c\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A", "z", "3",
       "; c\r\n[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
      {"new section at the end", "; c\r\n[A]\r\nx=1", "B", "k", "v", "; c\r\n[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},
      {"line ends become CR LF", "[A]\nx=1\n[B]\ny=2\n", "B", "y", "3", "[A]\r\nx=1\r\n[B]\r\ny=3\r\n"},
      {"missing file", "", "Accesso", "Valore", "ABC", "[Accesso]\r\nValore=ABC\r\n"},
      {"a line break stays on the line", "", "S", "k", "a\r\nb", "[S]\r\nk=a  b\r\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = path(QStringLiteral("Settings.ini"));
    // The file is removed first so that each case starts from its own bytes, or with no file at
    // all.
    QFile::remove(file);
    if (!c.before.isEmpty())
      WriteBytes(file, c.before);
    IniFile ini(file);
    QString error;
    ASSERT_TRUE(ini.WriteString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                                QString::fromUtf8(c.value), &error))
        << error.toStdString();
    EXPECT_EQ(ReadBytes(file), c.after);
  }
}

// Several keys of one section in one rewrite: each replaced in place or added in order, the
// rest of the file kept; a file that cannot be written gets none of them.
TEST_F(Settings, SeveralKeysAreWrittenTogetherOrNotAtAll) {
  const QString file = path(QStringLiteral("Zazaredadari_Vudazaruduz_U2V.ini"));
  WriteBytes(file, "[Ditta]\r\nNome=Officina\r\n[Aliquote IVA]\r\nAliquota 2=10,00\r\n\r\n[Altro]\r\nx=1\r\n");
  IniFile ini(file);
  // Aliquota 2 is replaced where it stands. Aliquota 1 and 3 follow it in the order given, ahead
  // of the blank line that separates it from [Altro].
  ASSERT_TRUE(ini.WriteStrings("Aliquote IVA", {{"Aliquota 1", "4,00"}, {"Aliquota 2", "21,00"}, {"Aliquota 3", "5,00"}}));
  EXPECT_EQ(ReadBytes(file), QByteArray("[Ditta]\r\nNome=Officina\r\n[Aliquote IVA]\r\nAliquota 2=21,00\r\n"
                                        "Aliquota 1=4,00\r\nAliquota 3=5,00\r\n\r\n[Altro]\r\nx=1\r\n"));
  const QString missing = path(QStringLiteral("Nuovo.ini"));
  ASSERT_TRUE(IniFile(missing).WriteStrings("S", {{"a", "1"}, {"b", "2"}}));
  EXPECT_EQ(ReadBytes(missing), QByteArray("[S]\r\na=1\r\nb=2\r\n"));

  const QByteArray before = ReadBytes(file);
  {
    // While FileWritesFail is in scope, file writes fail. The unchanged bytes show that neither of
    // the two keys was written.
    FileWritesFail failing;
    EXPECT_FALSE(ini.WriteStrings("Aliquote IVA", {{"Aliquota 1", "9,00"}, {"Aliquota 3", "8,00"}}));
  }
  EXPECT_EQ(ReadBytes(file), before);
}

TEST_F(Settings, AccentedValuesAreWindows1252AndComeBack) {
  const QString file = path(QStringLiteral("Numerazione.ini"));
  IniFile ini(file);
  const QString value = QStringLiteral("Forlì – 10 € più");
  ASSERT_TRUE(ini.WriteString(QStringLiteral("Città"), QStringLiteral("Località"), value));
  // The section, key and value are all stored in Windows-1252, one byte per character including
  // the euro sign and the dash, and they read back as the same text.
  EXPECT_EQ(ReadBytes(file), QByteArray("[Citt\xE0]\r\nLocalit\xE0=Forl\xEC \x96 10 \x80 pi\xF9\r\n"));
  EXPECT_EQ(ini.ReadString(QStringLiteral("Città"), QStringLiteral("Località"), QString()), value);
}

TEST_F(Settings, FailedWriteLeavesTheFileAsItWas) {
  // The parent folder does not exist, so the write fails and fills in the error text.
  IniFile nowhere(path(QStringLiteral("missing/Numerazione.ini")));
  QString error;
  EXPECT_FALSE(nowhere.WriteString("A", "k", "v", &error));
  EXPECT_FALSE(error.isEmpty());

  const QString file = path(QStringLiteral("Numerazione.ini"));
  WriteBytes(file, "[A]\r\nk=old\r\n");
  // The folder loses its write permission, and the write runs as an ordinary user so that no
  // privilege can override it. The permissions are opened again before the checks.
  QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
  bool written = true;
  {
    AsOrdinaryUser user;
    if (!user.ok())
      GTEST_SKIP() << "cannot act as an ordinary user";
    written = IniFile(file).WriteString("A", "k", "new");
  }
  OpenToEveryone(folder_.path());
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes(file), QByteArray("[A]\r\nk=old\r\n"));
  // Only the original file remains, so the failed rewrite leaves no extra file behind in the
  // folder.
  EXPECT_EQ(entries(), QStringList{QStringLiteral("Numerazione.ini")});
}

}  // namespace
