/*
 * Tests the mapping of Windows paths to files on a file system that tells upper from lower case.
 * The fixture sets up drives and a few files in mixed spelling; each test maps a path and compares
 * the result as text. Names that exist take the spelling on disk, others keep the one given, and
 * ".." is resolved by name.
 */
#include <QFileInfo>

#include "SysTestSupport.h"
#include "platform/sys/Paths.h"

using namespace plat;

namespace {

class Paths : public InstallationFixture {
 protected:
  void SetUp() override {
    InstallationFixture::SetUp();
    // Each drive has a kind and, after the semicolon, a folder relative to the installation. E has
    // no folder, which stands for a drive without a disc.
    write("Installation.ini", "[Laufwerke]\r\nC=Festplatte;Laufwerk_C\r\nD=CDROM;Medien\\CD1\r\nE=CDROM\r\n");
    write("Support/Start.bmp", "b");
    write("Support_1024x768/Menubalken.BMP", "m");
    write("MM_Medien/Bilder/Bild 1.JPG", "j");
    write("Medien/CD1/MM_Medien/CD_1.ID", "");
    mkdir("Laufwerk_C");
  }
};

TEST_F(Paths, MapsWindowsPathsToTheFilesOnDisk) {
  const QString app = path();
  struct Row {
    QString in;
    QString out;
  };
  // A separator at the end is kept: "C:\\" gives Laufwerk_C/ but "C:" gives Laufwerk_C. Paths that
  // lead nowhere go below /dev/null, which is no folder, so nothing can be opened or created
  // there.
  const Row rows[] = {
      {app + "\\support\\start.bmp", path("Support/Start.bmp")},
      {app + "\\\\Support\\\\\\START.BMP", path("Support/Start.bmp")},
      {app + "/SUPPORT/start.bmp", path("Support/Start.bmp")},
      {app + "\\Support_1024x768\\menubalken.bmp", path("Support_1024x768/Menubalken.BMP")},
      {app + "\\MM_Medien\\BILDER\\BILD 1.JPG", path("MM_Medien/Bilder/Bild 1.JPG")},
      {"D:\\MM_Medien\\CD_1.ID", path("Medien/CD1/MM_Medien/CD_1.ID")},
      {"d:\\mm_medien\\cd_1.id", path("Medien/CD1/MM_Medien/CD_1.ID")},
      {"D:/MM_Medien/CD_1.ID", path("Medien/CD1/MM_Medien/CD_1.ID")},
      {"C:\\", path("Laufwerk_C/")},
      {"C:", path("Laufwerk_C")},
      {"C:\\\\MM_Medien\\", path("Laufwerk_C/MM_Medien/")},
      // Not there yet: the given spelling, so that writing creates it.
      {app + "\\support\\Ausdruck.rtf", path("Support/Ausdruck.rtf")},
      {app + "\\Neu\\Unter\\Datei.txt", path("Neu/Unter/Datei.txt")},
      // A CD-ROM drive without a disc and a letter without a drive lead nowhere.
      {"E:\\MM_Medien\\CD_1.ID", "/dev/null/E:/MM_Medien/CD_1.ID"},
      {"Q:\\x", "/dev/null/Q:/x"},
      {"", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in.toStdString());
    EXPECT_EQ(mapPath(r.in), r.out);
  }
}

TEST_F(Paths, SeesFilesCreatedAfterAnEarlierLookUp) {
  // The same path is mapped before, during and after the file's life. A remembered answer from an
  // earlier call would fail one of the later checks.
  EXPECT_EQ(mapPath(path() + "\\support\\AUSDRUCK.RTF"), path("Support/AUSDRUCK.RTF"));
  write("Support/Ausdruck.rtf", "{\\rtf1}");
  EXPECT_EQ(mapPath(path() + "\\support\\AUSDRUCK.RTF"), path("Support/Ausdruck.rtf"));
  QFile::remove(path("Support/Ausdruck.rtf"));
  EXPECT_EQ(mapPath(path() + "\\support\\AUSDRUCK.RTF"), path("Support/AUSDRUCK.RTF"));
}

TEST_F(Paths, PrefersTheExactSpellingThenNameOrder) {
  write("Texte/liesmich.txt", "1");
  write("Texte/LiesMich.txt", "2");
  write("Texte/LIESMICH.TXT", "3");
  EXPECT_EQ(mapPath(path() + "\\Texte\\LiesMich.txt"), path("Texte/LiesMich.txt"));
  // No file has this spelling, so the first in name order wins. Capitals sort before small
  // letters, which puts LIESMICH.TXT ahead of LiesMich.txt and liesmich.txt.
  EXPECT_EQ(mapPath(path() + "\\Texte\\Liesmich.TXT"), path("Texte/LIESMICH.TXT"));
}

TEST_F(Paths, RelativePathsStayRelative) {
  EXPECT_EQ(mapPath("MM_Medien\\Bilder"), QStringLiteral("MM_Medien/Bilder"));
  // Without a root there is nothing to resolve against, so "." and ".." stay in the path.
  EXPECT_EQ(mapPath(".\\a\\..\\b"), QStringLiteral("./a/../b"));
}

TEST_F(Paths, ResolvesDotDotByNameAndNeverAboveTheRoot) {
  const QString app = path();
  write("Laufwerk_C/Texte/a.txt", "a");
  struct Row {
    QString in;
    QString out;
  };
  const Row rows[] = {
      // Above a drive's root ".." stays at the root.
      {"C:\\..\\..\\etc\\passwd", path("Laufwerk_C/etc/passwd")},
      {"C:\\..", path("Laufwerk_C")},
      {"c:/../Texte/A.TXT", path("Laufwerk_C/Texte/a.txt")},
      {"D:\\..\\..\\..\\MM_Medien\\cd_1.id", path("Medien/CD1/MM_Medien/CD_1.ID")},
      // Inside the drive it takes one name back, "." stays where it is.
      {"C:\\Texte\\..\\Texte\\.\\a.txt", path("Laufwerk_C/Texte/a.txt")},
      {"C:\\Texte\\Neu\\..\\..\\Texte\\", path("Laufwerk_C/Texte/")},
      // Mixed separators and letter case.
      {"C:/TEXTE\\neu/..\\A.txt", path("Laufwerk_C/Texte/a.txt")},
      {app + "\\SUPPORT\\..\\support\\start.BMP", path("Support/Start.bmp")},
      // A name that does not exist may still be left again.
      {app + "\\Fehlt\\..\\Support\\Start.bmp", path("Support/Start.bmp")},
      // An absolute local path stops at "/".
      {"/../../etc/../tmp", "/tmp"},
      {"\\..\\tmp\\", "/tmp/"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in.toStdString());
    EXPECT_EQ(mapPath(r.in), r.out);
  }
}

TEST_F(Paths, AMappedPathMapsToItself) {
  write("Laufwerk_C/Texte/a.txt", "a");
  // The inputs cover a file in the installation, one on a drive, one not there yet and a folder
  // with a separator at its end.
  for (const QString& in : {path() + "\\support\\START.BMP", QStringLiteral("C:\\texte\\A.TXT"),
                            path() + "\\Neu\\datei.txt", QStringLiteral("D:\\mm_medien\\")}) {
    SCOPED_TRACE(in.toStdString());
    const QString once = mapPath(in);
    EXPECT_EQ(mapPath(once), once);
  }
}

}  // namespace
