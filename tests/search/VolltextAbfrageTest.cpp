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
  const Volltext_Abfrage eins = Volltext_Abfrage_Bauen("Tierlex", "geht's", "", true, nullptr);
  EXPECT_EQ(
      eins.Sql,
      "SELECT * FROM Lexikon_Druckwort WHERE tierlex=True AND ID IN (SELECT ID FROM Volltextsuche WHERE "
      "Artikel_NurText LIKE ?);");
  EXPECT_EQ(eins.Werte, QVariantList{"* geht?s *"});

  const QString zwei =
      "SELECT * FROM Lexikon_Druckwort WHERE (kernbuch=True AND ID IN (SELECT ID FROM Volltextsuche WHERE "
      "Artikel_NurText LIKE ?)) %1 (kernbuch=True AND ID IN (SELECT ID FROM Volltextsuche WHERE "
      "Artikel_NurText LIKE ?));";
  const Volltext_Abfrage und = Volltext_Abfrage_Bauen("Kernbuch", "Haus", "Garten", false, nullptr);
  EXPECT_EQ(und.Sql, zwei.arg("AND"));
  EXPECT_EQ(und.Werte, (QVariantList{"* Haus *", "* Garten *"}));
  EXPECT_EQ(Volltext_Abfrage_Bauen("Kernbuch", "Haus", "Garten", true, nullptr).Sql, zwei.arg("OR"));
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
    const std::pair<const char*, QString> texte[] = {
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
        {"O", " Die Nord-Süd-Bahn und die (Berg) Größebrücke \"Zitat\" "},
        {"P", " Ha s und Ma  us "},                                     // one blank inside, two blanks inside
        {"Q", QString::fromUtf8(" ᲗᲑᲘᲚᲘᲡᲘ ᏣᎳᎩ ")},  // Georgian and Cherokee capitals
        {"R", QString::fromUtf8(" null") + QChar(0) + QStringLiteral("wort Tab\tWort Zeile\nWort *Stern* ")},
        {"S", QStringLiteral(" Haustür und die Tür am Haus ")},
        {"T", QString::fromUtf8(" İstanbul ǅemal Ωmega ﬁn ")},  // capitals with a special lower case
    };
    for (const auto& [name, text] : texte) id[name] = Eintrag(name, text);
    // Another section's article with the same words is never a hit.
    Eintrag("Z", " Ein Haus mit Garten ", {QStringLiteral("Tierlex")});
    Starten(false);
  }

  QList<qint64> Treffer(const QString& w1, const QString& w2, bool oder, bool index) {
    const Volltext_Abfrage a =
        Volltext_Abfrage_Bauen("Kernbuch", w1, w2, oder, index ? DB_Lexikon.get() : nullptr);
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
    QString w1;
    QString w2;
    bool oder;
    const char* treffer;  // the names of the hits, in table order
  };
  const Fall faelle[] = {
      {"Haus", "", false, "ABS"},      // not at the very start or end, nor "Garten-Haus", "Haus,", "(Haus)"
      {"haus", "", false, "ABS"},      //
      {"Häuser", "", false, "C"},      // the umlaut is not its base letter
      {"HÄUSER", "", false, "C"},      //
      {"Hauser", "", false, "C"},      //
      {"ÄPFEL", "", false, "K"},       //
      {"über", "", false, "K"},        //
      {"Straße", "", false, "C"},      // ß is not ss
      {"Strasse", "", false, "D"},     //
      {"STRASSE", "", false, "D"},     //
      {"Haus*", "", false, "ABCDIS"},  // Hauser, Hausberg, and "Haus," through the next blank
      {"*haus", "", false, "ABNS"},    // the star may be empty; Garten-Haus, Gartenhaus
      {"*haus*", "", false, "ABCDILNS"},  //
      {"Ha?s", "", false, "ABPS"},        // "Ha s": the question mark stands for the blank
      {"Ma??us", "", false, "P"},         // and for two
      {"?aus", "", false, "ABHS"},        //
      {"?us", "", false, "P"},            // " Ma  us ": the empty word between the two blanks, then "us"
      {"H?user", "", false, "C"},         //
      {"geht's", "", false, "D"},         // the apostrophe stands for one character
      {"19#5", "", false, "H"},           //
      {"19##", "", false, "H"},           //
      {"#", "", false, ""},               //
      {"M[!e]ier", "", false, ""},        // not Meier
      {"M[ae][iy]er", "", false, "J"},    //
      {"[MH]aus", "", false, "ABHS"},     //
      {"H[a-z]us", "", false, "ABS"},     //
      {"Ha[ !]s", "", false, "P"},        // a list with the blank reaches over it
      {"Ha[!u]s", "", false, "P"},        //
      {"Rotes Kreuz", "", false, "G"},    // a phrase
      {"Rote? Kreuz", "", false, "G"},    //
      {"Haus*Tür", "", false, "S"},       // the star reaches over blanks
      {"Haus*Tür*", "", false, "S"},      //
      {"*Tür", "", false, "S"},           //
      {"Haus,", "", false, "I"},          // punctuation beside a word belongs to it
      {",", "", false, "D"},              //
      {";", "", false, "G"},              //
      {"(Haus)", "", false, "L"},         //
      {"(Berg)", "", false, "O"},         //
      {"Nord-Süd-Bahn", "", false, "O"},  // hyphens too
      {"Nord-Süd", "", false, ""},        //
      {"Nord-Süd*", "", false, "O"},      //
      {"Nord", "", false, ""},            //
      {"Größebr*", "", false, "O"},       //
      {"GRÖSSEBRÜCKE", "", false, ""},    //
      {"\"Zitat\"", "", false, "O"},      // quotes, stars and brackets of the text
      {"\"Zit*", "", false, "O"},         //
      {"[*]Stern[*]", "", false, "R"},    //
      {"*", "", false, "ABCDEFGHIJKLMNOPQRST"},        // every text with two blanks
      {"eins", "", false, "M"},                        //
      {"Ein", "", false, "AB"},                        // the first word after the leading blank
      {"Blank", "", false, "EF"},                      //
      {QString::fromUtf8("თბილისი"), "", false, "Q"},  // Georgian capitals fold to the small letters
      {QString::fromUtf8("ᲗᲑᲘᲚᲘᲡᲘ"), "", false, "Q"},  //
      {QString::fromUtf8("ꮳꮃꭹ"), "", false, "Q"},              // and Cherokee ones to theirs
      {QString::fromUtf8("ᏣᎳᎩ"), "", false, "Q"},                    //
      {QString::fromUtf8("ᏣᎳ?"), "", false, "Q"},                    //
      {QString::fromUtf8("istanbul"), "", false, ""},                // İ has no one-letter lower case
      {QString::fromUtf8("i̇stanbul"), "", false, ""},                // and stays İ
      {QString::fromUtf8("İSTANBUL"), "", false, "T"},               //
      {QString::fromUtf8("ǆemal"), "", false, "T"},                  //
      {QString::fromUtf8("ωMEGA"), "", false, "T"},                  //
      {QString::fromUtf8("fin"), "", false, ""},                     // a ligature stays one letter
      {QString::fromUtf8("ﬁN"), "", false, "T"},                     //
      {QStringLiteral("null") + QChar(0) + QStringLiteral("wort"), "", false, "R"},  // a NUL is a character
      {QStringLiteral("null") + QChar(0) + QStringLiteral("*"), "", false, "R"},     //
      {QStringLiteral("null") + QChar(0), "", false, ""},                            //
      {QString(QChar(0)), "", false, ""},                                            //
      {QStringLiteral("null?wort"), "", false, "R"},                                 //
      {"Wort", "", false, ""},                // tab and line end are no blanks
      {"Tab\tWort", "", false, "R"},          //
      {"Zeile?Wort", "", false, "R"},         //
      {"Haus", "Garten", false, "A"},         //
      {"Haus", "Garten", true, "ABNS"},       // either, each article once
      {"Garten", "Haus*", false, "A"},        //
      {"*haus", "Maus", true, "ABHNS"},       //
      {"?aus", "Ha?s", true, "ABHPS"},        //
      {"Haus", "Ende", false, ""},            //
      {"Größebr*", "Nord-Süd*", false, "O"},  //
  };
  for (const Fall& f : faelle) {
    const QList<qint64> scan = Treffer(f.w1, f.w2, f.oder, false);
    EXPECT_EQ(Treffer(f.w1, f.w2, f.oder, true), scan) << f.w1.toStdString() << " / " << f.w2.toStdString();
    EXPECT_EQ(scan, Erwartet(f.treffer)) << f.w1.toStdString() << " / " << f.w2.toStdString();
  }
}

