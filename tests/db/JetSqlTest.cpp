// The Jet SQL translator, statement by statement: what the engine receives.
#include <gtest/gtest.h>

#include "platform/db/DbError.h"
#include "platform/db/JetSql.h"
#include "tests/db/DbTestSupport.h"

using namespace plat;

namespace {

// Runs Jet statements through jet::translate and compares the resulting engine SQL as exact text,
// so spacing such as "TEXT (50)" counts as part of the result. No database is opened here. The
// LIKE and error tests also hand over textColumn, which tells the translator which columns hold
// text, and check the parameter list or the kind of DbError. The last test passes finished
// translations on to jet::analyzeSelect, which splits a plain one-table SELECT into table,
// criterion and order.
struct Case {
  const char* jet;
  const char* engine;
  int params = 0;
};

// Must answer for the bare column name: the case with d.Druckwort is narrowed only if the alias
// has been taken off before this is asked. A column it denies, such as Zahl, keeps its plain LIKE.
bool textColumn(const QString& column) {
  return column.compare("Sorthaupt", Qt::CaseInsensitive) == 0 ||
         column.compare("Druckwort", Qt::CaseInsensitive) == 0;
}

}  // namespace

TEST(JetSql, TranslatesStatementsAsTheCallersWriteThem) {
  // Two rules recur here. A comparison with True becomes "<> 0", so that a flag stored as 1 counts
  // as well as one stored as -1, while True as a value is written as -1. Jet's operator ranks are
  // kept by brackets or nesting: Mod is weaker than "*", so a Mod b * c becomes a % (b * c). With
  // 7, 2 and 3 that is 7 % 6 = 1; without the brackets the engine would work from the left and get
  // 3.
  const Case cases[] = {
      {"SELECT * FROM Lexikon_Druckwort WHERE kernbuch=True ORDER BY Sorthaupt;",
       "SELECT * FROM Lexikon_Druckwort WHERE kernbuch <> 0 ORDER BY Sorthaupt"},
      {"SELECT * FROM Memos WHERE NOT Lexikon = 'Englischlex' AND NOT Lexikon = 'Fremdwortlex'",
       "SELECT * FROM Memos WHERE NOT Lexikon = 'Englischlex' AND NOT Lexikon = 'Fremdwortlex'"},
      {"SELECT * FROM Referate  ORDER BY Sort ASC;", "SELECT * FROM Referate ORDER BY Sort ASC"},
      {"DELETE * FROM Aktuell;", "DELETE FROM Aktuell"},
      {"DELETE Aktuell.* FROM Aktuell", "DELETE FROM Aktuell"},
      {"SELECT * FROM t WHERE a = False OR b <> True OR c <> False",
       "SELECT * FROM t WHERE a = 0 OR b = 0 OR c <> 0"},
      {"SELECT * FROM t WHERE True = a", "SELECT * FROM t WHERE 0 <> a"},
      {"UPDATE t SET Flag = True, Other = False WHERE Flag = False",
       "UPDATE t SET Flag = -1, Other = 0 WHERE Flag = 0"},
      {"INSERT INTO t (a, b) VALUES (True, ?)", "INSERT INTO t (a, b) VALUES (-1, ?1)", 1},
      {"SELECT [Feld mit Blank], [x\"y] FROM [Meine Tabelle]",
       "SELECT \"Feld mit Blank\", \"x\"\"y\" FROM \"Meine Tabelle\""},
      {"SELECT * FROM t WHERE a = \"Jet-Text\" AND b = 'O''Neill'",
       "SELECT * FROM t WHERE a = 'Jet-Text' AND b = 'O''Neill'"},
      {"SELECT * FROM t WHERE a = 'True = [x] & #1/2/2000#'",
       "SELECT * FROM t WHERE a = 'True = [x] & #1/2/2000#'"},
      {"SELECT Vorname & ' ' & Druckwort FROM t", "SELECT jet_concat (Vorname, ' ', Druckwort) FROM t"},
      {"SELECT * FROM t WHERE Datum = #1/31/2024# OR Datum > #2024-02-01 13:05:00#",
       "SELECT * FROM t WHERE Datum = '2024-01-31 00:00:00' OR Datum > '2024-02-01 13:05:00'"},
      {"SELECT DISTINCTROW a FROM t WHERE b Mod 2 = 1", "SELECT a FROM t WHERE b % 2 = 1"},
      {"SELECT * FROM t WHERE ID = ? AND Titel = ?", "SELECT * FROM t WHERE ID = ?1 AND Titel = ?2", 2},
      {"SELECT * FROM Lexikon_Druckwort WHERE (kernbuch=True AND ID IN (SELECT ID FROM Volltextsuche WHERE "
       "Artikel_NurText LIKE '* Haus *'))",
       "SELECT * FROM Lexikon_Druckwort WHERE (kernbuch <> 0 AND ID IN (SELECT ID FROM Volltextsuche WHERE "
       "Artikel_NurText LIKE '* Haus *'))"},
      {"CREATE TABLE t (ID COUNTER PRIMARY KEY, Name TEXT(50), Flag YESNO, Artikel MEMO, Zahl LONG, Datum "
       "DATETIME, "
       "Wert DOUBLE, Bild LONGBINARY)",
       "CREATE TABLE t (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT (50) COLLATE JET, Flag YESNO DEFAULT "
       "0, "
       "Artikel TEXT COLLATE JET, Zahl INTEGER, Datum DATETIME, Wert REAL, Bild BLOB)"},
      {"CREATE TABLE [Verlauf] (Lexikon BYTE, Eintrag DOUBLE, [Text] TEXT(255) NOT NULL, Flag BIT DEFAULT "
       "-1)",
       "CREATE TABLE \"Verlauf\" (Lexikon INTEGER, Eintrag REAL, \"Text\" TEXT (255) COLLATE JET NOT NULL, "
       "Flag YESNO "
       "DEFAULT - 1)"},
      {"CREATE TABLE t (ID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Sort SHORT, CONSTRAINT u UNIQUE "
       "(Sort))",
       "CREATE TABLE t (ID INTEGER PRIMARY KEY AUTOINCREMENT, Sort INTEGER, CONSTRAINT u UNIQUE (Sort))"},
      {"ALTER TABLE t ADD COLUMN Neu MEMO", "ALTER TABLE t ADD COLUMN Neu TEXT COLLATE JET"},
      {"ALTER TABLE t DROP COLUMN Alt", "ALTER TABLE t DROP COLUMN Alt"},
      {"CREATE INDEX ix ON Lexikon_Druckwort (Sorthaupt)",
       "CREATE INDEX ix ON Lexikon_Druckwort (Sorthaupt)"},
      // Jet's expression rules: "&" and "+" on texts, True as -1, text through expressions in the JET
      // collation.
      {"SELECT Wort & '' AS W, Zahl > 5 AS G, Wort FROM t ORDER BY Wort & '', 1, Wort",
       "SELECT jet_concat (Wort, '') COLLATE JET AS W, - (Zahl > 5) AS G, Wort FROM t ORDER BY jet_concat "
       "(Wort, '') COLLATE JET, 1, Wort"},
      {"UPDATE t SET Flag = NOT Flag, Gross = (Zahl > 5) WHERE NOT Flag",
       "UPDATE t SET Flag = - (NOT Flag), Gross = - (Zahl > 5) WHERE NOT Flag"},
      {"SELECT * FROM t WHERE a + 1 = 2 AND b + c = 'x' AND 'a' = 'A' AND (a = b) = -1",
       "SELECT * FROM t WHERE a + 1 = 2 AND jet_plus (b, c) = 'x' COLLATE JET AND 'a' = 'A' COLLATE JET AND "
       "- "
       "(a = b) = - 1"},
      {"SELECT a & b + c, a Mod b * c, -a + b FROM t GROUP BY a & b",
       "SELECT jet_concat (a, jet_plus (b, c)), a % (b * c), - a + b FROM t GROUP BY jet_concat (a, b) "
       "COLLATE "
       "JET"},
      {"SELECT CASE WHEN Flag THEN Wort & 'x' ELSE NOT Flag END AS C FROM t WHERE ID IN (SELECT ID FROM u "
       "WHERE a & b = 'A')",
       "SELECT CASE WHEN Flag THEN jet_concat (Wort, 'x') ELSE - (NOT Flag) END COLLATE JET AS C FROM t "
       "WHERE ID "
       "IN (SELECT ID FROM u WHERE jet_concat (a, b) = 'A' COLLATE JET)"},
      {"SELECT a.ID FROM a LEFT JOIN b ON a.x & '' = b.y WHERE NOT EXISTS (SELECT * FROM c WHERE c.z = a.x & "
       "'')",
       "SELECT a.ID FROM a LEFT JOIN b ON jet_concat (a.x, '') = b.y WHERE NOT EXISTS (SELECT * FROM c WHERE "
       "c.z "
       "= jet_concat (a.x, ''))"},
      {"INSERT INTO t (a, b) VALUES (? & 'x', 1 > 2)",
       "INSERT INTO t (a, b) VALUES (jet_concat (?1, 'x'), - (1 > 2))", 1},
  };
  for (const Case& c : cases) {
    // The round brackets make a list of c.params Null values. Braces would make a list with the
    // number itself as its one entry, and a statement without placeholders would then fail on the
    // parameter count.
    const jet::Translation t = jet::translate(QString::fromUtf8(c.jet), QVariantList(c.params));
    EXPECT_EQ(t.sql(), QString::fromUtf8(c.engine)) << c.jet;
  }
}

