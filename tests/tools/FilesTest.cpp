// The files of the sample installation: settings, bitmaps, media, the disc in
// drive D:, the Windows folder, the program links and the update archive.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "SampleInstallation.h"
#include "platform/db/Recordset.h"
#include "platform/draw/Picture.h"
#include "platform/sys/Drives.h"
#include "platform/sys/IniFile.h"
#include "platform/sys/Installation.h"
#include "tools/builder/Settings.h"
#include "tools/builder/UpdateArchive.h"
#include "tools/media/BitmapList.h"

namespace tools::test {
namespace {

// Checks the sample installation on disk: that files exist where settings, tables and lists point,
// and that their first bytes or their decoded form fit their kind. Tests of the fixture
// AsInstallation go through the platform functions for settings, drives and folders, which work on
// the process-wide application path; the plain tests build file names with path, relative to the
// sample folder. Several tests take their expectations from the sample databases or the schema, so
// content and files have to be changed together. The last test writes its own archive into a
// temporary folder and leaves the sample untouched.
QString path(const QString& relative) { return QDir(sampleFolder()).filePath(relative); }

// Makes the sample the installation of this process while a test runs.
class AsInstallation : public ::testing::Test {
 protected:
  void SetUp() override { plat::setAppPath(sampleFolder()); }
  // The path belongs to the whole process, so it is cleared for the tests that follow. TearDown
  // also runs after a failed ASSERT in the test body.
  void TearDown() override { plat::setAppPath({}); }
};

TEST_F(AsInstallation, SettingsFileIsPrivateAndHoldsTheAgreedKeys) {
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(path("Installation.ini")).constData(), &st), 0);
  // The mask keeps the nine permission bits and drops the file type. 0600 means read and write for
  // the owner and nothing for group and others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  for (const char* key :
       {"Lexikon_Passwort", "Hotspot_Passwort", "Support_Passwort", "Quiz_Passwort", "Mail_Skript_Adresse",
        "Websuche_Adresse", "Linktest_Adresse", "Urheber_Zeile", "Druck_Vermerk", "Druck_Linienvermerk",
        "Zugangsphrase", "Sondermodus_Kennung", "Windows_Verzeichnis"})
    EXPECT_FALSE(plat::setting(key).isEmpty()) << key;
  EXPECT_EQ(plat::setting("Zugangsphrase"), "FALK MERODI");
  EXPECT_EQ(plat::setting("Sondermodus_Kennung"), "moosgarten2");
  for (const char* key : {"Mail_Skript_Adresse", "Websuche_Adresse", "Linktest_Adresse"})
    EXPECT_TRUE(plat::setting(key).startsWith("http://127.0.0.1")) << key;
  EXPECT_TRUE(plat::setting("Mail_Skript_Adresse").endsWith("/mail.php"));
  // Rights sign, year, blank, holder, comma, blank, town.
  EXPECT_TRUE(QRegularExpression("^©\\d{4} [^,]+, \\S+$").match(plat::setting("Urheber_Zeile")).hasMatch());
  // Three blanks, the notice, 21 blanks: the quotes keep the blanks.
  for (const char* key : {"Druck_Vermerk", "Druck_Linienvermerk"}) {
    const QString v = plat::setting(key);
    // Ending with 21 blanks but not with 22 means exactly 21.
    EXPECT_TRUE(v.startsWith("   ©") && v.endsWith(QString(21, ' ')) && !v.endsWith(QString(22, ' '))) << key;
  }
  EXPECT_NE(plat::setting("Druck_Vermerk"), plat::setting("Druck_Linienvermerk"));
}

TEST_F(AsInstallation, DriveMapPutsTheDiscWithItsMarkersInDriveD) {
  EXPECT_EQ(plat::driveType("C:\\"), plat::DriveType::Fixed);
  EXPECT_EQ(plat::driveType("D:\\"), plat::DriveType::CdRom);
  const QString disc = plat::driveFolder('D');
  // Markers for discs 0, 1 and 2 lie side by side, so the one folder behind drive D stands for all
  // three. Disc 3 has no marker and counts as not inserted.
  for (int n : {0, 1, 2})
    EXPECT_TRUE(QFile::exists(QStringLiteral("%1/MM_Medien/CD_%2.ID").arg(disc).arg(n))) << n;
  EXPECT_FALSE(QFile::exists(disc + "/MM_Medien/CD_3.ID"));
  EXPECT_FALSE(QFile::exists(plat::driveFolder('C') + "/MM_Medien"));
}

