// Installing update.mdb into Lexikon.mdb: the checks of the file from the
// network, one transaction for both tables, and the shared use of Lexikon.mdb.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include "ServiceTestSupport.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Installation.h"
#include "service/Module1.h"

using namespace servicetest;

namespace {

// gtest builds a new fixture object for each test, so each one starts with its own Inst and rows
// changed by one update never reach the next test.
class DatenbankTest : public ::testing::Test {
 protected:
  Installation Inst;

  // Puts update.mdb with the new notes into the folder "update", changed by `sql`.
  void Update_Ablegen(const char* sql = nullptr) {
    // QFile::open creates the file but not its folder, so the folder has to exist first.
    QDir().mkpath(Inst.Datei(QStringLiteral("update")));
    const QString datei = Inst.Datei(QStringLiteral("update/update.mdb"));
    QFile f(datei);
    // An ASSERT macro returns from the function it stands in, so this helper has to stay void; a
    // failure here ends the helper but not the test that called it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Update_Datenbank(Neue_Notizen()));
    // SQLite opens the same path next, so the buffered bytes must be on disk by then.
    f.close();
    if (!sql) return;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(datei).constData(), &db), SQLITE_OK);
    char* fehler = nullptr;
    // sqlite3_exec runs the statements of `sql` in turn and stops at the first error. EXPECT
    // instead of ASSERT lets the message be freed and the database be closed after a failure too.
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &fehler);
    EXPECT_EQ(rc, SQLITE_OK) << (fehler ? fehler : "");
    sqlite3_free(fehler);
    sqlite3_close(db);
  }

  // Runs the installation and turns a plat::Error into its message; an empty string means success.
  // Other exceptions pass through and fail the test.
  QString Fehler() {
    try {
      Datenbank_Aktualisieren();
    } catch (const plat::Error& e) {
      return e.text();
    }
    return {};
  }

  // A second connection to the installed database, playing the other program that uses it while
  // the update runs.
  std::shared_ptr<plat::Database> Lexikon() {
    return plat::Database::open(Inst.Datei(QStringLiteral("Lexikon.mdb")), false, false,
                                QStringLiteral(";pwd=") + plat::setting(QStringLiteral("Lexikon_Passwort")));
  }
};

TEST_F(DatenbankTest, ErsetztBeideTabellenMitIhrenIDs) {
  Update_Ablegen();
  EXPECT_EQ(Fehler(), QString());
  EXPECT_EQ(Zeilen_Lesen(Inst.Ordner()), Zeilen_von(Neue_Notizen()));
}

// One way to spoil an otherwise good update.mdb. Name becomes part of the gtest name, so it must
// be unique and hold no blanks or punctuation.
struct Abweisung {
  const char* Name;
  const char* Sql;
  const char* Grund;  // a piece of the message
};

class AbgewieseneDatenbank : public DatenbankTest, public ::testing::WithParamInterface<Abweisung> {};

TEST_P(AbgewieseneDatenbank, AendertNichts) {
  Update_Ablegen(GetParam().Sql);
  const QString text = Fehler();
  EXPECT_TRUE(text.startsWith(QStringLiteral("Das Update konnte nicht installiert werden")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromUtf8(GetParam().Grund))) << text.toStdString();
  // Both tables must still hold the old rows, whatever point the installation had reached when it
  // gave up.
  EXPECT_EQ(Zeilen_Lesen(Inst.Ordner()), Inst.Alte_Zeilen());
}

