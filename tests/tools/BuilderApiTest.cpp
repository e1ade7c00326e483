// The builder's API for tests of their own: small installations with exactly
// the rows given, editions, generated headwords, the folder rules and the text
// helpers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "SampleInstallation.h"
#include "platform/core/Error.h"
#include "platform/db/Recordset.h"
#include "tools/builder/Generated.h"
#include "tools/builder/Text.h"

namespace tools::test {
namespace {

class SmallInstallation : public ::testing::Test {
 protected:
  QTemporaryDir temp;
  QString folder = temp.filePath("inst");
  InstallationBuilder b{folder, Content::SettingsOnly};
  void SetUp() override {
    b.setProgramDir(programDir());
    b.withBitmaps(false);
  }
};

TEST_F(SmallInstallation, HoldsExactlyTheRowsGiven) {
  const qint64 haus =
      b.addHeadword({.druckwort = "Haus", .artikel = "Ein <B_F>Haus<D> mit <L_2>Garten<END>."});
  const qint64 garten = b.addHeadword({.druckwort = "Garten", .sections = {"kernbuch", "Tierlex"}});
  b.build();
  EXPECT_EQ(haus, 1);
  EXPECT_EQ(garten, 2);
  auto db = openDb(folder, Db::Lexikon);
  const auto rows = query(*db, "SELECT * FROM Lexikon_Druckwort ORDER BY ID");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]["Druckwort"].toString(), "Haus");
  EXPECT_EQ(rows[0]["Sorthaupt"].toString(), "haus");
  EXPECT_TRUE(rows[0]["kernbuch"].toBool());
  EXPECT_FALSE(rows[0]["Tierlex"].toBool());
  EXPECT_TRUE(rows[1]["Tierlex"].toBool());
  const auto full = query(*db, "SELECT * FROM Volltextsuche WHERE ID = 1");
  ASSERT_EQ(full.size(), 1u);
  EXPECT_EQ(full[0]["Artikel_NurText"].toString(), " Ein Haus mit Garten ");
  // An article without text is an empty one, not Null, unless asked for.
  EXPECT_EQ(query(*db, "SELECT * FROM Lexikon_Artikel WHERE ID = 2")[0]["Artikel"].toString(), "");
  for (const char* table : {"Medien", "WasGeschah", "Englisch_Druckwort", "Referate"})
    EXPECT_TRUE(query(*db, QStringLiteral("SELECT * FROM %1").arg(table)).empty()) << table;
  // The settings rows that every start needs are there.
  EXPECT_EQ(query(*openDb(folder, Db::Support), "SELECT * FROM Programm").size(), 1u);
  EXPECT_EQ(query(*openDb(folder, Db::Support), "SELECT * FROM Lexikon_Farben").size(), 11u);
  EXPECT_TRUE(query(*openDb(folder, Db::Quiz), "SELECT * FROM Quizfragen").empty());
}

TEST_F(SmallInstallation, NullArticleAndRowsOfAnyTable) {
  b.addHeadword({.id = 40, .druckwort = "Leer", .artikel = std::nullopt});
  b.addRow(Db::Lexikon, "Medien",
           {{"ID", 7},
            {"Medien_Art", 0},
            {"Dateiname", "a.jpg"},
            {"CD", "CD4:"},
            {"Beschreibung", "B"},
            {"Unterschrift", "U"},
            {"Sort", 1}});
  b.addTopicPage(
      {.titel = "Seite", .seitenname = "TS_Test", .lexikon = "kernbuch", .rows = {{.x1 = 1, .x2 = 5}}});
  EXPECT_THROW(b.addRow(Db::Lexikon, "Medien", {{"Unsinn", 1}}), plat::Error);
  EXPECT_THROW(b.addRow(Db::Lexikon, "Keine_Tabelle", {}), plat::Error);
  b.build();
  auto db = openDb(folder, Db::Lexikon);
  EXPECT_TRUE(query(*db, "SELECT * FROM Lexikon_Artikel WHERE ID = 40")[0]["Artikel"].isNull());
  EXPECT_EQ(query(*db, "SELECT * FROM Medien")[0]["CD"].toString(), "CD4:");
  auto hotspot = openDb(folder, Db::Hotspot);
  ASSERT_EQ(query(*hotspot, "SELECT * FROM TS_Test").size(), 1u);
  EXPECT_EQ(query(*hotspot, "SELECT * FROM Themenseiten_Menu")[0]["Seitenname"].toString(), "TS_Test");
}

QVariant programmField(const InstallationBuilder& b, const char* field) {
  for (const auto& [name, value] : b.rows(Db::Support, "Programm").front())
    if (name == field) return value;
  return {};
}

