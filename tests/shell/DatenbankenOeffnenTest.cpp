// The three databases of the start open at once (prepared ahead or not); whatever fails, the message
// names the first file that fails (or the first password setting missing),
// in the order Lexikon.mdb, Hotspot.mdb, Support.mdb.
#include <QFile>

#include "ShellTestSupport.h"
#include "platform/db/Database.h"
#include "platform/sys/Installation.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"
#include "tests/common/Installationsdatei.h"

using namespace shelltest;

namespace {

QString Pfad(const char* Datei) { return Pfad_Bereinigen(App_Pfad + u'\\' + QString::fromLatin1(Datei)); }

// The text of the error f ends with.
QString Fehlertext(const std::function<void()>& f) {
  try {
    f();
  } catch (const plat::Error& e) {
    return e.text();
  }
  return QStringLiteral("(kein Fehler)");
}

// What the start reports for a file that does not open: the file as the file system writes its
// path, then the database's own message.
QString Dateifehler(const char* Datei, const char* Schluessel) {
  return QStringLiteral("Die Datenbank „%1“ kann nicht geöffnet werden.\r\n")
             .arg(Pfad(Datei).replace(u'\\', u'/')) +
         Fehlertext([&] {
           plat::Database::open(Pfad(Datei), false, false,
                                QStringLiteral(";pwd=") + plat::setting(QString::fromLatin1(Schluessel)));
         });
}

QString Einstellungsfehler(const char* Schluessel) {
  return Fehlertext([&] { plat::setting(QString::fromLatin1(Schluessel)); });
}

struct Fall {
  const char* name;
  std::vector<std::pair<QByteArray, QByteArray>> Ini;  // replacements in Installation.ini
  std::vector<const char*> Fehlende;                   // database files removed
  std::function<QString()> Erwartet;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class DatenbankenOeffnen : public ShellTest, public ::testing::WithParamInterface<Fall> {};

// Alike whether the start prepared the opens or not.
TEST_P(DatenbankenOeffnen, NamesTheFirstFileThatFails) {
  const Fall& f = GetParam();
  for (const bool vorbereitet : {false, true}) {
    SCOPED_TRACE(vorbereitet ? "vorbereitet" : "ohne Vorbereitung");
    Installation inst({}, false);
    for (const auto& [alt, neu] : f.Ini) Installationsdatei_Ersetzen(inst.Ordner(), alt, neu);
    for (const char* Datei : f.Fehlende)
      ASSERT_TRUE(QFile::remove(inst.Ordner() + u'/' + QString::fromLatin1(Datei)));
    plat::setAppPath(inst.Ordner());
    if (vorbereitet) Datenbanken_Vorbereiten();
    Vorbereiten(inst.Ordner());
    const QString Erwartet = f.Erwartet();
    ASSERT_FALSE(Erwartet.endsWith(QStringLiteral("(kein Fehler)"))) << Erwartet.toStdString();
    EXPECT_EQ(Fehlertext(Datenbanken_Oeffnen), Erwartet);
  }
}

// Opens prepared for one folder or password are not taken for another.
TEST_F(ShellTest, PreparedOpensCountOnlyForTheirFolderAndPasswords) {
  Installation erste({}, false), zweite({}, false);
  plat::setAppPath(erste.Ordner());
  Datenbanken_Vorbereiten();
  Vorbereiten(zweite.Ordner());
  Datenbanken_Oeffnen();
  EXPECT_EQ(DB_Lexikon->path(), Pfad("Lexikon.mdb"));
  EXPECT_TRUE(DB_Support->path().startsWith(zweite.Ordner()));

  Datenbanken_Vorbereiten();
  Installationsdatei_Ersetzen(zweite.Ordner(), "Hotspot_Passwort=Themenseite-4826",
                              "Hotspot_Passwort=falsch");
  EXPECT_EQ(Fehlertext(Datenbanken_Oeffnen), Dateifehler("Hotspot.mdb", "Hotspot_Passwort"));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DatenbankenOeffnen,
    ::testing::Values(Fall{"FalschesKennwortVorFehlenderDatei",
                           {{"Lexikon_Passwort=Kernbuch-7319", "Lexikon_Passwort=falsch"}},
                           {"Support.mdb"},
                           [] { return Dateifehler("Lexikon.mdb", "Lexikon_Passwort"); }},
                      Fall{"FehlendeDateiVorFalschemKennwort",
                           {{"Support_Passwort=Support-5170", "Support_Passwort=falsch"}},
                           {"Hotspot.mdb"},
                           [] { return Dateifehler("Hotspot.mdb", "Hotspot_Passwort"); }},
                      Fall{"NurDieLetzteDatei",
                           {{"Support_Passwort=Support-5170", "Support_Passwort=Hotspot-0000"}},
                           {},
                           [] { return Dateifehler("Support.mdb", "Support_Passwort"); }},
                      Fall{"FehlendeDateiVorFehlendemKennwort",
                           {{"Support_Passwort=", "Support_Kennwort="}},
                           {"Hotspot.mdb"},
                           [] { return Dateifehler("Hotspot.mdb", "Hotspot_Passwort"); }},
                      Fall{"FehlendesKennwortVorFalschemKennwort",
                           {{"Lexikon_Passwort=", "Lexikon_Kennwort="},
                            {"Hotspot_Passwort=Themenseite-4826", "Hotspot_Passwort=falsch"}},
                           {},
                           [] { return Einstellungsfehler("Lexikon_Passwort"); }},
                      Fall{"FehlendesKennwortNachGeoeffneterDatei",
                           {{"Hotspot_Passwort=", "Hotspot_Kennwort="}},
                           {},
                           [] { return Einstellungsfehler("Hotspot_Passwort"); }}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace
