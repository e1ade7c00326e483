/*
 * Tests INI handling at two levels: an object in memory that parses bytes and edits them in place,
 * and profile functions that find a file on disk by way of the installation's settings. The tests
 * in memory compare whole byte strings, because an edit must leave the other lines, the line ends
 * and the encoding as they were. The file tests share a fixture whose Installation.ini names the
 * Windows folder, so it has to be written before the first lookup.
 */
#include <sys/stat.h>

#include "SysTestSupport.h"
#include "platform/sys/IniFile.h"
#include "platform/sys/Profile.h"

using namespace plat;

namespace {

TEST(IniFile, ReadsLikeTheProfileFunctions) {
  const IniFile ini(
      "; Kommentar\r\n[mci extensions]\r\nmp3 = MPEGVideo \r\nMPG=\"MPEGVideo2\"\r\n;mpeg=x\r\n"
      "[MCI]\r\nwaveaudio=mciwave.drv\r\n[mci extensions]\r\nmpeg=spaet\r\n  [ leer ]  \r\nk=\r\n");
  EXPECT_EQ(ini.value("mci extensions", "mp3"), QStringLiteral("MPEGVideo"));
  EXPECT_EQ(ini.value("MCI EXTENSIONS", "mpg"), QStringLiteral("MPEGVideo2"));
  EXPECT_EQ(ini.value("mci extensions", "mpeg"), std::nullopt);  // only the first section counts
  EXPECT_EQ(ini.value("mci", "WAVEAUDIO"), QStringLiteral("mciwave.drv"));
  // A key with nothing after the = gives an empty string, but a missing section gives nullopt, so
  // the two can be told apart.
  EXPECT_EQ(ini.value("leer", "k"), QString());
  EXPECT_EQ(ini.value("fehlt", "k"), std::nullopt);
  // mp3 and MPG count; the line commented out with ; and the mpeg of the repeated section do not.
  EXPECT_EQ(ini.entries("mci extensions").size(), 2);
}

// One edit with the exact bytes expected after it. before and after are raw file bytes, while
// value is UTF-8 text: ö comes in as two bytes and must land in the file as the single ANSI byte
// F6.
struct WriteCase {
  const char* name;
  QByteArray before;
  const char* section;
  const char* key;
  const char* value;
  QByteArray after;
};

TEST(IniFile, WritingChangesOnlyTheKeysLine) {
  // A new key goes right behind the section's last entry, before the blank line that parts it from
  // the next section. Its line end follows the file: LF in the third case, CRLF in the fifth. An
  // empty file gets CRLF.
  const WriteCase cases[] = {
      {"existing key, CRLF",
       "; WIN.INI\r\n[windows]\r\nload=\r\n\r\n[mci "
       "extensions]\r\nmp3=alt\r\nmpg=MPEGVideo\r\n\r\n[fonts]\r\n",
       "MCI Extensions", "MP3", "MPEGVideo",
       "; WIN.INI\r\n[windows]\r\nload=\r\n\r\n[mci "
       "extensions]\r\nmp3=MPEGVideo\r\nmpg=MPEGVideo\r\n\r\n[fonts]\r\n"},
      {"blanks around = kept", "[mci]\nMPEGVideo = falsch\n", "mci", "mpegvideo", "mciqtz.drv",
       "[mci]\nMPEGVideo = mciqtz.drv\n"},
      {"new key before the blank line, LF", "[mci]\nwaveaudio=mciwave.drv\n\n[drivers]\nwave=x\n", "mci",
       "avivideo", "mciavi.drv", "[mci]\nwaveaudio=mciwave.drv\navivideo=mciavi.drv\n\n[drivers]\nwave=x\n"},
      {"new section at the end", "[boot]\r\nshell=x\r\n", "mci", "waveaudio", "mciwave.drv",
       "[boot]\r\nshell=x\r\n\r\n[mci]\r\nwaveaudio=mciwave.drv\r\n"},
      {"last line without line end", "[mci]\r\nwaveaudio=a", "mci", "avivideo", "b",
       "[mci]\r\nwaveaudio=a\r\navivideo=b\r\n"},
      {"empty file", "", "mci extensions", "mp3", "MPEGVideo", "[mci extensions]\r\nmp3=MPEGVideo\r\n"},
      {"ANSI bytes elsewhere kept", "; Gr\xFC\xDF\x65 \x81\x80\r\n[mci]\r\nx=\xE4\r\n", "mci", "x", "ö",
       "; Gr\xFC\xDF\x65 \x81\x80\r\n[mci]\r\nx=\xF6\r\n"},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    IniFile ini(c.before);
    ini.setValue(c.section, c.key, QString::fromUtf8(c.value));
    EXPECT_EQ(ini.content(), c.after);
    EXPECT_EQ(IniFile(ini.content()).value(c.section, c.key), QString::fromUtf8(c.value));
  }
}

// Written as it stands, the first value would end its own line and open a [boot] section. A lone
// \r counts as a break too, and names are checked like values. A refusal must leave the content
// unchanged.
TEST(IniFile, ALineBreakInANameOrValueIsRefused) {
  const QByteArray before = "[mci]\r\nx=a\r\n";
  const char* const values[][3] = {{"mci", "x", "b\r\n[boot]\r\nshell=evil"},
                                   {"mci", "y", "b\nz=c"},
                                   {"mci", "x", "b\r"},
                                   {"mci", "neu\nz", "b"},
                                   {"mci]\r\n[boot", "x", "b"}};
  for (const auto& v : values) {
    SCOPED_TRACE(v[2]);
    IniFile ini(before);
    EXPECT_FALSE(ini.setValue(v[0], v[1], v[2]));
    EXPECT_EQ(ini.content(), before);
  }
  IniFile ini(before);
  EXPECT_TRUE(ini.setValue("mci", "x", "b"));
  EXPECT_EQ(ini.content(), QByteArray("[mci]\r\nx=b\r\n"));
}

TEST(IniFile, LoneCarriageReturnsEndLines) {
  IniFile ini("[mci]\rx=a\ry=b\r[boot]\rshell=s");
  EXPECT_EQ(ini.value("mci", "x"), QStringLiteral("a"));
  EXPECT_EQ(ini.value("mci", "y"), QStringLiteral("b"));
  EXPECT_EQ(ini.value("boot", "shell"), QStringLiteral("s"));
  EXPECT_EQ(ini.value("mci", "shell"), std::nullopt);
  // The new line goes behind y=b and ends with a lone \r like its neighbours; the last line of the
  // file still has no line end.
  ASSERT_TRUE(ini.setValue("mci", "z", "c"));
  EXPECT_EQ(ini.content(), QByteArray("[mci]\rx=a\ry=b\rz=c\r[boot]\rshell=s"));
}

TEST(IniFile, AByteOrderMarkMeansUtf8) {
  // The mark outranks the encoding passed in: even with Ansi the file is read and written as
  // UTF-8, so Ä becomes C3 84 rather than one byte.
  for (const IniFile::Encoding encoding : {IniFile::Encoding::Ansi, IniFile::Encoding::Utf8}) {
    // The e of Grüße is written as \x65 because a plain e is a hex digit and would be taken into
    // the escape before it.
    IniFile ini("\xEF\xBB\xBF[Installation]\r\nTitel=Gr\xC3\xBC\xC3\x9F\x65\r\n", encoding);
    EXPECT_EQ(ini.value("Installation", "Titel"), QStringLiteral("Grüße"));
    ASSERT_TRUE(ini.setValue("Installation", "Titel", QStringLiteral("Ä")));
    EXPECT_EQ(ini.content(), QByteArray("\xEF\xBB\xBF[Installation]\r\nTitel=\xC3\x84\r\n"));
  }
}

class Profiles : public InstallationFixture {
 protected:
  void SetUp() override {
    InstallationFixture::SetUp();
    // The setting is relative to the installation folder, so it leads to the Windows folder filled
    // below.
    write("Installation.ini", "[Installation]\r\nWindows_Verzeichnis=Windows\r\n");
    write("Windows/WIN.INI", "[windows]\r\n\r\n[mci extensions]\r\nmp3=MPEGVideo\r\n");
    write("Windows/SYSTEM.INI", "[boot]\r\n[mci]\r\nwaveaudio=mciwave.drv\r\n");
  }
};

TEST_F(Profiles, WinIniAndSystemIniLieInTheWindowsFolder) {
  EXPECT_EQ(windowsDirectory(), path("Windows"));
  EXPECT_EQ(profileFile("system.ini"), path("Windows/SYSTEM.INI"));
  EXPECT_EQ(getProfileString("mci extensions", "mp3", "c:\\"), QStringLiteral("MPEGVideo"));
  EXPECT_EQ(getProfileString("mci extensions", "mpg", "c:\\"), QStringLiteral("c:\\"));
  EXPECT_EQ(getPrivateProfileString("mci", "waveaudio", "c:\\", "system.ini"), QStringLiteral("mciwave.drv"));
  // The key is missing, so the default comes back, but without its trailing blanks.
  EXPECT_EQ(getPrivateProfileString("mci", "avivideo", "vorgabe   ", "system.ini"),
            QStringLiteral("vorgabe"));

  EXPECT_TRUE(writeProfileString("mci extensions", "mpg", "MPEGVideo"));
  EXPECT_EQ(read("Windows/WIN.INI"),
            QByteArray("[windows]\r\n\r\n[mci extensions]\r\nmp3=MPEGVideo\r\nmpg=MPEGVideo\r\n"));
  EXPECT_TRUE(writePrivateProfileString("mci", "MPEGVideo", "mciqtz.drv", "system.ini"));
  EXPECT_EQ(getPrivateProfileString("mci", "mpegvideo", "", path() + "\\windows\\system.ini"),
            QStringLiteral("mciqtz.drv"));
  EXPECT_FALSE(QFileInfo::exists(path("Windows/system.ini")));  // the file on disk was used, not a new one
}

TEST_F(Profiles, AValueWithALineBreakIsNotWritten) {
  EXPECT_FALSE(writeProfileString("mci extensions", "mpg", "x\r\n[boot]\r\nshell=evil.exe"));
  EXPECT_EQ(read("Windows/WIN.INI"), QByteArray("[windows]\r\n\r\n[mci extensions]\r\nmp3=MPEGVideo\r\n"));
}

TEST_F(Profiles, WritingIntoAMissingFolderFails) {
  EXPECT_FALSE(writePrivateProfileString("a", "b", "c", path() + "\\fehlt\\x.ini"));
  EXPECT_EQ(getPrivateProfileString("a", "b", "d", path() + "\\fehlt\\x.ini"), QStringLiteral("d"));
}

// A FIFO or a device is no INI file: reading gives the default at once and
// writing does not replace it.
TEST_F(Profiles, OnlyRegularFilesAreReadOrReplaced) {
  const QString fifo = path("Windows/ROHR.INI");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // Opening a FIFO without a writer blocks and /dev/zero has no end, so either would hang the test
  // if it were opened and read like a plain file.
  for (const QString& file : {path() + "\\windows\\rohr.ini", QStringLiteral("/dev/zero")}) {
    SCOPED_TRACE(file.toStdString());
    EXPECT_EQ(getPrivateProfileString("a", "b", "vorgabe", file), QStringLiteral("vorgabe"));
  }
  EXPECT_FALSE(writePrivateProfileString("a", "b", "c", path() + "\\windows\\rohr.ini"));
  // A write that replaced the pipe would leave a regular file under its name.
  EXPECT_FALSE(QFileInfo(fifo).isFile());
}

TEST_F(Profiles, AReadOnlyFileIsNotReplaced) {
  const auto readOnly = QFile::ReadOwner | QFile::ReadUser;
  ASSERT_TRUE(QFile::setPermissions(path("Windows/WIN.INI"), readOnly));
  // The file's mode alone would not stop a replacement by rename, which needs write permission on
  // the folder only.
  EXPECT_FALSE(writeProfileString("mci extensions", "mpg", "MPEGVideo"));
  EXPECT_EQ(getProfileString("mci extensions", "mpg", "c:\\"), QStringLiteral("c:\\"));

  // A writable file keeps its permissions when it is rewritten.
  const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
  ASSERT_TRUE(QFile::setPermissions(path("Windows/WIN.INI"), ownerOnly));
  EXPECT_TRUE(writeProfileString("mci extensions", "mpg", "MPEGVideo"));
  EXPECT_EQ(QFile::permissions(path("Windows/WIN.INI")), ownerOnly);
}

TEST_F(Profiles, SystemFolderIsSystem32OrSystem) {
  // Neither folder exists yet, so system32 is just the default name. Once SYSTEM exists it is
  // taken, and System32 wins when both are there.
  EXPECT_EQ(systemDirectory(), path("Windows/system32"));
  mkdir("Windows/SYSTEM");
  EXPECT_EQ(systemDirectory(), path("Windows/SYSTEM"));
  mkdir("Windows/System32");
  EXPECT_EQ(systemDirectory(), path("Windows/System32"));
}

// Without the setting there is no Windows folder: neither a Wine prefix nor
// the home folder's ~/.wine stands in, and nothing there is read or written.
TEST_F(Profiles, WithoutTheSettingThereIsNoWindowsFolder) {
  write("Installation.ini", "[Installation]\r\n");
  // The environment belongs to the whole process, so the old values must be put back before the
  // test ends. The checks in between are EXPECTs, which do not return early and skip that.
  const QByteArray savedPrefix = qgetenv("WINEPREFIX"), savedHome = qgetenv("HOME");
  const bool hadPrefix = qEnvironmentVariableIsSet("WINEPREFIX");
  qputenv("WINEPREFIX", path("wine").toLocal8Bit());
  qputenv("HOME", path("home").toLocal8Bit());
  const QByteArray ini = "[mci extensions]\r\nmp3=foo\r\n";
  write("wine/drive_c/windows/win.ini", ini);
  write("home/.wine/drive_c/windows/win.ini", ini);
  EXPECT_EQ(windowsDirectory(), QString());
  EXPECT_EQ(systemDirectory(), QString());
  EXPECT_EQ(profileFile("win.ini"), QString());
  EXPECT_EQ(getProfileString("mci extensions", "mp3", "c:\\"), QStringLiteral("c:\\"));
  EXPECT_FALSE(writeProfileString("mci extensions", "mp3", "MPEGVideo"));
  EXPECT_FALSE(writePrivateProfileString("mci", "waveaudio", "mciwave.drv", "system.ini"));
  EXPECT_EQ(read("wine/drive_c/windows/win.ini"), ini);
  EXPECT_EQ(read("home/.wine/drive_c/windows/win.ini"), ini);
  EXPECT_FALSE(QFileInfo::exists(path("home/.wine/drive_c/windows/system.ini")));
  EXPECT_FALSE(QFileInfo::exists(path("wine/drive_c/windows/system.ini")));
  // An empty folder joined with /win.ini would give a path in the root folder.
  EXPECT_FALSE(QFileInfo::exists("/win.ini"));
  EXPECT_FALSE(QFileInfo::exists("/system.ini"));
  qputenv("HOME", savedHome);
  if (hadPrefix)
    qputenv("WINEPREFIX", savedPrefix);
  else
    qunsetenv("WINEPREFIX");
}

}  // namespace
