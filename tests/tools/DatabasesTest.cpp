// The sample's four databases: passwords, every table and field of the schema
// with its type, and content that the windows rely on.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QSet>

#include "SampleInstallation.h"
#include "platform/db/Recordset.h"

namespace tools::test {
namespace {

// Checks the contents of the sample databases by reading them the way a program would: open one
// through sampleDb, fetch rows with query, compare. query hands back the whole result as a list of
// maps from field name to value; where a test needs the cursor, a search or the type of a field,
// it uses OpenRecordset. Nothing here writes, so the tests depend neither on each other nor on
// their order. Many checks follow a reference from one table to another, or from a row to a table
// or file it names, so a change to the sample content in one place may need a matching change
// elsewhere.
const Db kMainDbs[] = {Db::Lexikon, Db::Hotspot, Db::Support, Db::Quiz};

TEST(SampleDatabases, OpenWithThePasswordOfInstallationIniOnly) {
  for (Db db : kMainDbs) {
    SCOPED_TRACE(fileName(db).toStdString());
    EXPECT_NO_THROW(sampleDb(db));
    const QString path = sampleFolder() + '/' + fileName(db);
    try {
      // Opens the file directly, because sampleDb takes no password from the caller. The open has
      // to throw a DbError of kind WrongPassword; another kind of DbError fails the comparison in
      // the handler.
      plat::Database::open(path, false, false, QStringLiteral(";pwd=falsch"));
      // Reached only if the open did not throw. Without this line a database that accepts any
      // password would pass unnoticed.
      ADD_FAILURE() << "opened with a wrong password";
    } catch (const plat::DbError& e) {
      EXPECT_EQ(e.kind(), plat::DbError::Kind::WrongPassword);
    }
  }
}

TEST(SampleDatabases, HoldEveryTableAndFieldOfTheSchema) {
  for (const TableDef& t : schema()) {
    // The tables of the update database live in the update archive, and the archive test in
    // FilesTest.cpp compares them with the schema.
    if (t.db == Db::Update) continue;
    SCOPED_TRACE((fileName(t.db) + ' ' + t.name).toStdString());
    auto db = sampleDb(t.db);
    ASSERT_TRUE(db->tableExists(t.name));
    const QStringList fields = db->fieldNames(t.name);
    // Has to hold before the loop below, which uses the index of the schema field to read the list
    // from the database.
    ASSERT_EQ(fields.size(), qsizetype(t.fields.size()));
    // Compares by position, so the order of the fields counts as well as their names.
    for (size_t i = 0; i < t.fields.size(); ++i) EXPECT_EQ(fields[qsizetype(i)], t.fields[i].name);
  }
}

TEST(SampleDatabases, TopicPageAndSlideShowTablesHaveTheirKindsFields) {
  auto hotspot = sampleDb(Db::Hotspot);
  auto lexikon = sampleDb(Db::Lexikon);
  // Looks the table up in the Hotspot database and asks only that the fields of the kind are
  // present; further fields and another order are allowed. The ASSERT in it leaves just the
  // lambda, so the tables after a missing one are still checked.
  const auto expectFields = [&](const QString& table, const std::vector<FieldDef>& kind) {
    SCOPED_TRACE(table.toStdString());
    ASSERT_TRUE(hotspot->tableExists(table));
    const QStringList fields = hotspot->fieldNames(table);
    for (const FieldDef& f : kind) EXPECT_TRUE(fields.contains(f.name)) << f.name.toStdString();
  };
  // Page names are table names: each Seitenname has to exist as a table of its own in the same
  // database.
  const auto pages = query(*hotspot, "SELECT Seitenname FROM Themenseiten_Menu");
  ASSERT_GE(pages.size(), 4u);
  for (const auto& row : pages) expectFields(row["Seitenname"].toString(), hotspotPageFields());
  // For media of kind 6 Dateiname holds the name of a table, not of a file. The row stands in the
  // Lexikon database, the table it names in the Hotspot database.
  const auto shows = query(*lexikon, "SELECT Dateiname FROM Medien WHERE Medien_Art = 6");
  ASSERT_FALSE(shows.empty());
  for (const auto& row : shows) expectFields(row["Dateiname"].toString(), slideShowFields());
}

TEST(SampleDatabases, YesNoFieldsHoldMinusOneAndZeroAndReadAsBool) {
  auto db = sampleDb(Db::Lexikon);
  // Four counts over the same field prove that it holds nothing but -1 and 0. If -1 and True match
  // equally many rows, and these plus the zeros give the full count, no row is left over. With 100
  // rows, 60 true and 39 zero, the sum of 99 would betray one null.
  const auto raw = query(*db, "SELECT COUNT(*) AS n FROM Lexikon_Druckwort WHERE kernbuch = -1");
  const auto yes = query(*db, "SELECT COUNT(*) AS n FROM Lexikon_Druckwort WHERE kernbuch = True");
  const auto no = query(*db, "SELECT COUNT(*) AS n FROM Lexikon_Druckwort WHERE kernbuch = 0");
  const auto all = query(*db, "SELECT COUNT(*) AS n FROM Lexikon_Druckwort");
  EXPECT_EQ(raw[0]["n"], yes[0]["n"]);
  EXPECT_EQ(yes[0]["n"].toLongLong() + no[0]["n"].toLongLong(), all[0]["n"].toLongLong());
  auto rs = db->OpenRecordset("SELECT * FROM Lexikon_Druckwort WHERE Sorthaupt = 'willkommen'");
  ASSERT_FALSE(rs->Eof());
  // The stored number has to arrive as a real Bool, not as an integer that merely converts to one.
  EXPECT_EQ(rs->Field("kernbuch").typeId(), QMetaType::Bool);
  EXPECT_TRUE(rs->Field("kernbuch").toBool());
  EXPECT_FALSE(rs->Field("Tierlex").toBool());
}

TEST(SampleDatabases, SettingsRowsOfferEverySection) {
  auto support = sampleDb(Db::Support);
  const auto programm = query(*support, "SELECT * FROM Programm");
  // The settings are a single row; the ASSERT also protects the access to element 0 below.
  ASSERT_EQ(programm.size(), 1u);
  const QVariantMap& p = programm[0];
  EXPECT_EQ(p["Programm_Version"].toString(), "3");
  EXPECT_TRUE(p["Update_anzeigen"].toBool());
  EXPECT_TRUE(p["Startseite_anzeigen"].toBool());
  EXPECT_EQ(p["CD_DVD_Selector"].toInt(), 2);
  EXPECT_TRUE(p["Update_Verzeichnis"].toString().startsWith("http://127.0.0.1"));
  auto lexikon = sampleDb(Db::Lexikon);
  auto start =
      lexikon->OpenRecordset("SELECT * FROM Lexikon_Druckwort WHERE kernbuch=True ORDER BY Sorthaupt;");
  // The start entry has to be found among the kernbuch headwords, since the recordset holds only
  // those. FindFirst reports a failed search through NoMatch, not through Eof.
  start->FindFirst("sorthaupt = '" + p["Starteintrag"].toString() + "'");
  EXPECT_FALSE(start->NoMatch());

  const auto kinds = query(*support, "SELECT * FROM Lexikon_Medienauswahl");
  ASSERT_EQ(kinds.size(), 1u);
  for (const char* f : {"Bild", "Klang", "Video", "Objekt3D", "Zusatztext", "Internetlink"})
    EXPECT_TRUE(kinds[0][f].toBool()) << f;
  const auto colours = query(*support, "SELECT * FROM Lexikon_Farben ORDER BY ID");
  // Eleven rows sorted by ID, together with the comparison in the loop, mean the IDs run from 0 to
  // 10 without a gap or a duplicate.
  ASSERT_EQ(colours.size(), 11u);
  for (int i = 0; i <= 10; ++i) {
    EXPECT_EQ(colours[size_t(i)]["ID"].toInt(), i);
    for (const char* f : {"rot1", "gruen1", "blau1", "rot2", "gruen2", "blau2", "rot3", "gruen3", "blau3"}) {
      const int v = colours[size_t(i)][f].toInt();
      // Three colours per row, each with a red, green and blue part that has to fit into one byte.
      EXPECT_TRUE(v >= 0 && v <= 255) << f;
    }
  }
}

TEST(SampleDatabases, EverySectionHasItsHeadwordsAndCategoryFields) {
  auto db = sampleDb(Db::Lexikon);
  // One section of the lexicon: the yes/no column that marks its headwords, the least number of
  // rows, and which of the fields Sort1 to Sort3 must be filled in every one of them. A false flag
  // makes no demand, so the field may be filled or empty.
  struct Case {
    const char* column;
    int atLeast;
    bool sort1, sort2, sort3;
  };
  const Case cases[] = {{"kernbuch", 60, false, false, false},    {"Personenlex", 10, true, true, true},
                        {"Laenderlex", 10, true, false, false},   {"Tierlex", 10, true, true, false},
                        {"Medizinlex", 8, false, false, false},   {"Computerlex", 8, true, false, false},
                        {"Boersenlex", 8, false, false, false},   {"olympialex", 8, true, false, false},
                        {"Fremdwortlex", 10, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    // A column name cannot be passed as a query parameter, so it is put into the SQL text; the
    // names come from the fixed list above.
    const auto rows =
        query(*db, QStringLiteral("SELECT * FROM Lexikon_Druckwort WHERE %1 = True").arg(c.column));
    EXPECT_GE(int(rows.size()), c.atLeast);
    for (const auto& r : rows) {
      if (c.sort1) {
        EXPECT_FALSE(r["Sort1"].toString().isEmpty()) << r["Druckwort"].toString().toStdString();
      }
      if (c.sort2) {
        EXPECT_FALSE(r["Sort2"].toString().isEmpty()) << r["Druckwort"].toString().toStdString();
      }
      // The Gutenberg row is exempt and may leave Sort3 empty; the other persons need all three
      // fields.
      if (c.sort3 && r["Druckwort"] != "Gutenberg") {
        EXPECT_FALSE(r["Sort3"].toString().isEmpty());
      }
    }
  }
  const auto persons = query(*db, "SELECT * FROM Lexikon_Druckwort WHERE Personenlex = True");
  for (const auto& r : persons) EXPECT_FALSE(r["Druckwort_Anhang"].toString().isEmpty());
  // Counts instead of testing every row, so persons without a first name are allowed as long as
  // ten others have one.
  EXPECT_GE(std::count_if(persons.begin(), persons.end(),
                          [](const auto& r) { return !r["vorname"].toString().isEmpty(); }),
            10);
  EXPECT_GE(query(*db, "SELECT * FROM Englisch_Druckwort WHERE DE = 'E'").size(), 10u);
  EXPECT_GE(query(*db, "SELECT * FROM Englisch_Druckwort WHERE DE = 'D'").size(), 10u);
  // Foreign words stand in both tables with the same ID.
  const auto foreign = query(*db, "SELECT * FROM Fremdwort_Druckwort");
  const auto flagged = query(*db, "SELECT * FROM Lexikon_Druckwort WHERE Fremdwortlex = True");
  // Equal counts catch a flagged headword without its row in Fremdwort_Druckwort; the loop then
  // follows each ID from there to Lexikon_Druckwort and compares the headword.
  ASSERT_EQ(foreign.size(), flagged.size());
  for (const auto& f : foreign) {
    auto rs =
        db->OpenRecordset("SELECT * FROM Lexikon_Druckwort WHERE ID = ?", plat::dbOpenSnapshot, {f["ID"]});
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Field("Druckwort"), f["Druckwort"]);
  }
}

TEST(SampleDatabases, EveryHeadwordHasOneArticleAndOneFullTextRow) {
  auto db = sampleDb(Db::Lexikon);
  // The English dictionary shares the article table, so its IDs are its own.
  QSet<qint64> headwordIds;
  for (const auto& r : query(*db, "SELECT ID FROM Lexikon_Druckwort"))
    headwordIds.insert(r["ID"].toLongLong());
  for (const auto& r : query(*db, "SELECT ID FROM Englisch_Druckwort")) {
    // Tested before the insert, so it also reports an ID that occurs twice within the English
    // table.
    EXPECT_FALSE(headwordIds.contains(r["ID"].toLongLong()));
    headwordIds.insert(r["ID"].toLongLong());
  }
  QSet<qint64> articles, fullText;
  for (const auto& r : query(*db, "SELECT ID FROM Lexikon_Artikel")) articles.insert(r["ID"].toLongLong());
  for (const auto& r : query(*db, "SELECT ID FROM Volltextsuche")) fullText.insert(r["ID"].toLongLong());
  // Set equality works both ways: a headword without an article fails, and so does an article
  // without a headword.
  EXPECT_EQ(articles, headwordIds);
  EXPECT_EQ(fullText, articles);
  // The sets swallow duplicates, so the number of rows is compared too. Rows with the IDs 1, 2, 2
  // give a set of two and fail against three rows.
  EXPECT_EQ(query(*db, "SELECT ID FROM Lexikon_Artikel").size(), size_t(articles.size()));
}

TEST(SampleDatabases, FullTextSearchFindsWordsOfTheArticles) {
  auto db = sampleDb(Db::Lexikon);
  // The stars stand for any text, and the blanks inside them make the pattern match whole words
  // only. The plain text therefore needs a blank on both sides of a word, also at its start and
  // end. Both conditions apply to the same headword, and only one article may contain both words.
  const auto hits =
      query(*db,
            "SELECT * FROM Lexikon_Druckwort WHERE (kernbuch=True AND ID IN (SELECT ID FROM "
            "Volltextsuche WHERE Artikel_NurText LIKE '* Gletscher *')) AND (kernbuch=True AND ID IN "
            "(SELECT ID FROM Volltextsuche WHERE Artikel_NurText LIKE '* Föhn *'));");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]["Druckwort"].toString(), "Alpen");
}

