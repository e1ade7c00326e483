// Jet's text rules: the JET collation and LIKE patterns, on their own and as the
// engine applies them (criteria and queries against rows).
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/db/JetText.h"
#include "tests/db/DbTestSupport.h"

using namespace plat;

// Checks Jet's text comparison and LIKE matching, first by calling jet::compareText and
// jet::LikePattern directly, then through a real database. The JetCriteria fixture fills the table
// Woerter in a fixed order, so the expected lists can name rows by ID. Its criteria run as a query
// and as a Find on a recordset, and the whole suite runs with and without an index on Wort. The
// last test compares LIKE on an indexed column with LikePattern on random words.
TEST(JetText, CollationFoldsCaseAndSortsUmlautsWithTheirBaseLetter) {
  struct Pair {
    const char* a;
    const char* b;
    int sign;
  };
  // Base letters are compared over the whole text first, and an accent only breaks a tie. So äpfel
  // comes after apfel but before apfelbaum. An umlaut counts as its base letter, not as two: Mühle
  // against Mueller is decided by h against e. ß counts as ss and comes after it when all else is
  // equal, hence straße after strasse but before strasst.
  const Pair cases[] = {
      {"abc", "ABC", 0},
      {"Äpfel", "äPFEL", 0},
      {"ÖL", "öl", 0},
      {"apfel", "äpfel", -1},
      {"äpfel", "apfelbaum", -1},
      {"Mühle", "Muhle", 1},
      {"Mühle", "Mueller", 1},
      {"straße", "strasse", 1},
      {"straße", "strasst", -1},
      {"Straße", "STRASSE", 1},
      {"a", "ab", -1},
      {"", "a", -1},
      {"Zebra", "Übel", 1},
      {"é", "e", 1},
      {"été", "etz", -1},
      {"1", "a", -1},
  };
  // Only the sign of compareText is relied on, so its size is removed before comparing.
  auto sign = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
  for (const Pair& p : cases) {
    const QString a = QString::fromUtf8(p.a), b = QString::fromUtf8(p.b);
    EXPECT_EQ(sign(jet::compareText(a, b)), p.sign) << p.a << " vs " << p.b;
    // Swapping the arguments must turn the sign round; sorting and an index search both depend on
    // that.
    EXPECT_EQ(sign(jet::compareText(b, a)), -p.sign) << p.b << " vs " << p.a;
  }
}

TEST(JetText, LikePatternsMatchAsInJet) {
  struct Case {
    const char* pattern;
    const char* text;
    bool match;
  };
  // A pattern must cover the whole text. Case is ignored, but unlike in sorting, ß never equals
  // ss, and ä equals a neither as a letter nor in a prefix. A bracket range follows the sort order
  // instead, so [a-c] takes ä, which lies between a and c. Wildcards inside brackets stand for
  // themselves, and an empty pair of brackets takes no character at all.
  const Case cases[] = {
      {"ber*", "Bergmann", true},
      {"ber*", "BERG", true},
      {"ber*", "Aber", false},
      {"*", "", true},
      {"", "", true},
      {"", "a", false},
      {"äp*", "Äpfel", true},
      {"äp*", "Apfel", false},
      {"*ß*", "Straße", true},
      {"*ß*", "Strasse", false},
      {"a?c", "abc", true},
      {"a?c", "ac", false},
      {"a?c", "aÄc", true},
      {"#*", "3D", true},
      {"#*", "D3", false},
      {"[a-c]x", "Bx", true},
      {"[a-c]x", "dx", false},
      {"[a-c]x", "äx", true},
      {"[!x]y", "ay", true},
      {"[!x]y", "Xy", false},
      {"[!a-c]*", "Dattel", true},
      {"[!a-c]*", "Apfel", false},
      {"[*]", "*", true},
      {"[*]", "a", false},
      {"a[?]", "a?", true},
      {"a[#]", "a#", true},
      {"[[]x]", "[x]", true},
      {"x[]y", "xy", true},
      {"*a*b*c*", "xaxbxcx", true},
      {"*a*b*c*", "xcxbxa", false},
      {"o'n*", "O'Neill", true},
      {"a-b", "A-B", true},
      {"ber*", "Be", false},
      {"ber*", "ber", true},
      {"straße*", "STRASSENBAHN", false},
      {"straße*", "Straßenbahn", true},
      {"Ü*", "übel", true},
      {"ü*", "ubel", false},
  };
  for (const Case& c : cases) {
    const jet::LikePattern p(QString::fromUtf8(c.pattern));
    EXPECT_EQ(p.matches(QString::fromUtf8(c.text)), c.match) << c.pattern << " ~ " << c.text;
    // The engine hands the text over as UTF-8.
    EXPECT_EQ(p.matchesUtf8(c.text, int(std::strlen(c.text))), c.match) << c.pattern << " ~ " << c.text;
  }
}

