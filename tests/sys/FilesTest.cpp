/*
 * Checks reading, stamping, writing and removing files by Windows paths, which are mapped to the
 * drive's folder without regard to letter case. Failures arrive as an Error whose number and text
 * are both compared. A write goes to a hidden temporary first, which then takes the target's
 * place, so a failed or killed write leaves the old content whole. The write tests steer this
 * through process-wide hooks for the disk space and for the moment before the replacement.
 */
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>

#include "SysTestSupport.h"
#include "platform/core/Error.h"
#include "platform/sys/Files.h"
#include "platform/sys/WriteHooks.h"

using namespace plat;

namespace {

class Files : public InstallationFixture {
 protected:
  void SetUp() override {
    InstallationFixture::SetUp();
    write("Installation.ini", "[Laufwerke]\r\nC=Festplatte;Laufwerk_C\r\n");
    write("Laufwerk_C/Support/Hilfe.RTF", "{\\rtf1 Hilfe}");
    write("outside.txt", "geheim");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("Laufwerk_C/Rohr.rtf")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("Laufwerk_C/Null.rtf")));
  }

  // The error number and text that readFile throws for the path.
  static std::pair<int, QString> readError(const QString& p, qint64 cap = kMaxTextFileBytes) {
    try {
      readFile(p, cap);
    } catch (const Error& e) {
      return {e.number(), e.text()};
    }
    // No error is reported as 0 with empty text, which equals none of the expected rows, so an
    // unexpected success fails the comparison.
    return {0, QString()};
  }
};

TEST_F(Files, ReadsARegularFileByTheWindowsPathTheProgramsBuild) {
  EXPECT_EQ(readFile("c:\\SUPPORT\\hilfe.rtf"), QByteArray("{\\rtf1 Hilfe}"));
  EXPECT_EQ(readFile(path("Laufwerk_C/Support/Hilfe.RTF")), QByteArray("{\\rtf1 Hilfe}"));
  EXPECT_TRUE(fileExists("C:\\support\\HILFE.rtf"));
}

TEST_F(Files, RefusesWhatIsNoRegularFileOrLeavesTheDrive) {
  struct Row {
    QString in;
    int number;
    QString text;
  };
  const QString Fehlt = QStringLiteral("Die Datei „%1“ wurde nicht gefunden.");
  const QString Keine = QStringLiteral("„%1“ ist keine gewöhnliche Datei und kann nicht gelesen werden.");
  // Number 53 stands for a file that is not found, 75 for something that exists but is no regular
  // file. Climbing with .. stops at the drive's root: the first row is looked up as
  // Laufwerk_C/outside.txt, which is missing, although a file of that name lies one folder higher.
  const Row rows[] = {
      // A path is named as the file system writes it: the drive's folder, the names as on disk.
      {"C:\\..\\..\\outside.txt", 53, Fehlt.arg(path("Laufwerk_C/outside.txt"))},
      {"C:\\Fehlt.rtf", 53, Fehlt.arg(path("Laufwerk_C/Fehlt.rtf"))},
      {"", 53, Fehlt.arg(QString())},
      // A program folder joined with a Windows tail.
      {"/opt/Lexikon\\Support\\oben.bmp", 53, Fehlt.arg("/opt/Lexikon/Support/oben.bmp")},
      // A drive the drive map lacks has no path on this machine.
      {"X:\\Fehlt.rtf", 53, Fehlt.arg("X:\\Fehlt.rtf")},
      {"/dev/zero", 75, Keine.arg("/dev/zero")},
      {"C:\\null.rtf", 75, Keine.arg(path("Laufwerk_C/Null.rtf"))},
      // A FIFO without a writer: refused at once instead of waiting for one.
      {"C:\\rohr.rtf", 75, Keine.arg(path("Laufwerk_C/Rohr.rtf"))},
      {"C:\\Support", 75, Keine.arg(path("Laufwerk_C/Support"))},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in.toStdString());
    EXPECT_EQ(readError(r.in), std::make_pair(r.number, r.text));
    EXPECT_FALSE(fileExists(r.in));
    EXPECT_FALSE(fileStamp(r.in));
  }
}