TEST(SampleDatabases, MediaLinksAndCurrentEventsAreConnectedToArticles) {
  auto db = sampleDb(Db::Lexikon);
  const auto alpen = query(*db, "SELECT ID FROM Lexikon_Druckwort WHERE Druckwort = 'Alpen'");
  ASSERT_EQ(alpen.size(), 1u);
  const QString id = alpen[0]["ID"].toString();
  const auto media = query(*db,
                           "SELECT * FROM Medien WHERE ID IN (SELECT Medien_ID FROM Artikel_Medien WHERE "
                           "Artikel_ID=" +
                               id + ") ORDER BY Medien_Art, Sort ASC;");
  // More than seven pictures (the "weitere..." label) and every other kind.
  EXPECT_GE(
      std::count_if(media.begin(), media.end(), [](const auto& m) { return m["Medien_Art"].toInt() == 0; }),
      8);
  QSet<int> kinds;
  for (const auto& m : media) {
    kinds.insert(m["Medien_Art"].toInt());
    // A const map gives an invalid QVariant for a missing key, so this catches a field that is
    // absent from the row.
    for (const char* f : {"Dateiname", "CD", "Beschreibung", "Unterschrift"})
      EXPECT_TRUE(m[f].isValid()) << f;
  }
  for (int k : {0, 1, 2, 4, 5, 6, 7}) EXPECT_TRUE(kinds.contains(k)) << k;
  EXPECT_GT(
      query(*db, "SELECT * FROM Links WHERE ID IN (SELECT Link_ID FROM Artikel_Links WHERE Artikel_ID=" + id +
                     ") ORDER BY Ueberschrift ASC;")
          .size(),
      4u);
  // Follows the link table: article ID to Aktuell_ID, and from there to exactly one row of
  // Aktuell.
  const auto news = query(*db, "SELECT * FROM Artikel_Aktuell WHERE Artikel_ID=" + id + ";");
  ASSERT_FALSE(news.empty());
  EXPECT_EQ(query(*db, "SELECT * FROM Aktuell WHERE ID=" + news[0]["Aktuell_ID"].toString() + ";").size(),
            1u);
  EXPECT_FALSE(query(*db, "SELECT * FROM Gliederung WHERE Artikel_ID=" + id).empty());
  // Kinds on every disc location: the installation, disc 1 in the drive, disc 3 missing.
  QSet<QString> places;
  for (const auto& m : query(*db, "SELECT CD FROM Medien")) places.insert(m["CD"].toString());
  EXPECT_TRUE(places.contains("HDD:") && places.contains("CD1:") && places.contains("CD3:"));
}