TEST(JetText, AnUnmatchedBracketIsAClearError) {
  for (const char* bad : {"[", "ab[c", "[!x", "*[a-"}) {
    try {
      // The constructor itself must throw, so that a broken pattern is reported even if there is
      // no text to match.
      jet::LikePattern p{QString::fromUtf8(bad)};
      ADD_FAILURE() << "accepted " << bad;
    } catch (const DbError& e) {
      EXPECT_EQ(e.kind(), DbError::Kind::BadPattern);
      EXPECT_TRUE(e.text().contains("LIKE")) << e.what();
    }
  }
}

TEST(JetText, PatternsOnLongTextsStayLinear) {
  // The text holds no c, so the first pattern has to fail. Trying every way to spread its seven
  // a's over 20000 letters would practically never end. No time is measured; a matcher that did so
  // would show up as a test that does not finish.
  const QString text = QString(20000, u'a') + "b";
  const jet::LikePattern p("*a*a*a*a*a*a*a*c");
  EXPECT_FALSE(p.matches(text));  // backtracking to the last star only: no blow-up
  EXPECT_TRUE(jet::LikePattern("*a*a*a*b").matches(text));
}

TEST(JetText, LiteralsAfterAStarAreFoundWhereverTheyStand) {
  struct Case {
    const char* pattern;
    const char* text;
    bool match;
  };
  // After a near-match the search must go on one character later, not behind the part already
  // compared. In "aaab" the run "aab" fails at the first letter and fits at the second; in
  // "abaabab" the run "abab" is found only from the fourth letter on.
  const Case cases[] = {
      {"* ab *", " xab ab ", true},      // a first near-match before the real one
      {"*aab", "aaab", true},            // the run overlaps itself
      {"*abab*", "abaabab", true},       //
      {"*abc", "ab", false},             // text shorter than the run
      {"*a", "", false},                 //
      {"*größe*", "die GRÖßE", true},    // letters beyond ASCII, in either case
      {"*größe*", "die GRÖSSE", false},  //
      {"*öl", "Heizöl", true},           //
      {"* h?us *", " ein Haus ", true},  // the run stops at the wildcard
      {"* h?us *", " ein Hus ", false},  //
      {"*x*y", "xxxxy", true},           //
      {"*x*y", "yyyyx", false},          //
  };
  for (const Case& c : cases)
    EXPECT_EQ(jet::LikePattern(QString::fromUtf8(c.pattern)).matches(QString::fromUtf8(c.text)), c.match)
        << c.pattern << " / " << c.text;
}

