/*
 * Checks the drive map, the [Laufwerke] section of Installation.ini that gives drive letters a
 * type and a folder. Each test writes the file first and then asks for types, folders, the drive
 * list or the free space. A drive counts as present even when its folder is missing, but its free
 * space needs the folder.
 */
#include <QDir>

#include "SysTestSupport.h"
#include "platform/sys/Drives.h"
#include "platform/sys/Paths.h"

using namespace plat;

namespace {

using Drives = InstallationFixture;

TEST_F(Drives, TypesAndFoldersFromTheDriveMap) {
  write("Installation.ini",
        "[Laufwerke]\r\n; Buchstabe=Typ;Ordner\r\nC=Festplatte;Laufwerk_C\r\nd=cdrom;CD1\r\nE=CDROM\r\n"
        "G=Diskette;X\r\nH=Festplatte;/nicht/da\r\nI=Wechsellaufwerk;USB\r\n");
  mkdir("Laufwerk_C");
  mkdir("CD1");
  struct Row {
    const char* root;
    DriveType type;
  };
  // A root is a letter in either case with a colon and at most one slash of either kind; C:\x is
  // already a path and no root. G has a type the map does not know and counts as absent, while H
  // keeps its type without its folder.
  const Row rows[] = {
      {"C:\\", DriveType::Fixed},     {"c:", DriveType::Fixed},       {"D:\\", DriveType::CdRom},
      {"D:/", DriveType::CdRom},      {"E:\\", DriveType::CdRom},     {"F:\\", DriveType::NoRootDir},
      {"G:\\", DriveType::NoRootDir}, {"H:\\", DriveType::Fixed},     {"C:\\x", DriveType::NoRootDir},
      {"", DriveType::NoRootDir},     {"1:\\", DriveType::NoRootDir}, {"i:", DriveType::Removable}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.root);
    EXPECT_EQ(driveType(r.root), r.type);
  }
  EXPECT_EQ(driveFolder(u'd'), path("CD1"));
  EXPECT_EQ(driveFolder(u'E'), QString());
  const QList<Drive> all = drives();
  // C, D, E, H and I; G is left out, so H stands at index 3.
  ASSERT_EQ(all.size(), 5);
  EXPECT_EQ(all[0].letter, u'C');
  EXPECT_EQ(all[3].letter, u'H');
  EXPECT_EQ(all[4].folder, path("USB"));
}

TEST_F(Drives, CIsTheHomeFolderWithoutAnEntry) {
  write("Installation.ini", "[Laufwerke]\nD=CDROM;CD1\n");
  EXPECT_EQ(driveType("C:\\"), DriveType::Fixed);
  EXPECT_EQ(driveFolder(u'C'), QDir::homePath());
  EXPECT_EQ(mapPath("C:\\"), QDir::homePath() + u'/');
  // The file names a CD-ROM drive, so no mounted medium becomes E:.
  EXPECT_EQ(driveType("E:\\"), DriveType::NoRootDir);
}

TEST_F(Drives, FreeSpaceOfADriveWithAFolder) {
  write("Installation.ini", "[Laufwerke]\nC=Festplatte;Laufwerk_C\nD=CDROM\nH=Festplatte;fehlt\n");
  mkdir("Laufwerk_C");
  const auto c = diskSpace("C:\\");
  ASSERT_TRUE(c.has_value());
  EXPECT_GT(c->total, 0u);
  EXPECT_GT(c->freeToCaller, 0u);
  // File systems can hold back free blocks from ordinary users, so the caller's share may be
  // smaller than the free space.
  EXPECT_LE(c->freeToCaller, c->free);
  EXPECT_LE(c->free, c->total);
  EXPECT_FALSE(diskSpace("D:\\").has_value());  // no disc
  EXPECT_FALSE(diskSpace("H:\\").has_value());  // folder missing
  EXPECT_FALSE(diskSpace("Q:\\").has_value());
}

}  // namespace
