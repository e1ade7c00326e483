// The history: loading table Verlauf, the one addition rule, and writing the
// list back when the exit question is confirmed.
#include "ShellTestSupport.h"
#include "platform/core/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "shell/frm_Beenden.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"

using namespace shelltest;

namespace {

// Drives the history through a real database table and compares the global list with its rows. A
// test starts from a freshly created, empty table: Zeilen inserts rows, Laden opens a recordset on
// them and has Verlauf_Laden fill Verlauf_Liste, Verlauf_Anzahl and Verlauf_Position, and Tabelle
// reads back what Verlauf_Speichern left. The row fields are variants, so that null, text or an
// out-of-range number can stand where a number belongs.
struct Zeile {
  QVariant Lexikon, Eintrag, Text, Zusatz;
};

class VerlaufTest : public ShellTest {
 protected:
  // One installation, built on the first call, serves all tests of this class. Its databases
  // outlive a single test, which is why SetUp has to create the table anew.
  static const QString& Ordner() {
    static Installation inst;
    return inst.Ordner();
  }

  void SetUp() override {
    ShellTest::SetUp();
    Vorbereiten(Ordner());
    Datenbanken_Oeffnen();
    // Comes last because it runs its SQL on DB_Support, which must be open by then.
    Tabelle_Anlegen(QString());
  }

  // Table Verlauf anew, optionally with a column constraint that makes writes fail.
  void Tabelle_Anlegen(const QString& ZusatzPruefung) {
    DB_Support->Execute(QStringLiteral("DROP TABLE Verlauf"));
    // The extra text lands directly behind the type of Zusatz, so a constraint has to start with a
    // space.
    DB_Support->Execute(QStringLiteral("CREATE TABLE Verlauf (Lexikon BYTE, Eintrag DOUBLE, Text TEXT(255), "
                                       "Zusatz TEXT(255)%1)")
                            .arg(ZusatzPruefung));
  }

  void Zeilen(const std::vector<Zeile>& z) {
    for (const Zeile& r : z)
      DB_Support->Execute(
          QStringLiteral("INSERT INTO Verlauf (Lexikon, Eintrag, Text, Zusatz) VALUES (?, ?, ?, ?)"),
          {r.Lexikon, r.Eintrag, r.Text, r.Zusatz});
  }

  void Laden() {
    // Opened anew on each call, so that rows inserted since, or a table created again, are seen.
    RS_Verlauf = DB_Support->OpenRecordset(QStringLiteral("SELECT * FROM Verlauf;"));
    Verlauf_Laden();
  }

  std::vector<Zeile> Tabelle() {
    std::vector<Zeile> out;
    // The query has no ORDER BY; the checks by index rely on the rows coming back in the order
    // they were written.
    auto rs = DB_Support->OpenRecordset(QStringLiteral("SELECT * FROM Verlauf"), plat::dbOpenSnapshot);
    for (; !rs->Eof(); rs->MoveNext())
      out.push_back({rs->Field("Lexikon"), rs->Field("Eintrag"), rs->Field("Text"), rs->Field("Zusatz")});
    return out;
  }

