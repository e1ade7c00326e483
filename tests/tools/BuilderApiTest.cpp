// The builder's API for tests of their own: small installations with exactly
// the rows given, editions, generated headwords, the folder rules and the text
// helpers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "SampleInstallation.h"
#include "platform/core/Error.h"
#include "platform/db/Recordset.h"
#include "tools/builder/Dictionary.h"
#include "tools/builder/Generated.h"
#include "tools/builder/Text.h"

namespace tools::test {
namespace {

class SmallInstallation : public ::testing::Test {
 protected:
  // The order of these members matters: folder is made from temp, and b from folder. They are
  // destroyed in reverse, so the temporary folder is removed last.
  QTemporaryDir temp;
  QString folder = temp.filePath("inst");
  InstallationBuilder b{folder, Content::SettingsOnly};
  void SetUp() override {
    b.setProgramDir(programDir());
    b.withBitmaps(false);
  }
};

TEST_F(SmallInstallation, HoldsExactlyTheRowsGiven) {
  // The link <L_2> names an entry that is added only afterwards. This works because IDs are handed
  // out in order, starting at 1.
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
  // No section was given for Haus, so it went to kernbuch. Garten names its sections itself.
  EXPECT_TRUE(rows[0]["kernbuch"].toBool());
  EXPECT_FALSE(rows[0]["Tierlex"].toBool());
  EXPECT_TRUE(rows[1]["Tierlex"].toBool());
  const auto full = query(*db, "SELECT * FROM Volltextsuche WHERE ID = 1");
  ASSERT_EQ(full.size(), 1u);
  // The tags and the full stop are gone, and one blank stands at each end.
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
  // nullopt asks for a Null article, while leaving the field out gives an empty one. The ID is
  // given here instead of being handed out.
  b.addHeadword({.id = 40, .druckwort = "Leer", .artikel = std::nullopt});
  b.addRow(Db::Lexikon, "Medien",
           {{"ID", 7},
            {"Medien_Art", 0},
            {"Dateiname", "a.jpg"},
            {"CD", "CD4:"},
            {"Beschreibung", "B"},
            {"Unterschrift", "U"},
            {"Sort", 1}});
  // A topic page becomes a table of its own in the hotspot database, named after seitenname and
  // with one record for each of its rows, and also gets an entry in Themenseiten_Menu.
  b.addTopicPage(
      {.titel = "Seite", .seitenname = "TS_Test", .lexikon = "kernbuch", .rows = {{.x1 = 1, .x2 = 5}}});
  // Unknown fields and tables are refused when the row is added, not at build time. The build
  // below must still succeed after both refusals.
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

// Looks up a field in the builder's first Programm row, before anything is written to a database.
// A name that is not there gives an invalid QVariant, whose text is empty.
QVariant programmField(const InstallationBuilder& b, const char* field) {
  for (const auto& [name, value] : b.rows(Db::Support, "Programm").front())
    if (name == field) return value;
  return {};
}

TEST_F(SmallInstallation, EditionAndSettingsAreWrittenAsGiven) {
  // Each call replaces the edition set before, so the last one, 6, is what the database holds
  // after the build.
  for (const char* edition : {"1", "2", "3", "4", "5", "6"}) {
    b.setEdition(edition);
    EXPECT_EQ(programmField(b, "Programm_Version").toString(), edition);
  }
  b.setProgramm("Startseite_anzeigen", false).setSetting("Support_Passwort", "anders");
  // Changing a field must alter the existing row; a second one would leave it open which counts.
  EXPECT_EQ(b.rows(Db::Support, "Programm").size(), 1u);
  b.build();
  EXPECT_EQ(iniSetting(folder, "Support_Passwort"), "anders");
  const auto programm = query(*openDb(folder, Db::Support), "SELECT * FROM Programm");
  ASSERT_EQ(programm.size(), 1u);
  EXPECT_EQ(programm[0]["Programm_Version"].toString(), "6");
  EXPECT_FALSE(programm[0]["Startseite_anzeigen"].toBool());
  // This field was not set here, so it shows that the other defaults survive the changes.
  EXPECT_EQ(programm[0]["Starteintrag"].toString(), "willkommen");
}

TEST_F(SmallInstallation, GeneratedHeadwordsGoToTheirSection) {
  // Takes ID 1, so the 50 generated entries get the IDs 2 to 51.
  b.addHeadword({.druckwort = "Erster"});
  b.addGeneratedHeadwords(50, "Tierlex");
  // Sorthaupt is a field of the headword table but not a section, so being a known column is not
  // enough. Text that is no field name at all is refused as well.
  EXPECT_THROW(b.addGeneratedHeadwords(5, "Sorthaupt"), plat::Error);
  EXPECT_THROW(b.addGeneratedHeadwords(5, "x; DROP TABLE Medien"), plat::Error);
  b.build();
  auto db = openDb(folder, Db::Lexikon);
  const auto rows = query(*db, "SELECT * FROM Lexikon_Druckwort WHERE Tierlex = True ORDER BY ID");
  ASSERT_EQ(rows.size(), 50u);
  EXPECT_EQ(rows.front()["ID"].toLongLong(), 2);
  EXPECT_EQ(rows.front()["Druckwort"].toString(), generatedHeadword(0));
  // One article and one full-text row for each headword: the 50 generated ones and Erster.
  EXPECT_EQ(query(*db, "SELECT * FROM Lexikon_Artikel").size(), 51u);
  EXPECT_EQ(query(*db, "SELECT * FROM Volltextsuche").size(), 51u);
  // Their links point to entries of the same batch.
  for (const auto& a : query(*db, "SELECT * FROM Lexikon_Artikel WHERE ID > 1")) {
    const QString text = a["Artikel"].toString();
    // Takes the number of the first link: from "a <L_17>b" the first cut leaves "17>b" and the
    // second "17". An article without a link gives 0, which the range check below rejects.
    const qint64 target = text.section("<L_", 1).section('>', 0, 0).toLongLong();
    EXPECT_TRUE(target >= 2 && target <= 51) << text.toStdString();
  }
}

TEST_F(SmallInstallation, GeneratedDictionaryHoldsBothDirectionsWithArticles) {
  b.addEnglish("Haus", u'D', "<B_F>Haus<D> house");
  // 400 stands for pairs, one entry for each direction, so 800 rows follow the one added by hand
  // and take the IDs 2 to 801.
  b.addGeneratedDictionary(400);
  b.build();
  auto db = openDb(folder, Db::Lexikon);
  const auto rows = query(*db, "SELECT * FROM Englisch_Druckwort WHERE ID > 1 ORDER BY ID");
  ASSERT_EQ(rows.size(), 800u);
  // The expected headwords come from a dictionary loaded separately. The comparison holds only if
  // entry(n) gives the same word for the same n each time.
  const Dictionary d = Dictionary::installed();
  QSet<QString> distinct;
  int phrases = 0;
  for (int n = 0; n < 800; ++n) {
    const auto& r = rows[size_t(n)];
    // n counts from 0 and ID 1 is taken, hence the shift by 2. The article check below undoes it
    // with ID - 2.
    EXPECT_EQ(r["ID"].toLongLong(), n + 2);
    EXPECT_EQ(r["DE"].toString(), n % 2 == 0 ? "E" : "D");
    EXPECT_EQ(r["Druckwort"].toString(), d.entry(n).druckwort);
    EXPECT_EQ(r["Sorthaupt"].toString(), sortKey(r["Druckwort"].toString()));
    distinct.insert(r["Druckwort"].toString());
    // Three blanks mean at least four words.
    if (r["Druckwort"].toString().count(' ') >= 3) ++phrases;
  }
  // Repeats are wanted: fewer than 780 different headwords among 800 rows means that at least 21
  // rows repeat an earlier one.
  EXPECT_LT(distinct.size(), 780) << "headwords repeat";
  EXPECT_GT(phrases, 20) << "long phrases";
  EXPECT_EQ(query(*db, "SELECT * FROM Lexikon_Artikel").size(), 801u);
  EXPECT_EQ(query(*db, "SELECT * FROM Volltextsuche").size(), 801u);
  // Each article begins with its headword and links within the batch.
  for (const auto& a : query(*db, "SELECT * FROM Lexikon_Artikel WHERE ID > 1")) {
    const QString text = a["Artikel"].toString();
    EXPECT_TRUE(text.startsWith("<B_F>" + d.entry(int(a["ID"].toLongLong() - 2)).druckwort + "<D>"))
        << text.toStdString();
    const qint64 target = text.section("<L_", 1).section('>', 0, 0).toLongLong();
    EXPECT_TRUE(target >= 2 && target <= 801) << text.toStdString();
  }
}

TEST_F(SmallInstallation, EnglishSectionListsOneDirectionInSortOrderWithItsIndex) {
  // The words are added out of order and with both directions mixed, so neither the order of IDs
  // nor a missing filter could give the expected lists by chance.
  for (const auto& [wort, de] : std::vector<std::pair<QString, QChar>>{{"Zaun", 'D'},
                                                                       {"tree", 'E'},
                                                                       {"Äpfel", 'D'},
                                                                       {"Apfel", 'D'},
                                                                       {"apple", 'E'},
                                                                       {"Ärger", 'd'},
                                                                       {"Baum", 'D'}})
    b.addEnglish(wort, de, "<B_F>" + wort + "<D>");
  b.build();
  auto db = openDb(folder, Db::Lexikon);
  // The index that lists one direction in the order of the sort key.
  bool indexed = false;
  // Looks for the index in the schema of the finished database, by its table and field list and
  // not by its name.
  for (const auto& o : db->schemaObjects())
    indexed |= o.type == "index" && o.tableName == "Englisch_Druckwort" &&
               o.sql.contains("(DE, Sorthaupt)", Qt::CaseInsensitive);
  EXPECT_TRUE(indexed);
  const auto words = [&](const char* sql) {
    QStringList out;
    for (const auto& r : query(*db, sql)) out << r["Druckwort"].toString();
    return out;
  };
  // Equal sort keys keep the order of their IDs; a lower-case 'd' counts as 'D'.
  EXPECT_EQ(words("SELECT * FROM Englisch_Druckwort WHERE DE = 'D' ORDER BY Sorthaupt;"),
            QStringList({"Äpfel", "Apfel", "Ärger", "Baum", "Zaun"}));
  EXPECT_EQ(words("SELECT * FROM Englisch_Druckwort WHERE DE = 'E' ORDER BY Sorthaupt;"),
            QStringList({"apple", "tree"}));
}

TEST(Schema, IndexesOverSeveralFields) {
  // An index name is made of the table and its fields, joined by underscores. Only the one over ID
  // is unique here, since DE and Sorthaupt may repeat together.
  const std::vector<QString> sql = createIndexSql(*findTable(Db::Lexikon, "Englisch_Druckwort"));
  EXPECT_NE(std::find(sql.begin(), sql.end(),
                      "CREATE INDEX Englisch_Druckwort_DE_Sorthaupt ON Englisch_Druckwort (DE, Sorthaupt)"),
            sql.end());
  EXPECT_NE(std::find(sql.begin(), sql.end(),
                      "CREATE UNIQUE INDEX Englisch_Druckwort_ID ON Englisch_Druckwort (ID)"),
            sql.end());
}

TEST(Dictionary, TakesTheWordListsOrMakesWordsUp) {
  QTemporaryDir temp;
  const QString list = temp.filePath("words");
  QFile f(list);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The literal is split after \x9F because the e that follows is a hex digit and would otherwise
  // become part of the escape.
  f.write(
      "house\nhouse's\n\nto and fro\nStra\xC3\x9F"
      "e\n");
  f.close();
  // The form with 's and the empty line are left out, while an entry of several words stays whole.
  EXPECT_EQ(dictionaryWords(u'E', list), QStringList({"house", "to and fro", "Straße"}));
  // Without a list: made-up words, the German ones with umlauts and ß.
  for (const QString& missing : {temp.filePath("none"), QString()}) {
    const QStringList german = dictionaryWords(u'D', missing);
    ASSERT_GT(german.size(), 1000);
    EXPECT_TRUE(std::any_of(german.begin(), german.end(), [](const QString& w) { return w.contains(u'ß'); }));
    EXPECT_TRUE(std::any_of(german.begin(), german.end(), [](const QString& w) { return w.contains(u'ü'); }));
    // Made-up words may repeat, but more than nine tenths of them must be different.
    EXPECT_GT(QSet<QString>(german.begin(), german.end()).size(), german.size() * 9 / 10);
    EXPECT_NE(dictionaryWords(u'E', missing), german);
  }
  // Even entries take English words, odd ones German.
  const Dictionary d({"house"}, {"Haus"});
  for (int n = 0; n < 40; ++n) {
    const DictionaryEntry e = d.entry(n);
    EXPECT_EQ(e.de, n % 2 == 0 ? u'E' : u'D');
    EXPECT_TRUE(e.druckwort.contains(n % 2 == 0 ? "house" : "Haus")) << e.druckwort.toStdString();
  }
}

TEST_F(SmallInstallation, ReplacesAnEarlierInstallationButNoOtherFolder) {
  b.addHeadword({.druckwort = "Alt"});
  b.build();
  // Builds into the same folder while the first installation is still there. The headword Alt must
  // be gone afterwards, so the old database is replaced and not added to.
  InstallationBuilder again(folder, Content::SettingsOnly);
  again.setProgramDir(programDir()).withBitmaps(false);
  again.build();
  EXPECT_TRUE(query(*openDb(folder, Db::Lexikon), "SELECT * FROM Lexikon_Druckwort").empty());

  const QString other = temp.filePath("fremd");
  QDir().mkpath(other);
  QFile keep(other + "/wichtig.txt");
  ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
  keep.write("bleibt");
  // Closing writes the buffered text to disk before the builder looks at the folder.
  keep.close();
  InstallationBuilder refused(other, Content::SettingsOnly);
  refused.setProgramDir(programDir()).withBitmaps(false);
  // The folder holds a file but no earlier installation, so the build has to stop before it
  // deletes anything.
  EXPECT_THROW(refused.build(), plat::Error);
  EXPECT_TRUE(QFile::exists(other + "/wichtig.txt"));
}

TEST(BuilderText, FullTextPutsEveryWordBetweenBlanks) {
  struct Case {
    const char* markup;
    const char* text;
  };
  // Tags and punctuation turn into blanks, and a run of blanks shrinks to one. A picture tag goes
  // as a whole, with the caption inside it. Hyphens stay, so E-Mail remains one word, but the
  // curly quotes around n are dropped. Even an empty text gives one blank.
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
  // Accents and the dots of umlauts are dropped and capitals become small, but ß stays.
  // Apostrophes, underscores and free-standing accents vanish without leaving a gap, so a_b`c´d
  // becomes abcd.
  const Case cases[] = {
      {"Haus", "haus"},     {"Äquator", "aquator"}, {"Österreich", "osterreich"}, {"Übersee", "ubersee"},
      {"Straße", "straße"}, {"Façade", "facade"},   {"d'Artagnan", "dartagnan"},  {"a_b`c´d", "abcd"}};
  for (const Case& c : cases)
    EXPECT_EQ(sortKey(QString::fromUtf8(c.headword)), QString::fromUtf8(c.key)) << c.headword;
}

}  // namespace
}  // namespace tools::test