TEST_F(Files, ReadsUpToTheCapAndNoMore) {
  write("Laufwerk_C/zehn.txt", "0123456789");
  // The cap itself is still allowed: ten bytes pass with a cap of 10 and fail with 9.
  EXPECT_EQ(readFile("C:\\zehn.txt", 10), QByteArray("0123456789"));
  // The message gives the cap in whole megabytes rounded down, so 9 bytes read as 0 MB.
  EXPECT_EQ(
      readError("C:\\zehn.txt", 9),
      std::make_pair(
          7, QStringLiteral("Die Datei „%1“ ist zu groß (mehr als 0 MB).").arg(path("Laufwerk_C/zehn.txt"))));
  // One byte above the default cap; the larger cap for pictures lets the same file through.
  write("Laufwerk_C/gross.rtf", QByteArray(kMaxTextFileBytes + 1, 'x'));
  EXPECT_EQ(
      readError("C:\\gross.rtf"),
      std::make_pair(
          7,
          QStringLiteral("Die Datei „%1“ ist zu groß (mehr als 16 MB).").arg(path("Laufwerk_C/gross.rtf"))));
  EXPECT_EQ(readFile("C:\\gross.rtf", kMaxPictureFileBytes).size(), kMaxTextFileBytes + 1);
  EXPECT_EQ(kMaxTextFileBytes, 16 << 20);
  EXPECT_EQ(kMaxPictureFileBytes, 64 << 20);
}

TEST_F(Files, WritesStampsAndRemovesByWindowsPath) {
  // The folder is found as Support despite the small letters, while a new file gets its name as
  // written.
  writeFile("C:\\support\\neu.txt", "eins");
  EXPECT_EQ(read("Laufwerk_C/Support/neu.txt"), QByteArray("eins"));
  writeFile("C:\\SUPPORT\\NEU.TXT", "zwei");  // the existing file, not a second one
  EXPECT_EQ(read("Laufwerk_C/Support/neu.txt"), QByteArray("zwei"));
  const auto stamp = fileStamp("c:\\support\\neu.txt");
  ASSERT_TRUE(stamp);
  EXPECT_EQ(stamp->size, 4);
  EXPECT_TRUE(stamp->modified.isValid());
  EXPECT_TRUE(removeFile("C:\\Support\\Neu.txt"));
  EXPECT_FALSE(QFile::exists(path("Laufwerk_C/Support/neu.txt")));
  EXPECT_TRUE(removeFile("C:\\Support\\Neu.txt"));  // nothing left to remove
  EXPECT_FALSE(removeFile("C:\\Support"));          // a folder is no file
  try {
    // Missing folders are not created; the write fails with 75 and names the full mapped path.
    writeFile("C:\\Fehlt\\Ordner\\x.txt", "x");
    ADD_FAILURE() << "written";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 75);
    EXPECT_EQ(e.text(), QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden.")
                            .arg(path("Laufwerk_C/Fehlt/Ordner/x.txt")));
  }
}

TEST(DataNames, StayInsideTheirFolder) {
  struct Row {
    QString name;
    bool inside;
  };
  // Names are judged as text alone, without touching a disk. Both slashes separate parts, and a
  // part that is .. after trimming blanks is refused, while dots within a name such as a..b.rtf
  // are fine. Names that are blank, begin with a slash or carry a drive letter are refused too.
  const Row rows[] = {
      {"hilfe.rtf", true},
      {"Texte\\Kapitel 1.rtf", true},
      {"a..b.rtf", true},
      {"..\\..\\outside.txt", false},
      {"Texte/../../x", false},
      {"Texte\\ .. \\x", false},
      {"..", false},
      {"/dev/zero", false},
      {"\\Windows\\win.ini", false},
      {"C:\\x.rtf", false},
      {"c:x.rtf", false},
      {"", false},
      {"   ", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name.toStdString());
    EXPECT_EQ(isNameInsideFolder(r.name), r.inside);
  }
  // Exactly one separator is placed between folder and name, whether or not the folder already
  // ends with one.
  EXPECT_EQ(fileInFolder("C:\\Support", "a.rtf"), QStringLiteral("C:\\Support\\a.rtf"));
  EXPECT_EQ(fileInFolder("C:\\Support\\", "a.rtf"), QStringLiteral("C:\\Support\\a.rtf"));
  try {
    // A name that leads out of the folder throws 52, so the caller never gets a joined path for
    // it.
    fileInFolder("C:\\Support", "..\\..\\outside.txt");
    ADD_FAILURE() << "joined";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 52);
    EXPECT_EQ(e.text(), QStringLiteral("Der Dateiname „..\\..\\outside.txt“ ist nicht zulässig."));
  }
}

}  // namespace