// How a pattern stands between two blanks: whether every match is one word, and
// the patterns the first word of a match that holds a blank matches, shown by
// the words each one takes.
TEST(JetText, PatternsBetweenBlanksKnowWhereTheyMayReachOverABlank) {
  using Form = jet::LikePattern::Form;
  struct Case {
    const char* pattern;
    Form form;
    bool oneWord;
    // Left empty when oneWord is true, as the loop then skips this part.
    std::vector<const char*> firstWords;  // one word that each first-word pattern takes, in order
  };
  // A star at either end does not make a pattern reach over a blank, but one in the middle does:
  // "Haus*Tür" can take "Hausberg Tür", whose first word is "hausberg". "?" can stand for a blank,
  // and so can a bracket that lists it or a negated one that does not exclude it; "#" and [äa]
  // cannot. A literal may still hold two words, as "Rotes Kreuz" does.
  const Case cases[] = {
      {"Haus", Form::Literal, true, {}},
      {"Haus*", Form::LiteralThenStar, true, {}},
      {"Haus**", Form::LiteralThenStar, true, {}},
      {"*haus", Form::Other, true, {}},
      {"*haus*", Form::Other, true, {}},
      {"H[äa]user", Form::Other, true, {}},
      {"19#5", Form::Other, true, {}},
      {"Ha?s", Form::Other, false, {"ha"}},
      {"Ha?s*", Form::Other, false, {"ha"}},  // no pattern for the trailing star
      {"Ha[ !]s", Form::Other, false, {"ha"}},
      {"Ha[!u]s", Form::Other, false, {"ha"}},
      {"Rotes Kreuz", Form::Literal, false, {"rotes"}},
      {"Haus*Tür", Form::Other, false, {"hausberg"}},
      {"?aus", Form::Other, false, {""}},  // a blank first: the empty word between two blanks
  };
  for (const Case& c : cases) {
    const jet::LikePattern p(QString::fromUtf8(c.pattern));
    EXPECT_EQ(p.form(), c.form) << c.pattern;
    EXPECT_EQ(p.matchesOneWord(), c.oneWord) << c.pattern;
    if (c.oneWord) continue;
    const std::vector<jet::LikePattern> erste = p.firstWordPatterns();
    ASSERT_EQ(erste.size(), c.firstWords.size()) << c.pattern;
    for (size_t i = 0; i < erste.size(); ++i) {
      EXPECT_TRUE(erste[i].matches(QString::fromUtf8(c.firstWords[i]))) << c.pattern;
      // Guards against a first-word pattern that simply matches everything, which the check above
      // would let pass.
      EXPECT_FALSE(erste[i].matches(QStringLiteral("xyz"))) << c.pattern;
    }
  }
  // The wildcards cut this pattern into the runs "ha", "m" and "tür", and the longest one is
  // returned in lower case with its umlaut kept.
  EXPECT_EQ(jet::LikePattern("*Ha?M#[ab]Tür*").longestLiteral(), U"tür");
  EXPECT_EQ(jet::LikePattern("Größebr*").literalCharacters(), U"größebr");
}

// --- Criteria against rows --------------------------------------------------------

class JetCriteria : public DbTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The base class has to run first because it creates the database used here. GetParam() decides
  // about the index.
  void SetUp() override {
    DbTest::SetUp();
    db->Execute(
        "CREATE TABLE Woerter (ID COUNTER PRIMARY KEY, Wort TEXT(50), Zahl LONG, Flag YESNO, Muster "
        "TEXT(20))");
    // The position in this list becomes the ID, and Zahl is ten times that. Inserting or moving a
    // word shifts the expected lists in the tests below.
    const char* words[] = {"Apfel",     "Äpfel", "apfelbaum", "Birne",  "Straße",  "STRASSE",
                           "Banane",    "Cola3", "Cola7",     "Dattel", "O'Neill", "xylophon",
                           "[Klammer]", "Mühle", "MÜHLE",     "Muhle",  "a*b"};
    int n = 0;
    for (const char* w : words) {
      ++n;
      // True is stored in two ways on purpose: row 3 gets -1, row 4 gets 1 and row 5 gets 0. A
      // criterion that compared with -1 alone would miss row 4.
      db->Execute("INSERT INTO Woerter (Wort, Zahl, Flag) VALUES (?, ?, ?)",
                  {QString::fromUtf8(w), n * 10, n % 3 == 0 ? -1 : (n % 3 == 1 ? 1 : 0)});
    }
    // One row without a word and one with an empty word keep Null and empty text apart. Neither
    // sets Flag, so both take the column's default 0 and count as False.
    db->Execute("INSERT INTO Woerter (Wort, Zahl) VALUES (NULL, 999)");  // 18
    db->Execute("INSERT INTO Woerter (Wort, Zahl) VALUES ('', 0)");      // 19
    if (GetParam()) db->Execute("CREATE INDEX ix_wort ON Woerter (Wort)");
  }
  QList<int> byQuery(const QString& crit, const DbParams& params) {
    QList<int> ids;
    // The fixed order by ID keeps the result independent of whether the engine scans the table or
    // uses the index.
    for (const QVariant& v : column("SELECT ID FROM Woerter WHERE " + crit + " ORDER BY ID", "ID", params))
      ids << v.toInt();
    return ids;
  }
  QList<int> byFind(const QString& crit, const DbParams& params) {
    // Sorted by ID like byQuery, so both lists can be compared with the same expected one.
    auto rs = db->OpenRecordset("SELECT * FROM Woerter ORDER BY ID");
    QList<int> ids;
    // Bounded, so that a FindNext that does not move fails instead of looping.
    for (rs->FindFirst(crit, params); !rs->NoMatch() && ids.size() <= rs->RecordCount();
         rs->FindNext(crit, params))
      ids << rs->Field("ID").toInt();
    return ids;
  }
};

