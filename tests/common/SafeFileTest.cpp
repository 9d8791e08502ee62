#include "common/SafeFile.h"

#include "CommonFixtures.h"
#include "support/Harness.h"

namespace {

using SafeFile = ProgramFolderTest;

TEST_F(SafeFile, CreatesAndReplacesWholeWithNothingLeftBeside) {
  const QString target = path(QStringLiteral("Clienti.xls"));
  QString error;
  ASSERT_TRUE(WriteFileAtomically(target, "first version, longer", &error)) << error.toStdString();
  ASSERT_TRUE(WriteFileAtomically(target, "second", &error)) << error.toStdString();
  EXPECT_EQ(ReadBytes(target), QByteArray("second"));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("Clienti.xls")});
}

TEST_F(SafeFile, MissingFolderFailsWithAReason) {
  QString error;
  EXPECT_FALSE(WriteFileAtomically(path(QStringLiteral("missing/x.pdf")), "data", &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(entries().isEmpty());
}

TEST_F(SafeFile, FolderInTheWayIsLeftAlone) {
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
  QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
  bool written = true;
  QString error;
  {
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

// A refused write may only show at the flush (a full disk, a size limit): the target
// must then stay as it was, not be replaced by a short or empty file.
TEST_F(SafeFile, WriteRefusedByTheDiskKeepsTheOldFile) {
  const QString target = path(QStringLiteral("unins000.dll"));
  WriteBytes(target, "[Accesso]\r\nValore=00\r\n");
  bool written = true;
  QString error;
  {
    FileWritesFail diskFull;
    written = WriteFileAtomically(target, "[Accesso]\r\nValore=1234\r\n", &error);
  }
  EXPECT_FALSE(written);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(ReadBytes(target), QByteArray("[Accesso]\r\nValore=00\r\n"));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("unins000.dll")});
}

}  // namespace