// A word that cannot reach over a blank is answered from the index alone: with
// every text emptied after the build the index still finds it.
TEST_F(BeidePfade, AWordWithinOneWordIsAnsweredWithoutReadingTheTexts) {
  DB_Lexikon->Execute("UPDATE Volltextsuche SET Artikel_NurText = ''");
  const std::pair<const char*, const char*> faelle[] = {
      {"Haus", "ABS"},     {"Haus*", "ABCDIS"},    {"*haus", "ABNS"},    {"H[äa]user", "C"},
      {"[MH]aus", "ABHS"}, {"19#5", "H"},          {"(Berg)", "O"},      {"Nord-Süd*", "O"},
      {"Größebr*", "O"},   {"*haus*", "ABCDILNS"}, {"M[ae][iy]er", "J"}, {"Haus,", "I"}};
  for (const auto& [wort, treffer] : faelle) {
    const Volltext_Abfrage a =
        Volltext_Abfrage_Bauen("Kernbuch", QString::fromUtf8(wort), "", false, DB_Lexikon.get());
    EXPECT_FALSE(a.Sql.contains("LIKE")) << wort;
    EXPECT_EQ(Treffer(QString::fromUtf8(wort), "", false, true), Erwartet(treffer)) << wort;
    EXPECT_EQ(Treffer(QString::fromUtf8(wort), "", false, false), QList<qint64>{}) << wort;
  }
}

