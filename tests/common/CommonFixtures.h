#pragma once
// Helpers shared by the tests of the common layer.
#include "common/ProgramFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdlib>
#include <unistd.h>

// A fresh temporary folder that is the program folder for one test.
class ProgramFolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ProgramFolder::setForTests(folder_.path());
  }
  void TearDown() override { ProgramFolder::setForTests(QString()); }

  QString path(const QString &name) const { return folder_.filePath(name); }
  // The names in the folder, so a test can see that no temporary file stayed behind.
  QStringList entries() const {
    return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }

  QTemporaryDir folder_;
};

inline QByteArray ReadBytes(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteBytes(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// While alive, the process acts as an ordinary user (nobody), so that file permissions
// apply even when the tests run as root. ok() is false when that is not possible.
class AsOrdinaryUser {
public:
  AsOrdinaryUser() {
    if (geteuid() != 0)
      return;  // already an ordinary user
    constexpr unsigned kNobody = 65534;
    if (setegid(kNobody) != 0) {
      failed_ = true;
    } else if (seteuid(kNobody) != 0) {
      Restore(false);
      failed_ = true;
    } else {
      switched_ = true;
    }
  }
  ~AsOrdinaryUser() {
    if (switched_)
      Restore(true);
  }
  AsOrdinaryUser(const AsOrdinaryUser &) = delete;
  AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;
  bool ok() const { return !failed_; }

private:
  static void Restore(bool user) {
    if (user && seteuid(0) != 0)
      std::abort();  // the remaining tests would run with the wrong rights
    if (setegid(0) != 0)
      std::abort();
  }
  bool switched_ = false;
  bool failed_ = false;
};

// Lets every user into the folder (the temporary folders are the creator's only).
inline void OpenToEveryone(const QString &folder) {
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}
