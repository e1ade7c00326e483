// Copying folder trees: the room a copy needs as the file system allocates
// it, and the order of the files.
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <QFile>

#include "SysTestSupport.h"
#include "platform/sys/FolderCopy.h"
#include "platform/sys/WriteHooks.h"

namespace {

class FolderCopy : public InstallationFixture {
 protected:
  void TearDown() override {
    plat::testing::setBeforeReplace({});
    InstallationFixture::TearDown();
  }
  qint64 block() const {
    struct statvfs fs {};
    EXPECT_EQ(::statvfs(QFile::encodeName(path()).constData(), &fs), 0);
    return qint64(fs.f_frsize);
  }
  qint64 allocatedNow(const QString& relative) const {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path(relative)).constData(), &st), 0);
    return qint64(st.st_blocks) * 512;
  }
};

// Each file takes whole blocks, each folder still to be made one block, and a
// file it replaces gives back what it takes now.
TEST_F(FolderCopy, CountsTheRoomInWholeBlocks) {
  const qint64 b = block();
  ASSERT_GE(b, 512);
  write("Quelle/eins.txt", "1");
  write("Quelle/Unter/mehr.bin", QByteArray(b + 1, 'x'));
  write("Quelle/Unter/leer.txt", "");
  EXPECT_EQ(plat::treeCopyBytes(path("Quelle"), path("Ziel")), b + 2 * b + 0 + 2 * b);

  write("Ziel/Unter/mehr.bin", QByteArray(3 * b, 'y'));
  EXPECT_EQ(plat::treeCopyBytes(path("Quelle"), path("Ziel")),
            b + 2 * b - allocatedNow("Ziel/Unter/mehr.bin"));
}

TEST_F(FolderCopy, CopiesTheFilesOfTheLastPatternsLast) {
  for (const char* f : {"CD_1.ID", "a.txt", "Sub/cd_0.id", "Sub/z.txt", "CD_X.IDX"})
    write(QStringLiteral("Quelle/") + QLatin1String(f), f);
  QStringList order;
  plat::testing::setBeforeReplace([&](const QString& p) { order << QDir(path("Ziel")).relativeFilePath(p); });
  const plat::TreeCopyResult r = plat::copyTree(path("Quelle"), path("Ziel"), {QStringLiteral("CD_*.ID")});
  EXPECT_EQ(r.status, plat::TreeCopyResult::Status::Done);
  EXPECT_EQ(r.files, 5);
  EXPECT_EQ(order, (QStringList{"CD_X.IDX", "Sub/z.txt", "a.txt", "CD_1.ID", "Sub/cd_0.id"}));
  EXPECT_EQ(read("Ziel/Sub/cd_0.id"), QByteArray("Sub/cd_0.id"));
}

}  // namespace