// SQL the expression rules cannot read reaches the engine as before, so that its own message tells what is
// wrong.
TEST(JetSql, LeavesWhatTheExpressionRulesCannotReadAsItWas) {
  // The fallback still replaces single tokens: "&" turns into "||" instead of a jet_concat call,
  // and TOP 5 passes through untouched. No error may be thrown here.
  EXPECT_EQ(jet::translate("SELECT TOP 5 a & b FROM t", {}).sql(), QString("SELECT TOP 5 a || b FROM t"));
  // A bare criterion without SELECT is accepted as input too. The two names in a row at its end
  // are what the expression rules cannot read.
  EXPECT_EQ(jet::translate("a & b = c d", {}).sql(), QString("a || b = c d"));
}

// A pattern with a fixed beginning gets a lower and an upper bound on the column, which an index
// can serve. The LIKE stays in the condition because the bounds only preselect and it alone
// decides. The bounds are bound as extra parameters numbered after the caller's own, so ?1 keeps
// its meaning and the bounds become ?2 and ?3.
TEST(JetSql, NarrowsLikeOnTextColumnsWithAKnownPrefix) {
  struct LikeCase {
    const char* jet;
    QVariantList params;
    const char* engine;
    int addedParams;
  };
  // For NOT LIKE the negation has to enclose the bounds as well. With "a*" the word Birne lies
  // outside the range, so the inner condition is false and NOT makes it true; negating the LIKE
  // alone would leave the range in force and lose that row.
  const LikeCase cases[] = {
      {"Sorthaupt LIKE ?",
       {"abc*"},
       "(Sorthaupt >= ?2 COLLATE JET AND Sorthaupt < ?3 COLLATE JET AND Sorthaupt LIKE ?1)",
       2},
      {"kernbuch=True AND d.Druckwort LIKE 'Bär*'",
       {},
       "kernbuch <> 0 AND (d.Druckwort >= ?1 COLLATE JET AND d.Druckwort < ?2 COLLATE JET AND d.Druckwort "
       "LIKE "
       "'Bär*')",
       2},
      {"Sorthaupt NOT LIKE ?",
       {"a*"},
       "NOT (Sorthaupt >= ?2 COLLATE JET AND Sorthaupt < ?3 COLLATE JET AND Sorthaupt LIKE ?1)",
       2},
      // Nothing to narrow: a leading wildcard, a column that is not text, a tighter operator, Null.
      {"Sorthaupt LIKE ?", {"*abc"}, "Sorthaupt LIKE ?1", 0},
      {"Zahl LIKE ?", {"1*"}, "Zahl LIKE ?1", 0},
      {"Sorthaupt LIKE ? & '*'", {"abc"}, "Sorthaupt LIKE jet_concat (?1, '*')", 0},
      {"x & Sorthaupt LIKE ?", {"abc*"}, "jet_concat (x, Sorthaupt) LIKE ?1", 0},
      {"Sorthaupt LIKE ?", {QVariant()}, "Sorthaupt LIKE ?1", 0},
  };
  for (const LikeCase& c : cases) {
    const jet::Translation t = jet::translate(QString::fromUtf8(c.jet), c.params, textColumn);
    EXPECT_EQ(t.sql(), QString::fromUtf8(c.engine)) << c.jet;
    // A literal pattern adds its bounds to an empty list, so that case ends with 0 + 2 entries and
    // numbers them ?1 and ?2.
    EXPECT_EQ(t.params.size(), c.params.size() + c.addedParams) << c.jet;
  }
  // The bounds are folded to lower case and ß to ss, since the collation sorts Straße right after
  // Strasse. Entry 0 is still the caller's pattern. For the upper bound only its beginning is
  // checked, which leaves its ending to the translator.
  const jet::Translation t = jet::translate("Druckwort LIKE ?", {"Straße*"}, textColumn);
  // Stops the test here if the bounds are absent, because the next lines index into the list.
  ASSERT_EQ(t.params.size(), 3);
  EXPECT_EQ(t.params[1].toString(), QString("strasse"));
  EXPECT_TRUE(t.params[2].toString().startsWith("strasse"));
}