TEST_F(AsInstallation, WindowsFolderHoldsTheMultimediaEntries) {
  const QString windows = plat::installationFolder(plat::setting("Windows_Verzeichnis"));
  // Uses EXPECT, because ASSERT returns without a value and would not compile in a lambda that
  // returns an IniFile. If the file cannot be opened, readAll gives no bytes and the lookups below
  // fail as well.
  const auto read = [&](const char* file) {
    QFile f(windows + '/' + file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
    return plat::IniFile(f.readAll());
  };
  const plat::IniFile win = read("win.ini");
  // value gives an optional; value_or turns a missing key into an empty text, which fails the
  // comparison cleanly. toUpper makes the case of the entry irrelevant.
  for (const char* key : {"mp3", "mpg", "mpeg"})
    EXPECT_EQ(win.value("mci extensions", key).value_or("").toUpper(), "MPEGVIDEO") << key;
  const plat::IniFile system = read("system.ini");
  EXPECT_EQ(system.value("mci", "waveaudio").value_or("").toUpper(), "MCIWAVE.DRV");
  EXPECT_EQ(system.value("mci", "avivideo").value_or("").toUpper(), "MCIAVI.DRV");
  EXPECT_EQ(system.value("mci", "MPEGVideo").value_or("").toUpper(), "MCIQTZ.DRV");
}

TEST(SampleFiles, EveryBitmapOfTheListInItsFoldersAndSizes) {
  int checked = 0;
  for (const BitmapEntry& entry : bitmapList()) {
    if (entry.folder == BitmapFolder::Design) continue;
    // Folder and size variant for each copy of a bitmap. An entry of the Support folder exists
    // once; the others exist in both resolution folders, where the flag asks bitmapSize for the
    // larger measure.
    const std::vector<std::pair<QString, bool>> places =
        entry.folder == BitmapFolder::Support
            ? std::vector<std::pair<QString, bool>>{{"Support", false}}
            : std::vector<std::pair<QString, bool>>{{"Support_800x600", false}, {"Support_1024x768", true}};
    for (const auto& [folder, large] : places) {
      const QString file = path(folder + '/' + entry.name);
      QImage image(file);
      // A null image means that the file is missing or cannot be decoded, so this covers both.
      ASSERT_FALSE(image.isNull()) << file.toStdString();
      // Only entries of the Resolution kind have their size compared; for the rest it is enough
      // that the image loads.
      if (entry.folder == BitmapFolder::Resolution) {
        EXPECT_EQ(image.size(), bitmapSize(entry, large)) << file.toStdString();
      }
      ++checked;
    }
  }
  // Keeps the test from passing on an empty or shortened list. Files are counted, not entries: a
  // bitmap for both resolutions adds 2, one in Support adds 1.
  EXPECT_GT(checked, 200);
  EXPECT_TRUE(QFile::exists(path("Support/start.bmp")));
}

TEST(SampleFiles, PicturesLoadAndSoundsAreWaveFiles) {
  const plat::Picture picture = plat::loadPicture(path("MM_Medien/Bilder/alpen.jpg"));
  EXPECT_FALSE(picture.isNull());
  EXPECT_GT(picture.width(), 0);
  EXPECT_FALSE(plat::loadPicture(path("MM_Medien/Bilder/vor_alpen.jpg")).isNull());
  for (const char* wav :
       {"MM_Medien/Sounds/glocke.wav", "Support/richtig.wav", "MM_Medien/Slideshow/dia_musik.wav"}) {
    QFile f(path(wav));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << wav;
    const QByteArray head = f.read(44);
    // A wave file starts with RIFF, then four bytes of length that vary and are skipped, then WAVE
    // and the first chunk name at offset 8.
    EXPECT_EQ(head.left(4), "RIFF") << wav;
    EXPECT_EQ(head.mid(8, 8), "WAVEfmt ") << wav;
  }
  QFile mp3(path("CD1/MM_Medien/Sounds/mozart.mp3"));
  ASSERT_TRUE(mp3.open(QIODevice::ReadOnly));
  const QByteArray head = mp3.read(3);
  // An MP3 file starts with an ID3 tag or directly with a frame, whose first 11 bits are set. For
  // the bytes FF FB, FB & E0 gives E0 and the test holds. The casts matter because char may be
  // signed, and FF would then read as -1.
  EXPECT_TRUE(head == "ID3" || (uchar(head[0]) == 0xFF && (uchar(head[1]) & 0xE0) == 0xE0));
}

TEST(SampleFiles, VideosAreMpegStreams) {
  const QString ffprobe = QStandardPaths::findExecutable("ffprobe");
  // The skip leaves the whole test, including the size check of the WMV file at the end.
  if (ffprobe.isEmpty()) GTEST_SKIP() << "ffprobe fehlt";
  for (const char* video : {"MM_Medien/Videos/vulkan.mpg", "CD1/MM_Medien/Videos/Test.mpg"}) {
    QProcess p;
    p.start(ffprobe,
            {"-v", "error", "-show_entries", "format=format_name", "-of", "default=nw=1:nk=1", path(video)});
    // Waits up to 20 seconds. The result is also false if the process could not be started.
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 0) << video;
    EXPECT_TRUE(p.readAllStandardOutput().contains("mpeg")) << video;
  }
  // The size is 0 for a missing file, so this checks existence and content in one.
  EXPECT_GT(QFileInfo(path("CD1/MM_Medien/Videos/Test.wmv")).size(), 0);
}