namespace {

// Adds the write hooks to the files of the base fixture, with helpers that list a folder and catch
// the error of a write.
class FileWrites : public Files {
 protected:
  void TearDown() override {
    // Both hooks hold for the whole process; left set, they would limit or interrupt the writes of
    // later tests.
    plat::testing::setSpaceLimit(std::nullopt);
    plat::testing::setBeforeReplace({});
    Files::TearDown();
  }
  QStringList inFolder(const QString& relative) const {
    // Hidden entries are included because temporaries begin with a dot, and system entries so that
    // the FIFO is listed too. Sorting by name fixes the index of each entry.
    return QDir(path(relative)).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  }
  static std::pair<int, QString> writeError(const QString& p, const QByteArray& bytes) {
    try {
      writeFile(p, bytes);
    } catch (const Error& e) {
      return {e.number(), e.text()};
    }
    return {0, QString()};
  }
};

// A write killed just before the new file takes the old one's place leaves
// the old content whole and a hidden temporary, which the next write of that
// name removes.
TEST_F(FileWrites, AKilledWriteKeepsTheOldFileAndTheNextWriteRemovesItsTemporary) {
  write("Laufwerk_C/Texte/Caesar.DOC", "alt");
  // A name close to the target's that must survive the clean-up, since only temporaries of the
  // write may be removed.
  write("Laufwerk_C/Texte/Caesar.DOC.backup", "des Benutzers");
  // The write runs in a child process, so that it can be killed for real: SIGKILL leaves no chance
  // for any clean-up code. The hook is set after the fork and so exists in the child only.
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(30);
    plat::testing::setBeforeReplace([](const QString&) { ::kill(::getpid(), SIGKILL); });
    writeFile("C:\\Texte\\Caesar.DOC", "neu");
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // If the hook were not reached, the child would exit normally or end by its alarm, and this
  // check would stop the test.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  EXPECT_EQ(read("Laufwerk_C/Texte/Caesar.DOC"), QByteArray("alt"));
  const QStringList left = inFolder("Laufwerk_C/Texte");
  // The old file, the backup and the temporary. The leading dot sorts the temporary first, at
  // index 0.
  ASSERT_EQ(left.size(), 3) << left.join(u' ').toStdString();
  // The temporary carries the target's name, followed by a tilde and six varying characters, which
  // ties it to the file it was meant for.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\.Caesar\\.DOC~\\w{6}\\.tmp$")).match(left[0]).hasMatch())
      << left[0].toStdString();

  writeFile("C:\\Texte\\Caesar.DOC", "neu");
  EXPECT_EQ(inFolder("Laufwerk_C/Texte"), (QStringList{"Caesar.DOC", "Caesar.DOC.backup"}));
  EXPECT_EQ(read("Laufwerk_C/Texte/Caesar.DOC"), QByteArray("neu"));
  EXPECT_EQ(read("Laufwerk_C/Texte/Caesar.DOC.backup"), QByteArray("des Benutzers"));
}

TEST_F(FileWrites, KeepsTheModeOfAReplacedFileAndRefusesAReadOnlyOne) {
  write("Laufwerk_C/skript.sh", "alt");
  // Gives mode 0740: 7 is read, write and execute for the owner, 4 is read for the group. The
  // replacement is a new file, so the mode has to be carried over to it.
  QFile::setPermissions(path("Laufwerk_C/skript.sh"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup);
  writeFile("C:\\skript.sh", "neu");
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(path("Laufwerk_C/skript.sh")).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0740u);
  EXPECT_EQ(read("Laufwerk_C/skript.sh"), QByteArray("neu"));
  write("Laufwerk_C/fest.txt", "fest");
  // Replacing a file by renaming needs write permission on the folder only, so the system alone
  // would not protect a read-only target; the write has to check it.
  QFile::setPermissions(path("Laufwerk_C/fest.txt"), QFile::ReadOwner);
  EXPECT_EQ(writeError("C:\\fest.txt", "neu").first, kErrPathFileAccess);
  EXPECT_EQ(read("Laufwerk_C/fest.txt"), QByteArray("fest"));
}

// A full disk (here the platform's space limit) fails the write with its own
// error; the old content stays and no temporary is left.
TEST_F(FileWrites, AFullDiskKeepsTheOldContent) {
  write("Laufwerk_C/Notiz.txt", "alt");
  // Five bytes: the seven of "zu lang" fail, the four of "kurz" go through below while the limit
  // still holds.
  plat::testing::setSpaceLimit(5);
  EXPECT_EQ(
      writeError("C:\\Notiz.txt", "zu lang"),
      std::make_pair(kErrDiskFull,
                     QStringLiteral("Der Datenträger ist voll („%1“).").arg(path("Laufwerk_C/Notiz.txt"))));
  EXPECT_EQ(read("Laufwerk_C/Notiz.txt"), QByteArray("alt"));
  // The complete list of files, so a leftover temporary would show. Null.rtf and Rohr.rtf come
  // from the fixture; Support is a folder and not listed.
  EXPECT_EQ(inFolder("Laufwerk_C"), (QStringList{"Notiz.txt", "Null.rtf", "Rohr.rtf"}));
  writeFile("C:\\Notiz.txt", "kurz");
  EXPECT_EQ(read("Laufwerk_C/Notiz.txt"), QByteArray("kurz"));
}

// A link is written through while it stays in its drive's folder; one that
// leads out of it is not followed, whether its target exists or not.
TEST_F(FileWrites, ALinkOutOfTheDriveIsNotFollowed) {
  mkdir("Laufwerk_C/Texte");
  write("Laufwerk_C/Texte/ziel.txt", "ziel");
  ASSERT_TRUE(QFile::link(QStringLiteral("ziel.txt"), path("Laufwerk_C/Texte/innen.txt")));
  // Its target does not exist yet, and the link climbs out of Texte and back in; the write must
  // resolve it and create the file there.
  ASSERT_TRUE(QFile::link(QStringLiteral("../Texte/neu.txt"), path("Laufwerk_C/Texte/innen_neu.txt")));
  ASSERT_TRUE(QFile::link(path("outside.txt"), path("Laufwerk_C/Texte/aussen.txt")));
  // A dangling link: following it would create weg.txt outside the drive, so a test for existing
  // targets alone would not be enough.
  ASSERT_TRUE(QFile::link(path("weg.txt"), path("Laufwerk_C/Texte/Caesar.DOC")));
  // Two steps up from Texte lead out of Laufwerk_C, so the relative link is judged by where it
  // ends.
  ASSERT_TRUE(QFile::link(QStringLiteral("../../fort.txt"), path("Laufwerk_C/Texte/relativ.txt")));

  writeFile("C:\\Texte\\innen.txt", "innen");
  EXPECT_EQ(read("Laufwerk_C/Texte/ziel.txt"), QByteArray("innen"));
  // The new content took the place of the link's target; had it replaced the link itself, a
  // regular file would stand here.
  EXPECT_TRUE(QFileInfo(path("Laufwerk_C/Texte/innen.txt")).isSymLink());
  writeFile("C:\\Texte\\innen_neu.txt", "neu");
  EXPECT_EQ(read("Laufwerk_C/Texte/neu.txt"), QByteArray("neu"));

  for (const char* name : {"aussen.txt", "Caesar.DOC", "relativ.txt"}) {
    SCOPED_TRACE(name);
    const QString p = QStringLiteral("C:\\Texte\\") + QLatin1String(name);
    EXPECT_EQ(writeError(p, "text"),
              std::make_pair(kErrPathFileAccess,
                             QStringLiteral("Die Datei „%1“ ist eine Verknüpfung aus dem Laufwerk hinaus "
                                            "und wird nicht beschrieben.")
                                 .arg(path("Laufwerk_C/Texte/") + QLatin1String(name))));
  }
  // The refusals also left nothing behind: the existing target is unchanged and the two missing
  // ones were not created.
  EXPECT_EQ(read("outside.txt"), QByteArray("geheim"));
  EXPECT_FALSE(QFileInfo::exists(path("weg.txt")));
  EXPECT_FALSE(QFileInfo::exists(path("fort.txt")));
}

}  // namespace