TEST(JetSql, RejectsWhatItCannotRunSafely) {
  struct Bad {
    const char* jet;
    QVariantList params;
    DbError::Kind kind;
  };
  // Too few and too many parameters are both refused. A closing semicolon is fine elsewhere in
  // these tests, but further text after it is not. A broken LIKE pattern is found in a literal and
  // in a bound value alike, before the engine sees the statement.
  const Bad cases[] = {
      {"SELECT * FROM t WHERE a = 'open", {}, DbError::Kind::Statement},
      {"SELECT * FROM [t WHERE a = 1", {}, DbError::Kind::Statement},
      {"SELECT * FROM t WHERE d = #1/2/2000", {}, DbError::Kind::Statement},
      {"SELECT * FROM t WHERE d = #kein Datum#", {}, DbError::Kind::Statement},
      {"SELECT * FROM t; DELETE FROM t", {}, DbError::Kind::Statement},
      {"SELECT * FROM t WHERE a = ? AND b = ?", {1}, DbError::Kind::InvalidArgument},
      {"SELECT * FROM t WHERE a = ?", {1, 2}, DbError::Kind::InvalidArgument},
      {"SELECT * FROM t WHERE a LIKE 'ab[c'", {}, DbError::Kind::BadPattern},
      {"a LIKE ?", {"[!x"}, DbError::Kind::BadPattern},
      {"SELECT * FROM t WHERE a = $1", {}, DbError::Kind::Statement},
  };
  for (const Bad& c : cases) {
    try {
      jet::translate(QString::fromUtf8(c.jet), c.params, textColumn);
      // Reached only if translate returned normally; without it, an accepted statement would pass
      // unnoticed. It does not throw, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.jet;
    } catch (const DbError& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.jet << ": " << e.what();
      EXPECT_FALSE(e.text().isEmpty());
    }
  }
}