TEST(SampleFiles, MediaTreesHaveEveryFolder) {
  for (const char* folder : {"3DObjekte", "Bilder", "Sounds", "Videos", "Texte", "Hotspot", "Slideshow"})
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("MM_Medien/") + folder)).isDir()) << folder;
  for (const char* folder : {"Quiz/Bilder", "Quiz/Sounds", "htmls"})
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("CD1/MM_Medien/") + folder)).isDir()) << folder;
  for (const char* file : {"index_links.html", "index_oly.html"})
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("CD1/MM_Medien/htmls/") + file)));
  for (const char* file :
       {"Support/style_ns4.css", "Support/style_else.css", "Support/willkommen.rtf",
        "Support/system_check.rtf", "Support/Diagnose.rtf", "Support/multimedia_check.rtf",
        "Support/medien_kopieren.rtf", "Support/Update.rtf", "CD1/MM_Medien/Sounds/Test.mp3"})
    EXPECT_TRUE(QFile::exists(path(file))) << file;
}

// Every medium of table Medien has its file where its location token points:
// the installation for "HDD:", the disc in drive D: for discs 0 to 2; the
// preview of a picture on a disc lies on disc 0.
TEST(SampleFiles, EveryMediumOfTheTableHasItsFile) {
  auto db = sampleDb(Db::Lexikon);
  // Indexed by Medien_Art, so the order is fixed: 0 is Bilder, 1 and 2 share Sounds, 3 is Videos,
  // 5 is 3DObjekte.
  const QStringList folders = {"Bilder", "Sounds", "Sounds", "Videos", "Texte", "3DObjekte"};
  for (const auto& m : query(*db, "SELECT * FROM Medien")) {
    const int art = m["Medien_Art"].toInt();
    const QString cd = m["CD"].toString(), file = m["Dateiname"].toString();
    SCOPED_TRACE((cd + file).toStdString());
    // Kinds above 5 have no media file and no location token. Leaving here also keeps the index
    // into folders within its six entries.
    if (art > 5) {
      EXPECT_TRUE(cd.isEmpty());
      continue;
    }
    const QString tree = cd == "HDD:" ? "MM_Medien/" : "CD1/MM_Medien/";
    const bool inDrive = cd == "HDD:" || cd == "CD0:" || cd == "CD1:" || cd == "CD2:";
    // Compares in both directions. A medium on CD1: must have its file, while one on CD3: must not
    // be found in the tree of the inserted disc; a stray file there fails the test.
    EXPECT_EQ(QFile::exists(path(tree + folders[art] + '/' + file)), inDrive);
    if (art == 0) {
      const QString previewTree = cd == "HDD:" ? "MM_Medien/" : "CD1/MM_Medien/";
      // Demanded for every picture, even one on the missing disc 3: its preview is expected in the
      // CD1 tree although the picture itself is not.
      EXPECT_TRUE(QFile::exists(path(previewTree + "Bilder/vor_" + file)));
    }
  }
}