// Where the index cannot narrow a word, the word is searched as without it.
TEST_F(BeidePfade, AWordTheIndexCannotNarrowIsScanned) {
  for (const char* wort : {"*", "**", "*a?b", "*Haus ist"}) {
    const Volltext_Abfrage mit = Volltext_Abfrage_Bauen("Kernbuch", wort, "", false, DB_Lexikon.get());
    const Volltext_Abfrage ohne = Volltext_Abfrage_Bauen("Kernbuch", wort, "", false, nullptr);
    EXPECT_EQ(mit.Sql, ohne.Sql) << wort;
    EXPECT_EQ(mit.Werte, ohne.Werte) << wort;
  }
}

TEST_F(BeidePfade, AnUnclosedBracketIsRefusedOnBothPaths) {
  for (bool index : {false, true}) {
    try {
      const Volltext_Abfrage a =
          Volltext_Abfrage_Bauen("Kernbuch", "Ha[us", "", false, index ? DB_Lexikon.get() : nullptr);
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
  EXPECT_FALSE(DB_Lexikon->tableExists(Volltext_Index.name));
}

// A full-text table without its list of words (as an older build wrote it)
// is no index of this kind: the search scans.
TEST_F(OhneIndex, AFullTextTableWithoutItsWordListIsNoIndex) {
  Eintrag("A", " Ein Haus ");
  Starten(false);
  ASSERT_TRUE(Volltext_Index_vorhanden(*DB_Lexikon));
  DB_Lexikon->Execute("DROP TABLE Volltextsuche_Index_Woerter");
  EXPECT_FALSE(Volltext_Index_vorhanden(*DB_Lexikon));
  EXPECT_TRUE(DB_Lexikon->tableExists(Volltext_Index.name));
}

}  // namespace
}  // namespace suche
