/*
 * Tests how single settings are read from the [Installation] section of Installation.ini in the
 * current application folder. The fixture points that folder at a temporary one; tests write the
 * file, ask for keys and compare values or the text of the error. A change of the file or of the
 * folder has to show in the next lookup.
 */
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "SysTestSupport.h"
#include "platform/core/Error.h"

using namespace plat;

namespace {

using Settings = InstallationFixture;

// Gives the text of the error that a lookup without a default throws, or a fixed marker if it does
// not throw, so that a missing error fails the comparison.
QString messageOf(const QString& key) {
  try {
    setting(key);
  } catch (const Error& e) {
    return e.text();
  }
  return QStringLiteral("(kein Fehler)");
}

TEST_F(Settings, ReadsInstallationSection) {
  write("Installation.ini",
        "; Einstellungen\r\n[Installation]\r\nLexikon_Passwort = geheim wort \r\n"
        "Zugangsphrase=FALK MERODI\r\nUrheber_Zeile=\xC2\xA9 2024 Verlag \xE2\x80\x93 Rechte\r\n"
        "[Laufwerke]\r\nC=Festplatte;Laufwerk_C\r\n");
  EXPECT_EQ(setting("Lexikon_Passwort"), QStringLiteral("geheim wort"));
  EXPECT_EQ(setting("lexikon_passwort"), QStringLiteral("geheim wort"));
  EXPECT_EQ(setting("Zugangsphrase"), QStringLiteral("FALK MERODI"));
  // The file has no byte order mark, yet C2 A9 is read as ©: this file is taken as UTF-8.
  EXPECT_EQ(setting("Urheber_Zeile"), QStringLiteral("© 2024 Verlag – Rechte"));
  // C stands under [Laufwerke], and keys of other sections do not count, so the default is
  // returned.
  EXPECT_EQ(setting("C", "nicht in [Installation]"), QStringLiteral("nicht in [Installation]"));
  EXPECT_EQ(installationFile(), path("Installation.ini"));
}

TEST_F(Settings, MissingKeyNamesKeyAndFile) {
  write("Installation.ini", "[Installation]\nHotspot_Passwort=x\n");
  const QString file = path("Installation.ini");
  EXPECT_EQ(messageOf("Lexikon_Passwort"),
            QStringLiteral("Die Einstellung „Lexikon_Passwort“ fehlt in der Datei „%1“.").arg(file));
  EXPECT_EQ(setting("Lexikon_Passwort", "vorgabe"), QStringLiteral("vorgabe"));
}

TEST_F(Settings, MissingFileNamesKeyAndFile) {
  const QString text = messageOf("Quiz_Passwort");
  EXPECT_TRUE(text.contains(QStringLiteral("„Quiz_Passwort“"))) << text.toStdString();
  EXPECT_TRUE(text.contains(path("Installation.ini"))) << text.toStdString();
  // An empty default is still a default: the lookup returns it instead of throwing, although the
  // file is missing.
  EXPECT_EQ(setting("Quiz_Passwort", ""), QString());
}

TEST_F(Settings, FileReadableByItsOwnerOnly) {
  write("Installation.ini", "[Installation]\nSupport_Passwort=s3\n");
  ASSERT_EQ(::chmod(QFile::encodeName(path("Installation.ini")).constData(), 0600), 0);
  EXPECT_EQ(setting("Support_Passwort"), QStringLiteral("s3"));
}

TEST_F(Settings, FollowsChangesOfTheFileAndOfTheFolder) {
  write("Installation.ini", "[Installation]\nWebsuche_Adresse=http://127.0.0.1:8931/search?\n");
  EXPECT_EQ(setting("Websuche_Adresse"), QStringLiteral("http://127.0.0.1:8931/search?"));
  write("Installation.ini", "[Installation]\nWebsuche_Adresse=http://127.0.0.1:9999/s?\n");
  EXPECT_EQ(setting("Websuche_Adresse"), QStringLiteral("http://127.0.0.1:9999/s?"));

  QTemporaryDir other;
  QFile f(other.path() + "/Installation.ini");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[Installation]\nWebsuche_Adresse=anders\n");
  f.close();
  // From here on lookups must use the other folder's file. Switching back below must give the
  // first folder's value again, not the one read last.
  setAppPath(other.path());
  EXPECT_EQ(appPath(), other.path());
  EXPECT_EQ(setting("Websuche_Adresse"), QStringLiteral("anders"));
  setAppPath(path());
  EXPECT_EQ(setting("Websuche_Adresse"), QStringLiteral("http://127.0.0.1:9999/s?"));
}

TEST_F(Settings, AppPathDefaultsToTheProgramsFolder) {
  setAppPath(QString());
  EXPECT_EQ(appPath(), QCoreApplication::applicationDirPath());
}

TEST_F(Settings, FoldersAreRelativeToTheInstallation) {
  EXPECT_EQ(installationFolder("Windows"), path("Windows"));
  EXPECT_EQ(installationFolder("Medien\\CD1"), path("Medien/CD1"));
  // An absolute path is kept as it is and not put below the installation folder.
  EXPECT_EQ(installationFolder("/srv/medien"), QStringLiteral("/srv/medien"));
}

}  // namespace