TEST(SampleFiles, QuizMediaLieOnDiscTwo) {
  auto db = sampleDb(Db::Quiz);
  for (const auto& q : query(*db, "SELECT * FROM Quizfragen;")) {
    // The table holds bare names, to which the checks add folder and extension. Trimming makes a
    // field of blanks count as no medium.
    const QString pic = q["pic"].toString().trimmed(), snd = q["Snd"].toString().trimmed();
    if (!pic.isEmpty()) {
      EXPECT_TRUE(QFile::exists(path("CD1/MM_Medien/Quiz/Bilder/" + pic + ".jpg"))) << pic.toStdString();
    }
    if (!snd.isEmpty()) {
      EXPECT_TRUE(QFile::exists(path("CD1/MM_Medien/Quiz/Sounds/" + snd + ".mp3"))) << snd.toStdString();
    }
    // One bitmap for each B_ID in use; the quiz test in DatabasesTest.cpp limits the values to 1
    // to 6.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Support/schrift%1.bmp").arg(q["B_ID"].toInt()))));
  }
  for (const char* wav : {"richtig", "falsch", "mus1", "mus2", "mus3", "gong", "timeout"})
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Support/%1.wav").arg(wav)))) << wav;
}

TEST(SampleFiles, ProgramsAreLinksIntoTheBinFolder) {
  for (const char* program : {"Lexikon", "Service"}) {
    const QFileInfo link(path(program));
    EXPECT_TRUE(link.isSymLink()) << program;
    // Compares the target of the link as an absolute path, so a link to a program of the same name
    // in another folder fails.
    EXPECT_EQ(link.symLinkTarget(), QDir(programDir()).filePath(program));
  }
}

TEST(SampleFiles, UpdateArchiveHoldsAnUnencryptedUpdateMdb) {
  QTemporaryDir temp;
  const QString zipPath = temp.filePath("update.zip");
  writeUpdateArchive(zipPath, sampleUpdateNotes());
  EXPECT_GE(QFileInfo(zipPath).size(), 5000);
  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &error);
  ASSERT_NE(archive, nullptr);
  ASSERT_EQ(zip_get_num_entries(archive, 0), 1);
  EXPECT_STREQ(zip_get_name(archive, 0, 0), "update.mdb");
  zip_stat_t st;
  ASSERT_EQ(zip_stat_index(archive, 0, 0, &st), 0);
  // The buffer gets its full size before reading, because zip_fread writes into it directly. The
  // read has to deliver exactly the uncompressed size from the entry's statistics.
  QByteArray bytes(qsizetype(st.size), 0);
  zip_file_t* f = zip_fopen_index(archive, 0, 0);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(zip_fread(f, bytes.data(), st.size), zip_int64_t(st.size));
  // The entry is closed before the archive it belongs to.
  zip_fclose(f);
  zip_close(archive);
  QFile out(temp.filePath("update.mdb"));
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(bytes);
  // Closing flushes the data to disk, which has to happen before the database layer opens the same
  // file by name.
  out.close();
  // Opened without a password, in contrast to the four main databases: the update database has to
  // be readable as it is.
  auto db = plat::Database::open(out.fileName());
  for (const TableDef& t : schema()) {
    // The counterpart of the schema test in DatabasesTest.cpp, which leaves out exactly these
    // tables. Here only the number of fields is compared, not their names.
    if (t.db != Db::Update) continue;
    ASSERT_TRUE(db->tableExists(t.name));
    EXPECT_EQ(db->fieldNames(t.name).size(), qsizetype(t.fields.size()));
  }
  const auto notes = query(*db, "SELECT * FROM Aktuell;");
  EXPECT_EQ(notes.size(), sampleUpdateNotes().size());
  // Every link row names a note of the archive and an article of the sample.
  auto lexikon = sampleDb(Db::Lexikon);
  // Aktuell_ID is looked up in the database from the archive, Artikel_ID in the Lexikon database
  // of the sample. Each has to lead to exactly one row, so a note for an article missing from the
  // sample fails.
  for (const auto& l : query(*db, "SELECT * FROM Artikel_Aktuell;")) {
    EXPECT_EQ(query(*db, "SELECT * FROM Aktuell WHERE ID=" + l["Aktuell_ID"].toString()).size(), 1u);
    EXPECT_EQ(query(*lexikon, "SELECT * FROM Lexikon_Artikel WHERE ID=" + l["Artikel_ID"].toString()).size(),
              1u);
  }
}

}  // namespace
}  // namespace tools::test
