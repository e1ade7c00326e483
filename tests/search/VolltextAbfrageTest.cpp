// The query of the full-text search: its text, the cut highlight words, and
// the hits through the full-text index and through the plain scan over every
// row, which must be the same rows in the same order for every kind of word.
#include "SuchTestSupport.h"
#include "platform/db/DbError.h"
#include "search/Volltext_Abfrage.h"

namespace suche {
namespace {

TEST(VolltextAbfrage, SectionConditionByKeyInLowerCase) {
  const std::pair<const char*, const char*> faelle[] = {{"Kernbuch", "kernbuch=True"},
                                                        {"Olympialex", "olympialex=True"},
                                                        {"Medizinlex", "medizinlex=True"},
                                                        {"Laenderlex", "laenderlex=True"},
                                                        {"Personenlex", "personenlex=True"},
                                                        {"Boersenlex", "boersenlex=True"},
                                                        {"Computerlex", "computerlex=True"},
                                                        {"Tierlex", "tierlex=True"},
                                                        {"Englischlex", ""},
                                                        {"Fremdwortlex", ""}};
  for (const auto& [schluessel, bedingung] : faelle)
    EXPECT_EQ(Bereichsbedingung(schluessel), QString::fromUtf8(bedingung)) << schluessel;
}

TEST(VolltextAbfrage, PlainQueriesBindTheirPatterns) {
  const Volltext_Abfrage eins = Volltext_Abfrage_Bauen("Tierlex", "geht's", "", true, false);
  EXPECT_EQ(
      eins.Sql,
      "SELECT * FROM Lexikon_Druckwort WHERE tierlex=True AND ID IN (SELECT ID FROM Volltextsuche WHERE "
      "Artikel_NurText LIKE ?);");
  EXPECT_EQ(eins.Werte, QVariantList{"* geht?s *"});

  const QString zwei =
      "SELECT * FROM Lexikon_Druckwort WHERE (kernbuch=True AND ID IN (SELECT ID FROM Volltextsuche WHERE "
      "Artikel_NurText LIKE ?)) %1 (kernbuch=True AND ID IN (SELECT ID FROM Volltextsuche WHERE "
      "Artikel_NurText LIKE ?));";
  const Volltext_Abfrage und = Volltext_Abfrage_Bauen("Kernbuch", "Haus", "Garten", false, false);
  EXPECT_EQ(und.Sql, zwei.arg("AND"));
  EXPECT_EQ(und.Werte, (QVariantList{"* Haus *", "* Garten *"}));
  EXPECT_EQ(Volltext_Abfrage_Bauen("Kernbuch", "Haus", "Garten", true, false).Sql, zwei.arg("OR"));
}

TEST(VolltextAbfrage, IndexNarrowsOnlyByTheLeadingLetters) {
  const QString mit =
      "SELECT * FROM Lexikon_Druckwort WHERE kernbuch=True AND ID IN (SELECT ID FROM Volltextsuche WHERE ID "
      "IN "
      "(SELECT docid FROM Volltextsuche_Index WHERE Volltextsuche_Index MATCH ?) AND Artikel_NurText LIKE "
      "?);";
  const QString ohne =
      "SELECT * FROM Lexikon_Druckwort WHERE kernbuch=True AND ID IN (SELECT ID FROM Volltextsuche WHERE "
      "Artikel_NurText LIKE ?);";
  struct Fall {
    const char* wort;
    const char* phrase;  // nullptr: the plain scan
  };
  const Fall faelle[] = {{"Haus", "\"Haus\""},
                         {"Haus*", "\"Haus*\""},
                         {"Ha?s", "\"Ha*\""},
                         {"geht's", "\"geht*\""},
                         {"Rotes Kreuz", "\"Rotes Kreuz\""},
                         {"19#5", "\"19*\""},
                         {"Ma[iy]er", "\"Ma*\""},
                         {"Say \"Hi\"", "\"Say  Hi \""},
                         {"*haus", nullptr},
                         {"?aus", nullptr},
                         {"[HM]aus", nullptr},
                         {"#", nullptr},
                         {"*", nullptr},
                         {"-", nullptr}};
  for (const Fall& f : faelle) {
    const Volltext_Abfrage a = Volltext_Abfrage_Bauen("Kernbuch", f.wort, "", false, true);
    EXPECT_EQ(a.Sql, f.phrase ? mit : ohne) << f.wort;
    QVariantList werte;
    if (f.phrase) werte << QString::fromUtf8(f.phrase);
    werte << QStringLiteral("* ") + QString::fromUtf8(f.wort).replace('\'', '?') + QStringLiteral(" *");
    EXPECT_EQ(a.Werte, werte) << f.wort;
  }
}

TEST(VolltextAbfrage, HighlightWordIsCutAtTheWildcards) {
  const std::pair<const char*, const char*> faelle[] = {
      {"Haus*", "Haus"}, {"*haus", "haus"}, {"*haus*tür", "haus"}, {"Ha?s", "Ha"}, {"?aus", "aus"},
      {"*", ""},         {"**", ""},        {"Haus", "Haus"},      {"", ""},       {"Ha#s", "Ha#s"}};
  for (const auto& [wort, begriff] : faelle)
    EXPECT_EQ(Suchbegriff_Kuerzen(QString::fromUtf8(wort)), QString::fromUtf8(begriff)) << wort;
}

// Both paths on one small installation; the rows are written as the plain
// texts stand, with a blank at each end unless a case says otherwise.
class BeidePfade : public SuchTest {
 protected:
  std::map<QString, qint64> id;