TEST_P(JetCriteria, MatchTheRowsJetWouldMatch) {
  struct Case {
    const char* criteria;
    QVariantList params;
    QList<int> ids;
  };
  // Null never satisfies a comparison or a LIKE, so row 18 is absent even from "*", while the
  // empty word in row 19 is found there. "[!a-c]*" needs at least one character and therefore
  // leaves out row 19. "+" with Null gives Null, but a following & 'x' turns that into 'x', which
  // is why rows 1, 2 and 19 meet the criterion with Muster.
  const Case cases[] = {
      {"Wort = ?", {"apfel"}, {1}},
      {"Wort = ?", {QString::fromUtf8("ÄPFEL")}, {2}},
      {"Wort = 'birne'", {}, {4}},
      {"Wort LIKE ?", {"apfel*"}, {1, 3}},
      {"Wort LIKE ?", {QString::fromUtf8("äpfel")}, {2}},
      {"Wort LIKE ?", {QString::fromUtf8("*ß*")}, {5}},
      {"Wort LIKE ?", {"stra*"}, {5, 6}},
      {"Wort = ?", {"strasse"}, {6}},
      {"Wort LIKE ?", {"cola#"}, {8, 9}},
      {"Wort LIKE ?", {"cola[0-5]"}, {8}},
      {"Wort LIKE ?", {"?irne"}, {4}},
      {"Wort LIKE ?", {"[a-c]*"}, {1, 2, 3, 4, 7, 8, 9, 17}},
      {"Wort LIKE ?", {"[!a-c]*"}, {5, 6, 10, 11, 12, 13, 14, 15, 16}},
      {"Wort LIKE ?", {"[[]*"}, {13}},
      {"Wort LIKE ?", {"a[*]b"}, {17}},
      {"Wort = ?", {"O'Neill"}, {11}},
      {"Wort LIKE ?", {"o'n*"}, {11}},
      {"Wort LIKE 'o''n*'", {}, {11}},
      {"Wort LIKE ?", {"m?hle"}, {14, 15, 16}},
      {"Wort LIKE ?", {QString::fromUtf8("mühle")}, {14, 15}},
      {"Wort LIKE ?", {"*"}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19}},
      {"Wort = ?", {""}, {19}},
      {"Wort IS NULL", {}, {18}},
      {"Wort > ? AND Wort < ?", {"a", "b"}, {1, 2, 3, 17}},
      {"NOT Wort LIKE ? AND Zahl < ?", {"*e*", 100}, {8, 9, 19}},
      {"Flag = True", {}, {1, 3, 4, 6, 7, 9, 10, 12, 13, 15, 16}},
      {"Flag = False", {}, {2, 5, 8, 11, 14, 17, 18, 19}},
      {"Flag <> False AND Zahl <= 40", {}, {1, 3, 4}},
      {"Zahl = ?", {"40"}, {4}},
      {"ID = ?", {"7"}, {7}},
      {"Zahl = ? OR Wort = ?", {170, QVariant()}, {17}},
      // "&" takes Null for empty text (Null only when all is Null), "+" joins texts and adds numbers.
      {"Muster & Wort = 'Birne'", {}, {4}},
      {"Muster & Zahl = '40'", {}, {4}},
      {"Muster & Wort & Muster IS NULL", {}, {18}},
      {"Wort + 'x' = 'Birnex'", {}, {4}},
      {"Wort + Muster & 'x' = 'x' AND Zahl < 30", {}, {1, 2, 19}},
      {"Zahl + Zahl & '' = '80'", {}, {4}},
      // NOT and comparisons used as values are -1 (True) or 0.
      {"(NOT Flag) = -1 AND Zahl < 100", {}, {2, 5, 8, 19}},
      {"(Zahl > 150) = True AND (Zahl > 150) = -1", {}, {16, 17, 18}},
      {"-1 = (Wort = 'birne')", {}, {4}},
      // Text through an expression or between literals compares as the column does.
      {"Wort & '' = 'BIRNE'", {}, {4}},
      {"Wort & '' > 'a' AND Wort & '' < 'b'", {}, {1, 2, 3, 17}},
      {"? = Wort & ''", {QString::fromUtf8("straße")}, {5}},
      {"Wort & '' IN ('birne', 'dattel')", {}, {4, 10}},
      {"Wort & '' BETWEEN 'a' AND 'b'", {}, {1, 2, 3, 17}},
      {"'a' = 'A' AND 'ä' < 'b' AND Zahl = 40", {}, {4}},
  };
  for (const Case& c : cases) {
    // The same criterion and parameters must select the same rows in a WHERE clause and in a Find.
    EXPECT_EQ(byQuery(c.criteria, c.params), c.ids) << "query: " << c.criteria;
    EXPECT_EQ(byFind(c.criteria, c.params), c.ids) << "find: " << c.criteria;
  }
}