TEST_F(SmallInstallation, EditionAndSettingsAreWrittenAsGiven) {
  for (const char* edition : {"1", "2", "3", "4", "5", "6"}) {
    b.setEdition(edition);
    EXPECT_EQ(programmField(b, "Programm_Version").toString(), edition);
  }
  b.setProgramm("Startseite_anzeigen", false).setSetting("Support_Passwort", "anders");
  EXPECT_EQ(b.rows(Db::Support, "Programm").size(), 1u);
  b.build();
  EXPECT_EQ(iniSetting(folder, "Support_Passwort"), "anders");
  const auto programm = query(*openDb(folder, Db::Support), "SELECT * FROM Programm");
  ASSERT_EQ(programm.size(), 1u);
  EXPECT_EQ(programm[0]["Programm_Version"].toString(), "6");
  EXPECT_FALSE(programm[0]["Startseite_anzeigen"].toBool());
  EXPECT_EQ(programm[0]["Starteintrag"].toString(), "willkommen");
}

TEST_F(SmallInstallation, GeneratedHeadwordsGoToTheirSection) {
  b.addHeadword({.druckwort = "Erster"});
  b.addGeneratedHeadwords(50, "Tierlex");
  EXPECT_THROW(b.addGeneratedHeadwords(5, "Sorthaupt"), plat::Error);
  EXPECT_THROW(b.addGeneratedHeadwords(5, "x; DROP TABLE Medien"), plat::Error);
  b.build();
  auto db = openDb(folder, Db::Lexikon);
  const auto rows = query(*db, "SELECT * FROM Lexikon_Druckwort WHERE Tierlex = True ORDER BY ID");
  ASSERT_EQ(rows.size(), 50u);
  EXPECT_EQ(rows.front()["ID"].toLongLong(), 2);
  EXPECT_EQ(rows.front()["Druckwort"].toString(), generatedHeadword(0));
  EXPECT_EQ(query(*db, "SELECT * FROM Lexikon_Artikel").size(), 51u);
  EXPECT_EQ(query(*db, "SELECT * FROM Volltextsuche").size(), 51u);
  // Their links point to entries of the same batch.
  for (const auto& a : query(*db, "SELECT * FROM Lexikon_Artikel WHERE ID > 1")) {
    const QString text = a["Artikel"].toString();
    const qint64 target = text.section("<L_", 1).section('>', 0, 0).toLongLong();
    EXPECT_TRUE(target >= 2 && target <= 51) << text.toStdString();
  }
}

TEST_F(SmallInstallation, ReplacesAnEarlierInstallationButNoOtherFolder) {
  b.addHeadword({.druckwort = "Alt"});
  b.build();
  InstallationBuilder again(folder, Content::SettingsOnly);
  again.setProgramDir(programDir()).withBitmaps(false);
  again.build();
  EXPECT_TRUE(query(*openDb(folder, Db::Lexikon), "SELECT * FROM Lexikon_Druckwort").empty());

  const QString other = temp.filePath("fremd");
  QDir().mkpath(other);
  QFile keep(other + "/wichtig.txt");
  ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
  keep.write("bleibt");
  keep.close();
  InstallationBuilder refused(other, Content::SettingsOnly);
  refused.setProgramDir(programDir()).withBitmaps(false);
  EXPECT_THROW(refused.build(), plat::Error);
  EXPECT_TRUE(QFile::exists(other + "/wichtig.txt"));
}

TEST(BuilderText, FullTextPutsEveryWordBetweenBlanks) {
  struct Case {
    const char* markup;
    const char* text;
  };
  const Case cases[] = {
      {"", " "},
      {"Haus", " Haus "},
      {"<B_F>Haus<D> und Garten.", " Haus und Garten "},
      {"Zeile<NZ>zwei\r\ndrei", " Zeile zwei drei "},
      {"100<_>km, (sehr) weit!", " 100 km sehr weit "},
      {"<PIC \"HDD:a.jpg\", \"Ein Bild\">", " "},
      {"E-Mail und Rock ’n’ Roll", " E-Mail und Rock n Roll "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fullText(QString::fromUtf8(c.markup)), QString::fromUtf8(c.text)) << c.markup;
}

TEST(BuilderText, SortKeyFoldsAsTheIncrementalSearch) {
  struct Case {
    const char* headword;
    const char* key;
  };
  const Case cases[] = {
      {"Haus", "haus"},     {"Äquator", "aquator"}, {"Österreich", "osterreich"}, {"Übersee", "ubersee"},
      {"Straße", "straße"}, {"Façade", "facade"},   {"d'Artagnan", "dartagnan"},  {"a_b`c´d", "abcd"}};
  for (const Case& c : cases)
    EXPECT_EQ(sortKey(QString::fromUtf8(c.headword)), QString::fromUtf8(c.key)) << c.headword;
}

}  // namespace
}  // namespace tools::test