TEST(SampleDatabases, EveryDayOfTheYearHasAnEvent) {
  auto db = sampleDb(Db::Lexikon);
  QSet<QString> days;
  for (const auto& r : query(*db, "SELECT Tag, Monat FROM WasGeschah")) {
    // Day and month are texts with a leading zero, such as 05. The key built below and the query
    // for today compare them as text, so a plain 5 would not be found.
    EXPECT_EQ(r["Tag"].toString().size(), 2);
    EXPECT_EQ(r["Monat"].toString().size(), 2);
    // Month first, to match the MMdd pattern used below: 15 March becomes 0315.
    days.insert(r["Monat"].toString() + r["Tag"].toString());
  }
  // 2024 is a leap year, so the loop covers 366 days including 29 February. It ends when addDays
  // reaches 1 January 2025.
  for (QDate d(2024, 1, 1); d.year() == 2024; d = d.addDays(1))
    EXPECT_TRUE(days.contains(d.toString("MMdd"))) << d.toString("dd.MM.").toStdString();
  const QDate today = QDate::currentDate();
  EXPECT_FALSE(query(*db, "SELECT * FROM WasGeschah WHERE Tag='" + today.toString("dd") + "' AND Monat='" +
                              today.toString("MM") + "' ORDER BY Jahr DESC;")
                   .empty());
  EXPECT_GE(query(*db, "SELECT * FROM Heilige").size(), 30u);
  EXPECT_GE(query(*db, "SELECT * FROM Heilige WHERE Lexikon_ID > 0").size(), 1u);
  const auto lives = query(*db, "SELECT * FROM Gedenktage");
  EXPECT_GE(lives.size(), 15u);
  EXPECT_TRUE(
      std::any_of(lives.begin(), lives.end(), [](const auto& r) { return r["geboren_jjjj"].toInt() < 0; }));
  // A null year turns into 0 through toInt and so does not count as negative above; rows without a
  // birth year need this search of their own.
  EXPECT_TRUE(
      std::any_of(lives.begin(), lives.end(), [](const auto& r) { return r["geboren_jjjj"].isNull(); }));
}