  void SetUp() override {
    SuchTest::SetUp();
    const std::pair<const char*, const char*> texte[] = {
        {"A", " Ein Haus mit Garten "},
        {"B", " Das HAUS am See und ein Garten-Haus "},
        {"C", " Häuser und Hauser in der Straße "},
        {"D", " Die Strasse zum Hausberg , geht's weiter "},
        {"E", "Haus am Anfang ohne Blank davor "},
        {"F", " am Ende ohne Blank Haus"},
        {"G", " Das Rote Kreuz hilft ; Rotes Kreuz e.V. "},
        {"H", " Im Jahr 1955 und 1965 die Maus "},
        {"I", " Haus, mit Komma daneben "},
        {"J", " Der Meier und der Mayer "},
        {"K", " Über Äpfel und ÄPFEL Öl "},
        {"L", " (Haus) in Klammern "},
        {"M", " nur eins "},
        {"N", " Das Gartenhaus im Garten "},
    };
    for (const auto& [name, text] : texte) id[name] = Eintrag(name, QString::fromUtf8(text));
    // Another section's article with the same words is never a hit.
    Eintrag("Z", " Ein Haus mit Garten ", {QStringLiteral("Tierlex")});
    Starten(false);
  }

  QList<qint64> Treffer(const QString& w1, const QString& w2, bool oder, bool index) {
    const Volltext_Abfrage a = Volltext_Abfrage_Bauen("Kernbuch", w1, w2, oder, index);
    return IDs(*DB_Lexikon->OpenRecordset(a.Sql, plat::dbOpenDynaset, a.Werte));
  }

  QList<qint64> Erwartet(const char* namen) {
    QList<qint64> ids;
    for (const char* n = namen; *n; ++n) ids << id.at(QString(QChar(*n)));
    return ids;
  }
};

TEST_F(BeidePfade, SameHitsInTheSameOrderThroughIndexAndScan) {
  ASSERT_TRUE(Volltext_Index_vorhanden(*DB_Lexikon));
  struct Fall {
    const char* w1;
    const char* w2;
    bool oder;
    const char* treffer;  // the names of the hits, in table order
  };
  const Fall faelle[] = {
      {"Haus", "", false, "AB"},        // not at the very start or end, nor "Garten-Haus", "Haus,", "(Haus)"
      {"haus", "", false, "AB"},        //
      {"Häuser", "", false, "C"},       // the umlaut is not its base letter
      {"HÄUSER", "", false, "C"},       //
      {"Hauser", "", false, "C"},       //
      {"ÄPFEL", "", false, "K"},        //
      {"über", "", false, "K"},         //
      {"Straße", "", false, "C"},       // ß is not ss
      {"Strasse", "", false, "D"},      //
      {"Haus*", "", false, "ABCDI"},    // Hauser, Hausberg, and "Haus," through the next blank
      {"*haus", "", false, "ABN"},      // the star may be empty; Garten-Haus, Gartenhaus
      {"Ha?s", "", false, "AB"},        //
      {"H?user", "", false, "C"},       //
      {"geht's", "", false, "D"},       // the apostrophe stands for one character
      {"19#5", "", false, "H"},         //
      {"19##", "", false, "H"},         //
      {"#", "", false, ""},             //
      {"M[!e]ier", "", false, ""},      // not Meier
      {"M[ae][iy]er", "", false, "J"},  //
      {"[MH]aus", "", false, "ABH"},    //
      {"Rotes Kreuz", "", false, "G"},  // a phrase
      {"Rote? Kreuz", "", false, "G"},  //
      {"Haus,", "", false, "I"},        // punctuation beside a word belongs to it
      {",", "", false, "D"},            //
      {"(Haus)", "", false, "L"},       //
      {"*", "", false, "ABCDEFGHIJKLMN"},  // every text with two blanks
      {"eins", "", false, "M"},            //
      {"Ein", "", false, "AB"},            // the first word after the leading blank
      {"Blank", "", false, "EF"},          //
      {"Haus", "Garten", false, "A"},      //
      {"Haus", "Garten", true, "ABN"},     // either, each article once
      {"Garten", "Haus*", false, "A"},     //
      {"*haus", "Maus", true, "ABHN"},     //
      {"Haus", "Ende", false, ""},         //
  };
  for (const Fall& f : faelle) {
    const QList<qint64> scan = Treffer(f.w1, f.w2, f.oder, false);
    EXPECT_EQ(Treffer(f.w1, f.w2, f.oder, true), scan) << f.w1 << " / " << f.w2;
    EXPECT_EQ(scan, Erwartet(f.treffer)) << f.w1 << " / " << f.w2;
  }
}

TEST_F(BeidePfade, AnUnclosedBracketIsRefusedOnBothPaths) {
  for (bool index : {false, true}) {
    const Volltext_Abfrage a = Volltext_Abfrage_Bauen("Kernbuch", "Ha[us", "", false, index);
    try {
      DB_Lexikon->OpenRecordset(a.Sql, plat::dbOpenDynaset, a.Werte);
      ADD_FAILURE() << "opened with index " << index;
    } catch (const plat::DbError& e) {
      EXPECT_EQ(e.kind(), plat::DbError::Kind::BadPattern);
    }
  }
}

class OhneIndex : public SuchTest {};

TEST_F(OhneIndex, AnInstallationWithoutTheIndexSearchesEveryRow) {
  Eintrag("A", " Ein Haus ");
  b.withFullTextIndex(false);
  Starten(false);
  EXPECT_FALSE(Volltext_Index_vorhanden(*DB_Lexikon));
  EXPECT_FALSE(DB_Lexikon->tableExists(Volltext_Index));
}

}  // namespace
}  // namespace suche