TEST(JetSql, AnalyzesSelectsForTheRecordset) {
  struct Shape {
    const char* jet;
    bool simple;
    const char* table;
    const char* where;
    const char* order;
  };
  // A subselect inside the criterion leaves a statement simple; grouping, DISTINCT, an aggregate,
  // a join or a second table does not. The table name comes back without brackets, quotes or
  // alias, yet the criterion keeps its "d." prefix.
  const Shape cases[] = {
      {"SELECT * FROM Lexikon_Druckwort WHERE Tierlex = True ORDER BY Sorthaupt;", true, "Lexikon_Druckwort",
       "Tierlex <> 0", "Sorthaupt"},
      {"SELECT * FROM [Hotspot Seite 1]", true, "Hotspot Seite 1", "", ""},
      {"SELECT d.* FROM Lexikon_Druckwort AS d WHERE d.ID IN (SELECT Artikel_ID FROM Artikel_Links)", true,
       "Lexikon_Druckwort", "d.ID IN (SELECT Artikel_ID FROM Artikel_Links)", ""},
      {"SELECT Sort1 FROM Lexikon_Druckwort WHERE Tierlex=True GROUP BY Sort1 ORDER BY Sort1 ASC", false, "",
       "", ""},
      {"SELECT DISTINCT Lexikon FROM Memos", false, "", "", ""},
      {"SELECT Count(*) FROM Memos", false, "", "", ""},
      {"SELECT a.ID FROM a INNER JOIN b ON a.ID = b.ID", false, "", "", ""},
      {"SELECT * FROM a, b", false, "", "", ""},
  };
  for (const Shape& c : cases) {
    // analyzeSelect reads the translation, not the Jet text, which is why the expected criterion
    // says "Tierlex <> 0" and the closing semicolon is gone from the order.
    const jet::SelectParts p = jet::analyzeSelect(jet::translate(QString::fromUtf8(c.jet), {}));
    EXPECT_TRUE(p.isSelect) << c.jet;
    EXPECT_EQ(p.simple, c.simple) << c.jet;
    // For the other shapes only isSelect and simple are fixed; their empty strings in the table
    // are fillers and are not compared.
    if (!c.simple) continue;
    EXPECT_EQ(p.table, QString::fromUtf8(c.table)) << c.jet;
    EXPECT_EQ(p.where, QString::fromUtf8(c.where)) << c.jet;
    EXPECT_EQ(p.orderBy, QString::fromUtf8(c.order)) << c.jet;
  }
  EXPECT_FALSE(jet::analyzeSelect(jet::translate("DELETE * FROM Memos", {})).isSelect);
}