// What an expression gives on the row Birne (Zahl 40, Flag 1, Muster Null): a text, a number or Null.
TEST_P(JetCriteria, ExpressionsGiveTheValuesJetGives) {
  struct Case {
    const char* expression;
    QVariant value;
  };
  // "+" and "&" are told apart by type and rank. Zahl + '2' & 'x' first adds 40 and 2 because one
  // side is a number, then joins to "42x", whereas 'a' + 'b' joins at once. Truth values come out
  // as -1, even for Flag = True on a row that stores 1.
  const Case cases[] = {
      {"'a' & Null", "a"},
      {"Null & 'b' & Muster", "b"},
      {"Null & Muster IS NULL", -1},
      {"Muster & Zahl", "40"},
      {"'a' + 'b'", "ab"},
      {"Wort + Muster IS NULL", -1},
      {"Zahl + Zahl & ''", "80"},
      {"Zahl + '2' & 'x'", "42x"},
      {"1 + 2 & 'x'", "3x"},
      {"NOT (Zahl > 100)", -1},
      {"NOT (Flag = False)", -1},
      {"Zahl > 5", -1},
      {"Muster IS NULL", -1},
      {"Wort LIKE 'b*'", -1},
      {"Flag = True", -1},
      {"(Zahl > 5) = True", -1},
      {"Wort = 'BIRNE'", -1},
      {"Wort & '' = 'BIRNE'", -1},
      {"'a' = 'A'", -1},
      {"'ä' < 'b'", -1},
      {"'B' < 'a'", 0},
  };
  for (const Case& c : cases) {
    const QString sql =
        QStringLiteral("SELECT %1 AS V FROM Woerter WHERE ID = 4").arg(QString::fromUtf8(c.expression));
    const QVariant v = column(sql, "V").value(0);
    if (c.value.isNull()) {
      EXPECT_TRUE(v.isNull()) << c.expression;
    } else if (c.value.typeId() == QMetaType::QString) {
      // The type is checked before the value, since toString() would turn the number 40 into "40"
      // and hide a wrong type.
      EXPECT_EQ(v.typeId(), QMetaType::QString) << c.expression;
      EXPECT_EQ(v.toString(), c.value.toString()) << c.expression;
    } else {
      EXPECT_NE(v.typeId(), QMetaType::QString) << c.expression;
      EXPECT_EQ(v.toLongLong(), c.value.toLongLong()) << c.expression;
    }
  }
}