TEST(SampleDatabases, QuizHasQuestionsWithPicturesSoundsAndPlainOnes) {
  auto db = sampleDb(Db::Quiz);
  const auto rows = query(*db, "SELECT * FROM Quizfragen;");
  ASSERT_GE(rows.size(), 30u);
  int pictures = 0, sounds = 0, plainBeforeLast = 0;
  QSet<qint64> ids;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    ids.insert(r["ID"].toLongLong());
    // The comparison yields a bool, which adds 1 or 0. Trimming makes a field of blanks count as
    // no picture.
    pictures += !r["pic"].toString().trimmed().isEmpty();
    sounds += !r["Snd"].toString().trimmed().isEmpty();
    // Counts questions with neither picture nor sound, leaving out the last row: with 30 rows, i =
    // 29 fails 30 < 30. There is no trimming here, so a field of blanks counts neither as a
    // picture nor as plain.
    plainBeforeLast += i + 1 < rows.size() && r["pic"].toString().isEmpty() && r["Snd"].toString().isEmpty();
    // B_ID also selects a bitmap: FilesTest.cpp expects a file Support/schrift1.bmp and so on for
    // each value in use.
    EXPECT_TRUE(r["B_ID"].toInt() >= 1 && r["B_ID"].toInt() <= 6);
    for (const char* f : {"Frage", "antwortrichtig", "antwort1", "antwort2", "antwort3"})
      EXPECT_FALSE(r[f].toString().isEmpty()) << f;
  }
  EXPECT_EQ(ids.size(), qsizetype(rows.size()));
  EXPECT_GE(pictures, 5);
  EXPECT_GE(sounds, 2);
  EXPECT_GE(plainBeforeLast, 10);
}