// SichtStattTabelle is reported through the renamed table Alt, not through the view.
// DoppelteSchluessel declares ID without PRIMARY KEY, because only then can update.mdb itself hold
// the ID 7 twice.
INSTANTIATE_TEST_SUITE_P(
    Dateien, AbgewieseneDatenbank,
    ::testing::Values(
        Abweisung{"Sicht", "CREATE VIEW Alles AS SELECT * FROM Aktuell;", "„Alles“ (view)"},
        Abweisung{"Ausloeser",
                  "CREATE TABLE Protokoll (x TEXT); DROP TABLE Protokoll;"
                  "CREATE TRIGGER Spur AFTER DELETE ON Aktuell BEGIN SELECT 1; END;",
                  "„Spur“ (trigger)"},
        Abweisung{"SichtStattTabelle",
                  "ALTER TABLE Aktuell RENAME TO Alt; CREATE VIEW Aktuell AS SELECT * FROM Alt;",
                  "unerwartete Tabelle „Alt“"},
        Abweisung{"VirtuelleTabelle", "CREATE VIRTUAL TABLE Suche USING fts4(x);", "virtuelle Tabelle"},
        Abweisung{"FremdeTabelle", "CREATE TABLE Geheim (x TEXT);", "unerwartete Tabelle „Geheim“"},
        Abweisung{"FehlendesFeld",
                  "DROP TABLE Aktuell; CREATE TABLE Aktuell (ID INTEGER PRIMARY KEY, Datumtext TEXT, "
                  "Ueberschrift TEXT);",
                  "fehlt das Feld „Info“"},
        Abweisung{"KeineDerTabellen", "DROP TABLE Aktuell; DROP TABLE Artikel_Aktuell;",
                  "keine der Tabellen"},
        Abweisung{
            "DoppelteSchluessel",
            "DROP TABLE Aktuell; CREATE TABLE Aktuell (ID INTEGER, Info TEXT, Ueberschrift TEXT, Datumtext "
            "TEXT); INSERT INTO Aktuell VALUES (7, 'a', 'b', 'c'); INSERT INTO Aktuell VALUES (7, 'd', "
            "'e', 'f');",
            "schon vorhanden"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DatenbankTest, OhneOderMitKaputterUpdateDatenbankAendertSichNichts) {
  EXPECT_TRUE(Fehler().contains(QStringLiteral("nicht gefunden")));
  QDir().mkpath(Inst.Datei(QStringLiteral("update")));
  QFile f(Inst.Datei(QStringLiteral("update/update.mdb")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The letter x repeated 8192 times contains no SQLite header, so the file is found but is no
  // readable database.
  f.write(QByteArray(8192, 'x'));
  f.close();
  EXPECT_FALSE(Fehler().isEmpty());
  EXPECT_EQ(Zeilen_Lesen(Inst.Ordner()), Inst.Alte_Zeilen());
}

TEST_F(DatenbankTest, EineFehlendeTabelleBleibtWieSieWar) {
  // One missing table is allowed, unlike the case KeineDerTabellen, where both are gone and the
  // file is rejected.
  Update_Ablegen("DROP TABLE Artikel_Aktuell;");
  EXPECT_EQ(Fehler(), QString());
  const Zeilen z = Zeilen_Lesen(Inst.Ordner());
  EXPECT_EQ(z.Aktuell, Zeilen_von(Neue_Notizen()).Aktuell);
  EXPECT_EQ(z.Artikel_Aktuell, Inst.Alte_Zeilen().Artikel_Aktuell);
}

TEST_F(DatenbankTest, EineLeereTabelleLeertDieTabelle) {
  // The table is present but has no rows. That counts as new content and empties Aktuell, while a
  // missing table leaves the old rows alone.
  Update_Ablegen("DELETE FROM Aktuell;");
  EXPECT_EQ(Fehler(), QString());
  const Zeilen z = Zeilen_Lesen(Inst.Ordner());
  EXPECT_TRUE(z.Aktuell.isEmpty());
  EXPECT_EQ(z.Artikel_Aktuell, Zeilen_von(Neue_Notizen()).Artikel_Aktuell);
}

TEST_F(DatenbankTest, NullWerteWerdenUebernommen) {
  Update_Ablegen("UPDATE Aktuell SET Info = NULL WHERE ID = 500;");
  EXPECT_EQ(Fehler(), QString());
  // A separator at the very end means that the last field of the row came back empty.
  EXPECT_TRUE(Zeilen_Lesen(Inst.Ordner()).Aktuell.first().endsWith(u'|'));
}

TEST_F(DatenbankTest, DasLexikonDarfDieDatenbankGleichzeitigLesen) {
  Update_Ablegen();
  auto db = Lexikon();
  auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Aktuell"), plat::dbOpenDynaset);
  // The recordset stands on a row during the update, so db and rs have to live until after the
  // call of Fehler().
  rs->MoveFirst();
  EXPECT_EQ(Fehler(), QString());
  EXPECT_EQ(Zeilen_Lesen(Inst.Ordner()), Zeilen_von(Neue_Notizen()));
}

TEST_F(DatenbankTest, GesperrteDatenbankWirdNachKurzerWartezeitGemeldet) {
  Update_Ablegen();
  auto db = Lexikon();
  db->BeginTrans();
  // The DELETE takes SQLite's write lock, and the open transaction holds it until Rollback.
  db->Execute(QStringLiteral("DELETE FROM Aktuell WHERE ID = 1"));
  QElapsedTimer uhr;
  uhr.start();
  const QString text = Fehler();
  // The update has to wait for the busy timeout before it gives up; up to 100 ms less is accepted.
  EXPECT_GE(uhr.elapsed(), plat::Database::kBusyTimeoutMs - 100);
  EXPECT_TRUE(text.contains(QStringLiteral("wird gerade von einem anderen Programm benutzt")))
      << text.toStdString();
  // The rollback brings back the row with ID 1; without it the comparison with the old rows could
  // not hold.
  db->Rollback();
  EXPECT_EQ(Zeilen_Lesen(Inst.Ordner()), Inst.Alte_Zeilen());
}

TEST(Pfad_Bereinigen, KuerztFolgenVonRueckstrichen) {
  // In the source text two backslashes stand for one. The second case therefore turns three after
  // "C:" into one and two after "support" into one. A run at the end shrinks to one but is not
  // dropped, and forward slashes stay.
  const std::pair<const char*, const char*> Faelle[] = {
      {"C:\\\\update.zip", "C:\\update.zip"},
      {"C:\\\\\\support\\\\willkommen.rtf", "C:\\support\\willkommen.rtf"},
      {"ohne/rueckstrich", "ohne/rueckstrich"},
      {"D:\\Lexikon\\", "D:\\Lexikon\\"},
      {"D:\\Lexikon\\\\", "D:\\Lexikon\\"},
      {"", ""},
  };
  for (const auto& [ein, aus] : Faelle)
    EXPECT_EQ(Pfad_Bereinigen(QString::fromUtf8(ein)), QString::fromUtf8(aus)) << ein;
}

}  // namespace