// Find on a recordset whose fields are expressions, named by their aliases.
TEST_P(JetCriteria, FindMeetsExpressionFieldsByTheirAlias) {
  auto rs = db->OpenRecordset("SELECT ID, Zahl > 150 AS Gross, Wort & '' AS W FROM Woerter ORDER BY ID");
  // Row 16 is the first with Zahl above 150. The alias Gross must hold -1 for this to match, not
  // the engine's own 1.
  rs->FindFirst("Gross = -1");
  ASSERT_FALSE(rs->NoMatch());
  EXPECT_EQ(rs->Field("ID").toInt(), 16);
  EXPECT_EQ(rs->Field("Gross").toLongLong(), -1);
  // Continues behind row 16. With "=" the star is an ordinary character, and case is ignored, so
  // 'a*B' finds the word a*b in row 17.
  rs->FindNext("Gross = True AND W = 'a*B'");
  ASSERT_FALSE(rs->NoMatch());
  EXPECT_EQ(rs->Field("ID").toInt(), 17);
  // Searches backwards from row 17 to Birne in row 4.
  rs->FindPrevious("W = 'BIRNE'");
  ASSERT_FALSE(rs->NoMatch());
  EXPECT_EQ(rs->Field("ID").toInt(), 4);
}

TEST_P(JetCriteria, ABadPatternIsAnErrorAndNeverAHang) {
  auto rs = db->OpenRecordset("Woerter");
  for (const QString& crit : {QStringLiteral("Wort LIKE ?"), QStringLiteral("Wort LIKE 'ab[c'")}) {
    // The literal variant has no placeholder, and a value too many would raise an error about the
    // parameters instead of the pattern.
    const DbParams params = crit.contains('?') ? DbParams{"ab[c"} : DbParams{};
    try {
      rs->FindFirst(crit, params);
      ADD_FAILURE() << "FindFirst accepted " << crit.toStdString();
    } catch (const DbError& e) {
      EXPECT_EQ(e.kind(), DbError::Kind::BadPattern) << e.what();
    }
    // The query path must refuse the pattern too.
    EXPECT_THROW(db->OpenRecordset("SELECT * FROM Woerter WHERE " + crit, dbOpenDynaset, params), DbError);
  }
  // A pattern that only the engine sees, taken from a column.
  db->Execute("UPDATE Woerter SET Muster = '[x' WHERE ID = 3");
  try {
    // The translator cannot know this pattern, as it is read from row 3 while the engine runs. The
    // error has to come back through the engine with its kind intact.
    db->OpenRecordset("SELECT * FROM Woerter WHERE Wort LIKE Muster");
    ADD_FAILURE() << "a pattern from a column was accepted";
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbError::Kind::BadPattern) << e.what();
    EXPECT_TRUE(e.text().contains("Anweisung")) << e.what();
  }
}