TEST(SampleDatabases, HistoryMemosAndHelpTopics) {
  auto db = sampleDb(Db::Support);
  const auto history = query(*db, "SELECT * FROM Verlauf;");
  ASSERT_GE(history.size(), 3u);
  // The history has an upper bound too: entries added to the sample must not take it beyond 19.
  EXPECT_LE(history.size(), 19u);
  for (const auto& r : history) {
    EXPECT_TRUE(r["Lexikon"].isValid());
    EXPECT_TRUE(r["Eintrag"].isValid());
  }
  EXPECT_GE(query(*db, "SELECT * FROM Memos ORDER BY Artikel_Druckwort ASC;").size(), 2u);
  for (const char* mode : {"Hilfe", "Impressum"}) {
    const auto topics = query(
        *db, QStringLiteral("SELECT * FROM Lexikon_Hilfe Where thema = '%1' ORDER BY Sort ASC;").arg(mode));
    ASSERT_FALSE(topics.empty()) << mode;
    for (const auto& t : topics) {
      // An apostrophe would end the text early in an SQL condition that puts the topic between
      // single quotes.
      EXPECT_FALSE(t["Hilfethema"].toString().contains('\''));
      EXPECT_TRUE(QFile::exists(sampleFolder() + "/Support/" + t["Datei"].toString()))
          << t["Datei"].toString().toStdString();
    }
  }
}

}  // namespace
}  // namespace tools::test