  static std::vector<Zeile> Nummeriert(int n) {
    std::vector<Zeile> z;
    // Lexikon runs from 0 to 13 and starts over: row 18 gets Lexikon 4 and Eintrag 118.
    for (int i = 0; i < n; ++i)
      z.push_back({i % 14, 100 + i, QStringLiteral("Eintrag %1").arg(i), QString()});
    return z;
  }
};

TEST_F(VerlaufTest, EmptyTableLoadsNothing) {
  Laden();
  EXPECT_EQ(Verlauf_Anzahl, 0);
  EXPECT_EQ(Verlauf_Position, 0);
}

TEST_F(VerlaufTest, LoadsAtMostNineteenRowsInTableOrder) {
  // One row, an exactly full list and six rows too many. With 25 rows the last entry loaded is
  // index 18.
  for (const int n : {1, 19, 25}) {
    Tabelle_Anlegen(QString());
    Zeilen(Nummeriert(n));
    Laden();
    const int erwartet = std::min(n, 19);
    EXPECT_EQ(Verlauf_Anzahl, erwartet);
    // After loading, the position stands one past the newest entry; after an addition it is the
    // index of the new one.
    EXPECT_EQ(Verlauf_Position, erwartet);
    EXPECT_EQ(Verlauf_Liste[0].Text, QStringLiteral("Eintrag 0"));
    EXPECT_EQ(Verlauf_Liste[erwartet - 1].Eintrag, 100 + erwartet - 1);
    EXPECT_EQ(Verlauf_Liste[erwartet - 1].Lexikon, (erwartet - 1) % 14);
    // The slot behind the last entry must exist and be blank even when the list is full, so index
    // 19 is valid.
    EXPECT_EQ(Verlauf_Liste[erwartet].Text, QString());
    EXPECT_EQ(Verlauf_Liste[erwartet].Eintrag, 0);
  }
}

TEST_F(VerlaufTest, TakesNumbersGivenAsTextAndNullTextsAsEmpty) {
  Zeilen({{QStringLiteral("8"), QStringLiteral("-1"), QVariant(), QStringLiteral("Tierlex")},
          {2, 4711.0, QStringLiteral("house"), QStringLiteral("Deutsch")}});
  Laden();
  ASSERT_EQ(Verlauf_Anzahl, 2);
  EXPECT_EQ(Verlauf_Liste[0].Lexikon, 8);
  EXPECT_EQ(Verlauf_Liste[0].Eintrag, -1);
  EXPECT_EQ(Verlauf_Liste[0].Text, QString());
  EXPECT_EQ(Verlauf_Liste[0].Zusatz, QStringLiteral("Tierlex"));
  EXPECT_EQ(Verlauf_Liste[1].Zusatz, QStringLiteral("Deutsch"));
}

TEST_F(VerlaufTest, RefusesRowsWithoutValidNumbers) {
  const std::vector<Zeile> schlecht = {{QVariant(), 1, QStringLiteral("a"), QString()},
                                       {0, QVariant(), QStringLiteral("a"), QString()},
                                       {256, 1, QStringLiteral("a"), QString()},
                                       {0, QStringLiteral("zwölf"), QStringLiteral("a"), QString()}};
  for (const Zeile& z : schlecht) {
    Tabelle_Anlegen(QString());
    // Inserted outside the try: the table has to accept 256 or a word in a number column, and the
    // error must come from loading. The good row goes first so that the bad one is number 2,
    // counted from 1.
    Zeilen({{0, 1, QStringLiteral("gut"), QString()}, z});
    try {
      Laden();
      ADD_FAILURE() << "no error for row " << plat::asText(z.Lexikon).toStdString();
    } catch (const plat::Error& e) {
      EXPECT_TRUE(e.text().contains(QStringLiteral("Zeile 2"))) << e.text().toStdString();
    }
  }
}

TEST_F(VerlaufTest, AddAppendsAfterTheNewestAndDropsTheOldestOfAFullList) {
  Laden();
  Verlauf_Hinzufuegen(1, QStringLiteral("A"), 0, QStringLiteral("verworfen"));
  Verlauf_Hinzufuegen(2, QStringLiteral("B"), 2, QStringLiteral("Englisch"));
  Verlauf_Hinzufuegen(3, QStringLiteral("C"), 8, QStringLiteral("Tierlex"));
  EXPECT_EQ(Verlauf_Anzahl, 3);
  EXPECT_EQ(Verlauf_Position, 2);
  // Zusatz only for the dictionary's direction and a topic page's section.
  EXPECT_EQ(Verlauf_Liste[0].Zusatz, QString());
  EXPECT_EQ(Verlauf_Liste[1].Zusatz, QStringLiteral("Englisch"));
  EXPECT_EQ(Verlauf_Liste[2].Zusatz, QStringLiteral("Tierlex"));

  // Two steps back, then a new entry: it follows the newest, nothing is lost.
  Verlauf_Position = 0;
  Verlauf_Hinzufuegen(3, QStringLiteral("C"), 5, QString());
  EXPECT_EQ(Verlauf_Anzahl, 4);
  EXPECT_EQ(Verlauf_Position, 3);
  // The same number and text in another Lexikon is an entry of its own.
  EXPECT_EQ(Verlauf_Liste[3].Text, QStringLiteral("C"));
  EXPECT_EQ(Verlauf_Liste[2].Text, QStringLiteral("C"));

  // Adds N4 to N18, 15 entries on top of 4, which fills the list to 19.
  for (int i = 4; i < 19; ++i) Verlauf_Hinzufuegen(10 + i, QStringLiteral("N%1").arg(i), 0, QString());
  ASSERT_EQ(Verlauf_Anzahl, 19);
  Verlauf_Hinzufuegen(99, QStringLiteral("Neu"), 11, QString());
  EXPECT_EQ(Verlauf_Anzahl, 19);
  EXPECT_EQ(Verlauf_Position, 18);
  // A has gone and the rest moved down by one, N18 from index 18 to 17.
  EXPECT_EQ(Verlauf_Liste[0].Text, QStringLiteral("B"));
  EXPECT_EQ(Verlauf_Liste[17].Text, QStringLiteral("N18"));
  EXPECT_EQ(Verlauf_Liste[18].Text, QStringLiteral("Neu"));
  EXPECT_EQ(Verlauf_Liste[18].Lexikon, 11);
  EXPECT_EQ(Verlauf_Liste[19].Text, QString());
  EXPECT_EQ(Verlauf_Liste[19].Eintrag, 0);
}

TEST_F(VerlaufTest, SaveRewritesTheTableWithTheEntriesWhenAskedTo) {
  // Rows 0 to 18 are loaded. The addition then drops row 0, so the saved table runs from Eintrag 1
  // to Haus, and rows 19 to 24 are gone.
  Zeilen(Nummeriert(25));
  Laden();
  Verlauf_Hinzufuegen(7, QStringLiteral("Haus"), 2, QStringLiteral("Deutsch"));

  Verlauf_Speichern(true);

  const auto t = Tabelle();
  ASSERT_EQ(t.size(), 19u);
  EXPECT_EQ(plat::asText(t[0].Text), QStringLiteral("Eintrag 1"));
  EXPECT_EQ(plat::asLong(t[18].Lexikon), 2);
  EXPECT_EQ(plat::asDouble(t[18].Eintrag), 7);
  EXPECT_EQ(plat::asText(t[18].Zusatz), QStringLiteral("Deutsch"));
  // The next start loads exactly these entries.
  Laden();
  EXPECT_EQ(Verlauf_Anzahl, 19);
  EXPECT_EQ(Verlauf_Liste[18].Text, QStringLiteral("Haus"));
}

TEST_F(VerlaufTest, SaveEmptiesTheTableOtherwise) {
  Zeilen(Nummeriert(3));
  Laden();
  Verlauf_Speichern(false);
  EXPECT_TRUE(Tabelle().empty());
}

TEST_F(VerlaufTest, AFailedSaveKeepsTheOldRows) {
  Tabelle_Anlegen(QStringLiteral(" CHECK (Zusatz <> 'kaputt')"));
  Zeilen(Nummeriert(4));
  Laden();
  // Lexikon 2 matters here: the addition keeps its Zusatz, so the forbidden word reaches the table
  // and breaks the constraint, which the four loaded rows satisfy.
  Verlauf_Hinzufuegen(5, QStringLiteral("X"), 2, QStringLiteral("kaputt"));
  EXPECT_THROW(Verlauf_Speichern(true), plat::Error);
  const auto t = Tabelle();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(plat::asText(t[3].Text), QStringLiteral("Eintrag 3"));
}

}  // namespace