TEST_P(JetCriteria, TextSortsWithoutRegardToCaseAndUmlautsNextToTheirBaseLetters) {
  // Clears the fixture's rows, so that only the words below take part in the sorting.
  db->Execute("DELETE * FROM Woerter");
  const char* words[] = {"Zebra",   "Äpfel",  "apfel",   "Apfelbaum",  "Mühle", "Muhle",
                         "Mueller", "Straße", "Strasse", "strasbourg", "Öl",    "Ofen",
                         "Übel",    "Uhu",    "ähnlich", "Ahnung"};
  for (const char* w : words) db->Execute("INSERT INTO Woerter (Wort) VALUES (?)", {QString::fromUtf8(w)});
  // The words all differ under the collation, so this order is the only correct one and can simply
  // be reversed for DESC. In "ähnlich" before "Ahnung" the l against u decides, not the umlaut.
  const QStringList expected =
      QString::fromUtf8(
          "ähnlich Ahnung apfel Äpfel Apfelbaum Mueller Muhle Mühle Ofen Öl strasbourg "
          "Strasse Straße Übel Uhu Zebra")
          .split(' ');
  EXPECT_EQ(texts("SELECT * FROM Woerter ORDER BY Wort", "Wort"), expected);
  QStringList reversed(expected.rbegin(), expected.rend());
  EXPECT_EQ(texts("SELECT * FROM Woerter ORDER BY Wort DESC", "Wort"), reversed);
  EXPECT_EQ(texts("SELECT Wort FROM Woerter GROUP BY Wort ORDER BY Wort", "Wort"), expected);
  // Sorted and grouped through an expression, the text keeps this order.
  EXPECT_EQ(texts("SELECT * FROM Woerter ORDER BY Wort & ''", "Wort"), expected);
  EXPECT_EQ(texts("SELECT Wort & '' AS W FROM Woerter ORDER BY W", "W"), expected);
  // Added only now because it equals Zebra under the collation and would leave the order of the
  // two open above. The 17 rows must fall into 16 groups.
  db->Execute("INSERT INTO Woerter (Wort) VALUES ('ZEBRA')");
  const QVariantList counts =
      column("SELECT Wort & '' AS W, Count(*) AS N FROM Woerter GROUP BY Wort & '' ORDER BY 1", "N");
  ASSERT_EQ(counts.size(), expected.size());
  EXPECT_EQ(counts.last().toInt(), 2);  // Zebra and ZEBRA
}

// Bool() runs each JetCriteria test twice, with GetParam() false and true.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutIndex, JetCriteria, ::testing::Bool());

// The index range added to a LIKE must never lose a row that the pattern matches.
TEST_F(DbTest, LikeRangeFindsExactlyTheRowsThePatternMatches) {
  db->Execute("CREATE TABLE W (ID COUNTER PRIMARY KEY, Wort TEXT(20))");
  db->Execute("CREATE INDEX ix ON W (Wort)");
  const QStringList alphabet = QString::fromUtf8("a b A ä Ä s S ß o ö Ö u Ü 1 - é E").split(' ');
  // A fixed seed and plain remainders give the same words on every run, so a failure can be
  // repeated.
  std::mt19937 rng(4711);
  QStringList words;
  // One transaction around the 1500 inserts spares a separate commit for each.
  db->BeginTrans();
  for (int i = 0; i < 1500; ++i) {
    QString w;
    // Gives zero to five letters, so empty words and many duplicates occur.
    const int len = int(rng() % 6);
    for (int k = 0; k < len; ++k) w += alphabet[int(rng() % alphabet.size())];
    words << w;
    db->Execute("INSERT INTO W (Wort) VALUES (?)", {w});
  }
  db->CommitTrans();
  for (int t = 0; t < 80; ++t) {
    // Takes up to three letters from the start of an existing word, so most patterns can match
    // something. An empty stem is possible and gives a pattern without a known beginning.
    const QString stem = words[int(rng() % words.size())].left(int(rng() % 4));
    // The turns are open end, at least one more character, and a fixed last letter: the stem "ab"
    // gives "ab*", "ab?*" or "ab*s".
    const QString pattern = stem + (t % 3 == 0 ? "*" : (t % 3 == 1 ? "?*" : "*s"));
    const jet::LikePattern like(pattern);
    QList<int> expected;
    for (int i = 0; i < words.size(); ++i)
      if (like.matches(words[i])) expected << i + 1;
    QList<int> got;
    // Bound as a parameter, the pattern is known to the translator, which can add its range. A
    // stem "ß" gives bounds folded to ss, so words beginning with ss enter the range as well and
    // the LIKE has to drop them again.
    for (const QVariant& v : column("SELECT ID FROM W WHERE Wort LIKE ? ORDER BY ID", "ID", {pattern}))
      got << v.toInt();
    EXPECT_EQ(got, expected) << pattern.toStdString();
  }
}
