/*
 * Exercises WriteFileAtomically in the scratch folder of the ProgramFolderTest fixture, where
 * path() names a file inside it and entries() lists what the folder holds. After each write a test
 * checks three things: success with an empty error or failure with a reason, what the target then
 * contains, and that nothing else was left in the folder. Some permission cases switch to an
 * ordinary user through the scoped AsOrdinaryUser, because the user running the tests may be root.
 * FileWritesFail makes writes fail for as long as it lives.
 */
#include "common/SafeFile.h"

#include "CommonFixtures.h"
#include "support/Harness.h"

#include <optional>

namespace {

using SafeFile = ProgramFolderTest;

TEST_F(SafeFile, CreatesAndReplacesWholeWithNothingLeftBeside) {
  const QString target = path(QStringLiteral("Clienti.xls"));
  QString error;
  // The first content is longer than the second, so a write that only overwrote in place would
  // leave its tail behind. The read below must see exactly the second.
  ASSERT_TRUE(WriteFileAtomically(target, "first version, longer", &error)) << error.toStdString();
  ASSERT_TRUE(WriteFileAtomically(target, "second", &error)) << error.toStdString();
  EXPECT_EQ(ReadBytes(target), QByteArray("second"));
  // Only the target is listed, so no temporary file stayed beside it.
  EXPECT_EQ(entries(), QStringList{QStringLiteral("Clienti.xls")});
}

TEST_F(SafeFile, MissingFolderFailsWithAReason) {
  QString error;
  EXPECT_FALSE(WriteFileAtomically(path(QStringLiteral("missing/x.pdf")), "data", &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(entries().isEmpty());
}

TEST_F(SafeFile, FolderInTheWayIsLeftAlone) {
  // A directory takes the target's name. The write must fail and leave that directory in place.
  ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("Logo.bmp")));
  QString error;
  EXPECT_FALSE(WriteFileAtomically(path(QStringLiteral("Logo.bmp")), "data", &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(QFileInfo(path(QStringLiteral("Logo.bmp"))).isDir());
  EXPECT_EQ(entries(), QStringList{QStringLiteral("Logo.bmp")});
}

TEST_F(SafeFile, ReadOnlyFolderKeepsTheOldFile) {
  const QString target = path(QStringLiteral("Numerazione.ini"));
  WriteBytes(target, "old");
  // Read and execute stay for everyone but write is removed. The folder can still be listed and
  // read, but no entry can be created, renamed or removed in it.
  QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
  bool written = true;
  QString error;
  {
    // Root passes every permission check, so the refusal only shows for an ordinary user. The
    // block ends the switch before the folder is reopened.
    AsOrdinaryUser user;
    if (!user.ok())
      GTEST_SKIP() << "cannot act as an ordinary user";
    written = WriteFileAtomically(target, "new", &error);
  }
  OpenToEveryone(folder_.path());
  EXPECT_FALSE(written);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(ReadBytes(target), QByteArray("old"));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("Numerazione.ini")});
}

constexpr QFileDevice::Permissions kReadOnly =
    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions kEveryoneWrites = kReadOnly | QFileDevice::WriteOwner |
                                                     QFileDevice::WriteGroup | QFileDevice::WriteOther;
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The file's own mode bits, without what the running user may do with it.
QFileDevice::Permissions ModeOf(const QString &file) {
  return QFileInfo(file).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

// A file holding "old" with these permissions, written by the user running the tests
// (root passes every permission check) or by an ordinary user.
struct PermissionCase {
  const char *name;
  QFileDevice::Permissions before;
  bool ordinaryUser;
  // Whether the write must succeed; when it must fail, "old" has to stay and an error must be
  // given.
  bool replaced;
};

TEST_F(SafeFile, ReadOnlyTargetIsAFailureForEveryUserAndAReplacedFileKeepsItsMode) {
  // Clienti.xls and Logo.bmp are refused even for the test user, who may be root. The refusal
  // therefore comes from the target's own mode and not only from the system. Numerazione.ini,
  // writable by its owner, is replaced by that owner, and Fornitori.xls, writable by all, is
  // replaced by an ordinary user.
  const PermissionCase table[] = {
      {"Clienti.xls", kReadOnly, false, false},
      {"unins000.dll", kReadOnly, true, false},
      {"Logo.bmp", QFileDevice::ReadOwner, false, false},
      {"Numerazione.ini", kOwnerOnly, false, true},
      {"Fornitori.xls", kEveryoneWrites, true, true},
  };
  // The ordinary user must be able to create entries in the folder for the cases that expect a
  // replacement.
  OpenToEveryone(folder_.path());
  for (const PermissionCase &c : table) {
    SCOPED_TRACE(c.name);
    const QString target = path(QString::fromLatin1(c.name));
    WriteBytes(target, "old");
    ASSERT_TRUE(QFile::setPermissions(target, c.before));
    bool written = false;
    QString error;
    {
      // The user is switched only for the cases that ask for it: emplace starts the switch and the
      // end of the block undoes it.
      std::optional<AsOrdinaryUser> user;
      if (c.ordinaryUser && !user.emplace().ok())
        GTEST_SKIP() << "cannot act as an ordinary user";
      written = WriteFileAtomically(target, "new", &error);
    }
    EXPECT_EQ(written, c.replaced) << error.toStdString();
    EXPECT_EQ(error.isEmpty(), c.replaced);
    EXPECT_EQ(ReadBytes(target), QByteArray(c.replaced ? "new" : "old"));
    // The mode after the write matches the one set before, whether the file was replaced or left
    // alone.
    EXPECT_EQ(ModeOf(target), c.before);
  }
  // One entry per case, so none of the writes left a temporary file.
  EXPECT_EQ(entries().size(), int(std::size(table))) << "no temporary file left";
}

TEST_F(SafeFile, NewFileIsReadableByEveryoneAndWritableByItsOwner) {
  const QString target = path(QStringLiteral("Fattura.pdf"));
  ASSERT_TRUE(WriteFileAtomically(target, "%PDF"));
  // A new file can be read by everyone and written only by its owner.
  EXPECT_EQ(ModeOf(target), kReadOnly | QFileDevice::WriteOwner);
}

// A refused write may only show at the flush (a full disk, a size limit): the target
// must then stay as it was, not be replaced by a short or empty file.
TEST_F(SafeFile, WriteRefusedByTheDiskKeepsTheOldFile) {
  const QString target = path(QStringLiteral("unins000.dll"));
  WriteBytes(target, "[Accesso]\r\nValore=00\r\n");
  bool written = true;
  QString error;
  {
    // Writes fail while this object lives, and the old content must survive that.
    FileWritesFail diskFull;
    written = WriteFileAtomically(target, "[Accesso]\r\nValore=1234\r\n", &error);
  }
  EXPECT_FALSE(written);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(ReadBytes(target), QByteArray("[Accesso]\r\nValore=00\r\n"));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("unins000.dll")});
}

}  // namespace
