// The dynaset as DAO has it: navigation, Find, fields, and the recordset's own
// changes.
#include <gtest/gtest.h>

#include "platform/core/Variant.h"
#include "tests/db/DbTestSupport.h"

using namespace plat;
using Kind = DbError::Kind;

namespace {

// Returns the kind of the DbError that f throws. The Statement at the end merely satisfies the
// return type: ADD_FAILURE has already failed the test, so a missing error cannot pass even where
// Kind::Statement is expected.
Kind kindOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const DbError& e) {
    return e.kind();
  }
  ADD_FAILURE() << "no error";
  return Kind::Statement;
}

class RecordsetTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    db->Execute(
        "CREATE TABLE Referate (ID COUNTER PRIMARY KEY, Sort LONG, Artikel_Druckwort TEXT(255), "
        "Erledigt YESNO, Notiz MEMO)");
    // The rows get the IDs 1 to 5 in this order, and Sort is the length of the word: Haus 4,
    // Garten 6, Baum 4, Zaun 4, Acker 5. The tests below count on these numbers. Erledigt and
    // Notiz are not given a value.
    for (const char* w : {"Haus", "Garten", "Baum", "Zaun", "Acker"})
      db->Execute("INSERT INTO Referate (Sort, Artikel_Druckwort) VALUES (?, ?)", {int(qstrlen(w)), w});
  }
  // Collects the words from the first row to EOF and so moves the recordset's position. It needs
  // at least one row, because MoveFirst on an empty recordset raises NoCurrentRecord.
  QStringList words(Recordset& rs) {
    QStringList out;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) out << rs.Field("Artikel_Druckwort").toString();
    return out;
  }
};

}  // namespace

TEST_F(RecordsetTest, MovesAsDaoAtBothEnds) {
  // Sorted by word the rows are Acker, Baum, Garten, Haus, Zaun at the positions 0 to 4.
  auto rs = db->OpenRecordset("SELECT * FROM Referate ORDER BY Artikel_Druckwort;");
  EXPECT_EQ(rs->RecordCount(), 5);
  EXPECT_FALSE(rs->Bof());
  EXPECT_FALSE(rs->Eof());
  EXPECT_EQ(rs->AbsolutePosition(), 0);
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString("Acker"));

  // BOF is a place of its own before the first row: the step from position 0 onto it is allowed,
  // and only a further step back is an error.
  rs->MovePrevious();
  EXPECT_TRUE(rs->Bof());
  EXPECT_FALSE(rs->Eof());
  EXPECT_EQ(rs->AbsolutePosition(), -1);
  EXPECT_EQ(kindOf([&] { rs->MovePrevious(); }), Kind::NoCurrentRecord);
  EXPECT_EQ(kindOf([&] { rs->Field("ID"); }), Kind::NoCurrentRecord);
  // From BOF one step forward leads to the first row, not the second.
  rs->MoveNext();
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString("Acker"));

  rs->MoveLast();
  EXPECT_EQ(rs->AbsolutePosition(), 4);
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString("Zaun"));
  // The end mirrors the start: one step past the last row sets EOF without an error, the next one
  // raises it.
  rs->MoveNext();
  EXPECT_TRUE(rs->Eof());
  EXPECT_EQ(rs->AbsolutePosition(), -1);
  try {
    rs->MoveNext();
    ADD_FAILURE();
  } catch (const DbError& e) {
    EXPECT_EQ(e.number(), 3021);
    EXPECT_EQ(e.text(), QString("Kein aktueller Datensatz."));
  }
  // EOF counts as the place after position 4, so two steps back reach position 3, Haus.
  rs->Move(-2);
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString("Haus"));
  // A move beyond the rows stops at EOF instead of failing; from position 3 ten steps would lead
  // to 13. The same holds for BOF in the other direction.
  rs->Move(10);
  EXPECT_TRUE(rs->Eof());
  rs->MoveFirst();
  rs->Move(-10);
  EXPECT_TRUE(rs->Bof());

  rs->setAbsolutePosition(2);
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString("Garten"));
  // With five rows the valid positions are 0 to 4. A refused position leaves the current row where
  // it was.
  EXPECT_EQ(kindOf([&] { rs->setAbsolutePosition(5); }), Kind::InvalidArgument);
  EXPECT_EQ(kindOf([&] { rs->setAbsolutePosition(-1); }), Kind::InvalidArgument);
  EXPECT_EQ(rs->AbsolutePosition(), 2);

  // No Sort is above 100, so the recordset is empty: BOF and EOF are both set and each of the
  // moves tried raises an error, while a Find just reports no match.
  auto empty = db->OpenRecordset("SELECT * FROM Referate WHERE Sort > ?", dbOpenDynaset, {100});
  EXPECT_TRUE(empty->Bof());
  EXPECT_TRUE(empty->Eof());
  EXPECT_EQ(empty->RecordCount(), 0);
  EXPECT_EQ(empty->AbsolutePosition(), -1);
  EXPECT_EQ(kindOf([&] { empty->MoveFirst(); }), Kind::NoCurrentRecord);
  EXPECT_EQ(kindOf([&] { empty->MoveLast(); }), Kind::NoCurrentRecord);
  EXPECT_EQ(kindOf([&] { empty->MoveNext(); }), Kind::NoCurrentRecord);
  empty->FindFirst("ID = ?", {1});
  EXPECT_TRUE(empty->NoMatch());
}

TEST_F(RecordsetTest, FindsForwardAndBackwardAndKeepsThePlaceWithoutAMatch) {
  auto rs = db->OpenRecordset("SELECT * FROM Referate ORDER BY Artikel_Druckwort;");
  // Order: Acker(5) Baum(3) Garten(2) Haus(1) Zaun(4); Sort 5 4 6 4 4.
  rs->FindFirst("Sort = ?", {4});
  ASSERT_FALSE(rs->NoMatch());
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString("Baum"));
  // The search begins after the current row, so repeating the call walks through the matches at
  // the positions 1, 3 and 4.
  rs->FindNext("Sort = ?", {4});
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString("Haus"));
  rs->FindNext("Sort = ?", {4});
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString("Zaun"));
  rs->FindNext("Sort = ?", {4});
  EXPECT_TRUE(rs->NoMatch());
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString("Zaun"));  // stays where it was
  // The failed search before left the position at Zaun, so the search backwards starts there and
  // meets Haus first.
  rs->FindPrevious("Sort = ?", {4});
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString("Haus"));
  rs->FindLast("Sort < ?", {5});
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString("Zaun"));
  // The pattern takes * as its wildcard and ignores case: g* finds Garten.
  rs->FindPrevious("Artikel_Druckwort LIKE ?", {"g*"});
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString("Garten"));
  rs->FindFirst("ID = ?", {"4"});  // IDs come as the text of a list row's Tag
  EXPECT_FALSE(rs->NoMatch());
  // The text "4" matched the number 4; that row is Zaun, last in the order by word.
  EXPECT_EQ(rs->AbsolutePosition(), 4);
  rs->FindFirst("ID = ?", {99});
  EXPECT_TRUE(rs->NoMatch());
  EXPECT_EQ(rs->AbsolutePosition(), 4);
  rs->MoveNext();  // at EOF, FindNext starts from the first row
  // Garten, the only row with Sort 6, lies at position 2, so a search that went on from EOF would
  // miss it.
  rs->FindNext("Sort = ?", {6});
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString("Garten"));
}

TEST_F(RecordsetTest, SeesItsOwnEditsAndDeletions) {
  auto rs = db->OpenRecordset("SELECT * FROM Referate ORDER BY Sort ASC;");
  // Order by Sort, then insertion: Haus(4) Baum(4) Zaun(4) Acker(5) Garten(6).
  rs->FindFirst("Artikel_Druckwort = ?", {"zaun"});
  rs->Edit();
  EXPECT_EQ(rs->editMode(), EditMode::Edit);
  rs->setField("Artikel_Druckwort", "Zaunkönig");
  // While the edit is open, Field already gives the new value, before Update writes it.
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString::fromUtf8("Zaunkönig"));
  rs->Update();
  EXPECT_EQ(rs->editMode(), EditMode::None);
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString::fromUtf8("Zaunkönig"));
  EXPECT_EQ(rs->AbsolutePosition(), 2);  // an edit keeps the row in its place
  // A separate query shows that the change reached the table and not just the recordset.
  EXPECT_EQ(texts("SELECT * FROM Referate WHERE ID = 4", "Artikel_Druckwort"), QStringList{"Zaunkönig"});

  rs->setAbsolutePosition(1);  // Baum
  // The deleted row keeps its place as the current one: the position reads -1, yet neither BOF nor
  // EOF is set, and reading a field raises RecordDeleted until a move leaves the place.
  rs->Delete();
  EXPECT_EQ(rs->RecordCount(), 4);
  EXPECT_EQ(rs->AbsolutePosition(), -1);
  EXPECT_FALSE(rs->Bof());
  EXPECT_FALSE(rs->Eof());
  EXPECT_EQ(kindOf([&] { rs->Field("ID"); }), Kind::RecordDeleted);
  // Stepping on from the deleted row leads to the next one that is left, the former Zaun.
  rs->MoveNext();
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString::fromUtf8("Zaunkönig"));
  EXPECT_EQ(words(*rs), QStringList({"Haus", "Zaunkönig", "Acker", "Garten"}));
  rs->FindFirst("Artikel_Druckwort = ?", {"Baum"});
  EXPECT_TRUE(rs->NoMatch());
  rs->MoveLast();
  // This deletes Garten, the last row. The step back reaches Acker, and the step forward passes
  // over the deleted place straight to EOF.
  rs->Delete();
  rs->MovePrevious();
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString("Acker"));
  rs->MoveNext();
  EXPECT_TRUE(rs->Eof());

  // Rows changed or deleted by a statement on the same database.
  rs->MoveFirst();
  // ID 1 is Haus, the current row. The new value shows without Requery, so the fields are not
  // frozen at the time of opening.
  db->Execute("UPDATE Referate SET Notiz = ? WHERE ID = ?", {"neu", 1});
  EXPECT_EQ(rs->Field("Notiz").toString(), QString("neu"));
  db->Execute("DELETE FROM Referate WHERE ID = 1");
  // A row deleted by a statement behaves like one deleted through the recordset: reading and Edit
  // both raise RecordDeleted, and MoveNext still works from there.
  EXPECT_EQ(kindOf([&] { rs->Field("Notiz"); }), Kind::RecordDeleted);
  EXPECT_EQ(kindOf([&] { rs->Edit(); }), Kind::RecordDeleted);
  rs->MoveNext();
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString::fromUtf8("Zaunkönig"));
}

TEST_F(RecordsetTest, AutoNumberIsReadableBeforeUpdate) {
  auto rs = db->OpenRecordset("SELECT * FROM Referate  ORDER BY Sort ASC;");
  rs->MoveFirst();
  // AddNew and Update must bring the recordset back to this row.
  const qint64 before = rs->Bookmark();
  rs->AddNew();
  EXPECT_EQ(rs->editMode(), EditMode::AddNew);
  // The five rows hold the numbers 1 to 5, so the new row gets 6. It can be used at once as the
  // value of another field, as here for Sort.
  const QVariant id = rs->Field("ID");
  EXPECT_EQ(id, QVariant(qint64(6)));
  rs->setField("Sort", id);
  rs->setField("Artikel_Druckwort", "Dach");
  rs->Update();
  EXPECT_EQ(rs->Bookmark(), before);  // the current row is the one before AddNew
  EXPECT_EQ(rs->RecordCount(), 6);
  rs->MoveLast();  // a new row comes last in the recordset
  EXPECT_EQ(rs->Field("ID"), QVariant(qint64(6)));
  EXPECT_EQ(rs->Field("Sort"), QVariant(qint64(6)));
  // LastModified gives the bookmark of the row last saved, which in this table equals its ID.
  EXPECT_EQ(rs->LastModified(), 6);

  // A cancelled AddNew uses its number up, as Jet does.
  rs->AddNew();
  EXPECT_EQ(rs->Field("ID").toLongLong(), 7);
  rs->CancelUpdate();
  rs->AddNew();
  EXPECT_EQ(rs->Field("ID").toLongLong(), 8);
  rs->Update();
  // Update does not make the new row current, so it takes its bookmark to get there.
  rs->setBookmark(rs->LastModified());
  EXPECT_EQ(rs->Field("ID").toLongLong(), 8);
  // A field that was not set before Update is Null, not the empty text.
  EXPECT_TRUE(isNull(rs->Field("Artikel_Druckwort")));

  // At EOF before AddNew, EOF after Update; copying rows keeps their IDs.
  rs->MoveLast();
  rs->MoveNext();
  rs->AddNew();
  // An ID set by hand replaces the number that AddNew handed out, and the next AddNew goes on
  // above it with 101.
  rs->setField("ID", 100);
  rs->setField("Artikel_Druckwort", "Kopie");
  rs->Update();
  EXPECT_TRUE(rs->Eof());
  EXPECT_EQ(texts("SELECT * FROM Referate WHERE ID = 100", "Artikel_Druckwort"), QStringList{"Kopie"});
  rs->AddNew();
  EXPECT_EQ(rs->Field("ID").toLongLong(), 101);
  rs->CancelUpdate();

  // A table whose key is a plain whole number numbers from the highest row.
  db->Execute("CREATE TABLE Artikel_Aktuell (ID LONG PRIMARY KEY, Artikel_ID LONG)");
  // The highest key is 41, so the next number is 42; counting the rows would give 2.
  db->Execute("INSERT INTO Artikel_Aktuell (ID, Artikel_ID) VALUES (41, 1)");
  auto plain = db->OpenRecordset("SELECT * FROM Artikel_Aktuell;");
  plain->AddNew();
  EXPECT_EQ(plain->Field("ID").toLongLong(), 42);
  plain->Update();
  EXPECT_EQ(plain->RecordCount(), 2);
}

TEST_F(RecordsetTest, NullIsNotTheEmptyTextAndYesNoReadsAsBoolean) {
  // Row 1 gets the empty text, while the Notiz of the other four rows stays Null; the counts at
  // the end of the test rest on this.
  db->Execute("UPDATE Referate SET Notiz = '' WHERE ID = 1");
  db->Execute("UPDATE Referate SET Erledigt = 1 WHERE ID = 2");
  auto rs = db->OpenRecordset("SELECT * FROM Referate;");
  const QVariant empty = rs->Field("Notiz");
  EXPECT_FALSE(isNull(empty));
  EXPECT_EQ(empty.toString(), QString(""));
  // Erledigt was not given when the row was inserted, yet it reads as False and not as Null.
  EXPECT_FALSE(isNull(rs->Field("Erledigt")));
  EXPECT_EQ(rs->Field("Erledigt"), QVariant(false));
  rs->MoveNext();
  EXPECT_TRUE(isNull(rs->Field("Notiz")));
  EXPECT_EQ(asText(rs->Field("Notiz")), QString());
  EXPECT_EQ(rs->Field("Erledigt"), QVariant(true));  // 1 counts as Yes, as -1 does
  rs->Edit();
  rs->setField("Erledigt", true);
  rs->setField("Notiz", QVariant());
  rs->Update();
  // Adding 0 turns the Yes/No value into a number and so shows what is stored: writing true
  // through the recordset replaced the 1 with -1.
  EXPECT_EQ(column("SELECT Erledigt + 0 AS n FROM Referate WHERE ID = 2", "n"), QVariantList{qint64(-1)});
  // The four are the rows 2 to 5; row 1 with its empty text does not count as Null, and the next
  // query finds it alone.
  EXPECT_EQ(column("SELECT ID FROM Referate WHERE Notiz IS NULL ORDER BY ID", "ID").size(), 4);
  EXPECT_EQ(column("SELECT ID FROM Referate WHERE Notiz = ''", "ID"), QVariantList{qint64(1)});
}

TEST_F(RecordsetTest, FieldsByNameWithoutRegardToCaseAndByIndex) {
  // The selection holds two columns of the table and a calculated one. The first row has Sort 4,
  // so Doppelt is 8 there.
  auto rs = db->OpenRecordset("SELECT ID, Artikel_Druckwort, Sort * 2 AS Doppelt FROM Referate ORDER BY ID");
  EXPECT_EQ(rs->FieldCount(), 3);
  EXPECT_EQ(rs->FieldNames(), QStringList({"ID", "Artikel_Druckwort", "Doppelt"}));
  EXPECT_EQ(rs->FieldName(2), QString("Doppelt"));
  EXPECT_EQ(rs->Field("artikel_druckwort"), rs->Field(1));
  EXPECT_EQ(rs->Field("DOPPELT").toInt(), 8);
  EXPECT_TRUE(rs->hasField("id"));
  EXPECT_FALSE(rs->hasField("Notiz"));
  // Three fields have the indexes 0 to 2.
  EXPECT_EQ(kindOf([&] { rs->Field(3); }), Kind::NoSuchField);
  EXPECT_TRUE(rs->Updatable());
  // Sort belongs to the table but not to the selection, so it is unknown here. No edit is open
  // either, and the unknown field is what gets reported; for the known field ID it is the missing
  // edit.
  EXPECT_EQ(kindOf([&] { rs->setField("Sort", 1); }), Kind::NoSuchField);
  EXPECT_EQ(kindOf([&] { rs->setField("ID", 1); }), Kind::NoEditMode);
  EXPECT_EQ(kindOf([&] { rs->Update(); }), Kind::NoEditMode);
  rs->Edit();
  // A calculated column cannot be written even though the recordset is updatable. The refusal
  // leaves the edit open, so the lines after it can still change another field and save.
  EXPECT_EQ(kindOf([&] { rs->setField("Doppelt", 1); }), Kind::NotUpdatable);
  rs->setField("Artikel_Druckwort", "Heim");
  rs->Update();
  EXPECT_EQ(rs->Field(1).toString(), QString("Heim"));
}

TEST_F(RecordsetTest, QueriesThatAreNotOneTableAreReadOnlyButWork) {
  db->Execute("CREATE TABLE Memos (ID COUNTER PRIMARY KEY, Artikel_ID LONG, Lexikon TEXT(20))");
  db->Execute(
      "INSERT INTO Memos (Artikel_ID, Lexikon) VALUES (1, 'Kernbuch'), (1, 'kernbuch'), (3, 'Tierlex')");
  // Grouping ignores case: Kernbuch and kernbuch fall together, so three rows give two groups.
  auto grouped =
      db->OpenRecordset("SELECT Lexikon, Count(*) AS Anzahl FROM Memos GROUP BY Lexikon ORDER BY Lexikon");
  EXPECT_FALSE(grouped->Updatable());
  EXPECT_EQ(grouped->RecordCount(), 2);
  // A grouped query cannot be changed, but Find works on it.
  grouped->FindFirst("Lexikon = ?", {"TIERLEX"});
  ASSERT_FALSE(grouped->NoMatch());
  EXPECT_EQ(grouped->Field("Anzahl").toInt(), 1);
  EXPECT_EQ(kindOf([&] { grouped->AddNew(); }), Kind::NotUpdatable);

  auto joined = db->OpenRecordset(
      "SELECT * FROM Memos INNER JOIN Referate ON Memos.Artikel_ID = Referate.ID ORDER BY Memos.ID");
  // Memos 1 and 2 both point to Haus and Memos 3 to Baum, which makes three joined rows.
  EXPECT_EQ(joined->RecordCount(), 3);
  EXPECT_EQ(joined->Field("Artikel_Druckwort").toString(), QString("Haus"));
  // Both tables have a column ID, so the table's name in front picks the one that is meant.
  EXPECT_EQ(joined->Field("Referate.ID").toInt(), 1);
  joined->MoveLast();
  EXPECT_EQ(joined->Field("Artikel_Druckwort").toString(), QString("Baum"));
  EXPECT_EQ(kindOf([&] { joined->Delete(); }), Kind::NotUpdatable);
  joined->Close();

  // A bare table name opens the whole table. The type alone makes this recordset read-only; a
  // dynaset on the same table could be changed.
  auto snap = db->OpenRecordset("Referate", dbOpenSnapshot);
  EXPECT_FALSE(snap->Updatable());
  EXPECT_EQ(snap->RecordCount(), 5);
  EXPECT_EQ(kindOf([&] { snap->Edit(); }), Kind::NotUpdatable);
  EXPECT_EQ(kindOf([&] { snap->AddNew(); }), Kind::NotUpdatable);
}

TEST_F(RecordsetTest, RowsWithoutOrderByComeInInsertionOrder) {
  // The table has no key and no counter, so no column of its own could supply the order.
  db->Execute("CREATE TABLE Verlauf (Lexikon BYTE, Eintrag DOUBLE, Text TEXT(100), Zusatz TEXT(50))");
  const QStringList appended = {"Zebra", "Apfel", "Mitte", "Anfang"};
  // The words are out of alphabetical order on purpose, so a result sorted by text would not
  // match.
  for (const QString& t : appended) db->Execute("INSERT INTO Verlauf (Text) VALUES (?)", {t});
  EXPECT_EQ(texts("SELECT * FROM Verlauf;", "Text"), appended);
  auto rs = db->OpenRecordset("SELECT * FROM Verlauf;");
  rs->AddNew();
  rs->setField("Text", "Neu");
  rs->Update();
  // The row taken out leaves a gap in the middle. The row inserted next must still come last and
  // not take the free place.
  db->Execute("DELETE FROM Verlauf WHERE Text = 'Apfel'");
  db->Execute("INSERT INTO Verlauf (Text) VALUES ('Ende')");
  EXPECT_EQ(texts("SELECT * FROM Verlauf;", "Text"),
            QStringList({"Zebra", "Mitte", "Anfang", "Neu", "Ende"}));
}

TEST_F(RecordsetTest, RequeryAndBookmarks) {
  // Three words have four letters: Haus, Baum and Zaun.
  auto rs = db->OpenRecordset("SELECT * FROM Referate WHERE Sort = 4;");
  EXPECT_EQ(rs->RecordCount(), 3);
  db->Execute("INSERT INTO Referate (Sort, Artikel_Druckwort) VALUES (4, 'Tor')");
  // The set of rows is fixed at opening, so Tor, which meets the condition too, is missing until
  // Requery.
  EXPECT_EQ(rs->RecordCount(), 3);
  rs->MoveLast();
  const qint64 mark = rs->Bookmark();
  rs->Requery();
  EXPECT_EQ(rs->RecordCount(), 4);
  EXPECT_EQ(rs->AbsolutePosition(), 0);
  // The bookmark was taken before Requery and still leads to Zaun afterwards, although Requery
  // itself went back to the first row.
  rs->setBookmark(mark);
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString("Zaun"));
  EXPECT_EQ(kindOf([&] { rs->setBookmark(2); }), Kind::InvalidArgument);  // Garten is not in this selection
  // Nothing was saved through this recordset, so there is no last modified row to name.
  EXPECT_EQ(kindOf([&] { rs->LastModified(); }), Kind::NoCurrentRecord);
}

// Criteria that match very many rows of the table are checked along the keyset.
TEST_F(DbTest, FindWorksWhenTheCriterionMatchesThousandsOfRows) {
  db->Execute(
      "CREATE TABLE Lexikon_Druckwort (ID COUNTER PRIMARY KEY, Gruppe LONG, Tierlex YESNO, Druckwort "
      "TEXT(50))");
  // One transaction around the inserts spares a commit for each of the 3000 rows.
  db->BeginTrans();
  // Tierlex is false for the multiples of 3, which leaves 2000 rows where it is true. The number
  // in the word is padded to four digits, so the order by text equals the order by number.
  for (int i = 1; i <= 3000; ++i)
    db->Execute("INSERT INTO Lexikon_Druckwort (Gruppe, Tierlex, Druckwort) VALUES (?, ?, ?)",
                {i % 100, i % 3 != 0, QStringLiteral("Wort %1").arg(i, 4, 10, QChar('0'))});
  db->CommitTrans();

  auto all = db->OpenRecordset("SELECT * FROM Lexikon_Druckwort ORDER BY ID DESC");
  all->FindFirst("Tierlex = True");
  // In descending order 3000 comes first but is a multiple of 3, so the first match is 2999.
  // Further on 2997 is passed over in the same way.
  EXPECT_EQ(all->Field("ID").toInt(), 2999);
  all->FindNext("Tierlex = True");
  EXPECT_EQ(all->Field("ID").toInt(), 2998);
  all->FindNext("Tierlex = True");
  EXPECT_EQ(all->Field("ID").toInt(), 2996);
  all->FindLast("Tierlex = True");
  // The last row in descending order is ID 1. Searching backwards the numbers rise again: 2, then
  // 4, as 3 does not match.
  EXPECT_EQ(all->Field("ID").toInt(), 1);
  all->FindPrevious("Tierlex = True");
  EXPECT_EQ(all->Field("ID").toInt(), 2);
  all->FindPrevious("Tierlex = True");
  EXPECT_EQ(all->Field("ID").toInt(), 4);
  all->FindFirst("Druckwort LIKE ?", {"*"});
  EXPECT_EQ(all->AbsolutePosition(), 0);

  // The table has 2000 matches, the selection only a few of them.
  auto group = db->OpenRecordset("SELECT * FROM Lexikon_Druckwort WHERE Gruppe = ? ORDER BY Druckwort DESC",
                                 dbOpenDynaset, {3});
  ASSERT_EQ(group->RecordCount(), 30);  // 2903, 2803, ... 3
  // The sum of the digits of 2903 is 14, so it is no multiple of 3 and Tierlex is true on the
  // first row already.
  group->FindFirst("Tierlex = True");
  EXPECT_EQ(group->Field("ID").toInt(), 2903);
  group->FindNext("Tierlex = True");
  EXPECT_EQ(group->Field("ID").toInt(), 2803);
  group->FindNext("Tierlex = True");
  EXPECT_EQ(group->Field("ID").toInt(), 2603);  // 2703 is divisible by 3
  group->FindLast("Tierlex = False");
  EXPECT_EQ(group->Field("ID").toInt(), 3);
  group->FindPrevious("Tierlex = False");
  // Backwards from 3 come 103 and 203, neither a multiple of 3, and then 303, which is one.
  EXPECT_EQ(group->Field("ID").toInt(), 303);
  // Many rows of the table meet this criterion but none of the selection, where Gruppe is 3
  // throughout. The current row stays at 303.
  group->FindFirst("Tierlex = True AND Gruppe <> 3");
  EXPECT_TRUE(group->NoMatch());
  EXPECT_EQ(group->Field("ID").toInt(), 303);
}

TEST_F(RecordsetTest, ACriterionIsOneConditionAndMayNameAliases) {
  auto rs = db->OpenRecordset("SELECT * FROM Referate ORDER BY Sort");
  // None of these texts is one complete condition: brackets close too early or stay open, a
  // further clause follows, or there is nothing at all.
  for (const char* bad : {"ID = 1) OR (1 = 1", "ID = 1)", "(ID = 1", "ID = 1 ORDER BY Sort",
                          "ID = 1) UNION SELECT rowid FROM Referate WHERE (1 = 1", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(kindOf([&] { rs->FindFirst(bad); }), Kind::BadPattern);
  }
  // A second statement after a semicolon ends in another kind of error than the texts above. The
  // row count after it shows that the table is still there.
  EXPECT_EQ(kindOf([&] { rs->FindFirst("ID = 1; DROP TABLE Referate"); }), Kind::Statement);
  EXPECT_EQ(db->OpenRecordset("Referate")->RecordCount(), 5);
  // Balanced brackets and a subquery are allowed within one condition.
  rs->FindFirst("(ID = 2) AND (Sort IN (SELECT Sort FROM Referate WHERE ID = 2))");
  ASSERT_FALSE(rs->NoMatch());
  EXPECT_EQ(rs->Field("Artikel_Druckwort").toString(), QString("Garten"));

  auto aliased = db->OpenRecordset("SELECT ID, Artikel_Druckwort AS Wort, Sort * 2 AS Doppelt FROM Referate");
  aliased->FindFirst("Wort = ?", {"baum"});
  ASSERT_FALSE(aliased->NoMatch());
  EXPECT_EQ(aliased->Field("Wort").toString(), QString("Baum"));
  // The criterion may name the calculated column: Sort 5 doubled is 10, which is Acker.
  aliased->FindFirst("Doppelt = 10");
  EXPECT_EQ(aliased->Field("Wort").toString(), QString("Acker"));
  // The search runs backwards from Acker, the fifth row, and meets Zaun just before it. It uses
  // the column's own name although the selection calls it Wort.
  aliased->FindPrevious("Artikel_Druckwort LIKE 'z*'");  // the table's own names still count
  EXPECT_EQ(aliased->Field("Wort").toString(), QString("Zaun"));
  aliased->FindFirst("Wort = 'fehlt'");
  EXPECT_TRUE(aliased->NoMatch());
}

// A Find on a query's rows as they were read looks only among the rows of the
// query's condition; once a row changed (here, through this connection, the
// recordset itself or another connection) it sees every key the recordset holds.
class DictionaryFindTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    db->Execute(
        "CREATE TABLE Englisch_Druckwort (ID LONG, Druckwort TEXT(255), Sorthaupt TEXT(255), DE TEXT(255))");
    db->BeginTrans();
    // Odd numbers become "Haus 1", "Haus 3" and so on with DE set to D, even ones "haus-e 2" and
    // so on with E, which makes 1000 rows for each direction.
    for (int i = 1; i <= 2000; ++i) {
      const QString wort = QStringLiteral("%1 %2").arg(i % 2 ? "Haus" : "haus-e").arg(i);
      db->Execute("INSERT INTO Englisch_Druckwort (ID, Druckwort, Sorthaupt, DE) VALUES (?, ?, ?, ?)",
                  {i, wort, wort.toLower(), i % 2 ? "D" : "E"});
    }
    db->CommitTrans();
    // Both indexes lead with DE, the column that the query in deutsch() selects by, followed by
    // the column it sorts by or the one that first() searches.
    db->Execute("CREATE INDEX Englisch_Druckwort_DE_Sorthaupt ON Englisch_Druckwort (DE, Sorthaupt)");
    db->Execute("CREATE INDEX Englisch_Druckwort_DE_Druckwort ON Englisch_Druckwort (DE, Druckwort)");
  }
  std::shared_ptr<Recordset> deutsch() {
    // Each call opens a new recordset, so each part of the test starts with rows as they were just
    // read.
    return db->OpenRecordset("SELECT * FROM Englisch_Druckwort WHERE DE = 'D' ORDER BY Sorthaupt;");
  }
  // The ID of the first row whose headword begins with the text, or -1.
  static int first(Recordset& rs, const QString& text) {
    // FindFirst searches from the top wherever the recordset stands, so calls to first() do not
    // depend on each other.
    rs.FindFirst("druckwort LIKE ?", {text + "*"});
    return rs.NoMatch() ? -1 : rs.Field("ID").toInt();
  }
};

TEST_F(DictionaryFindTest, FindsInTheQuerysRowsAndAfterEveryKindOfChange) {
  auto rs = deutsch();
  ASSERT_EQ(rs->RecordCount(), 1000);
  EXPECT_EQ(first(*rs, "Haus 19"), 19);  // "haus 19" sorts before "haus 1901"
  rs->FindNext("druckwort LIKE ?", {"Haus 19*"});
  EXPECT_EQ(rs->Field("ID").toInt(), 1901);
  // The 1000 rows with this beginning have DE set to E, so the query did not select them.
  EXPECT_EQ(first(*rs, "haus-e"), -1);  // only the other direction has them
  EXPECT_EQ(first(*rs, "HAUS 1999"), 1999);

  // A row that no longer meets the condition stays in the recordset, and Find sees it.
  auto changed = deutsch();
  // The recordset has to be opened before this statement, since it must already hold the key of
  // row 19 when the row stops meeting the condition.
  db->Execute("UPDATE Englisch_Druckwort SET DE = 'E' WHERE ID = 19");
  EXPECT_EQ(first(*changed, "Haus 19"), 19);
  // A newly opened recordset no longer has row 19, so 1901 comes first.
  EXPECT_EQ(first(*deutsch(), "Haus 19"), 1901);

  // A row that the recordset added is found although it does not meet the condition.
  auto added = deutsch();
  added->AddNew();
  added->setField("ID", 5000);
  // The numbers start at 1, so no other headword begins with "Haus 0" and a match can only be the
  // added row.
  added->setField("Druckwort", "Haus 0");
  added->setField("DE", "E");
  added->Update();
  EXPECT_EQ(first(*added, "Haus 0"), 5000);

  // A change that another connection commits.
  auto other = deutsch();
  // This connection is a second one to the same file and is dropped at the end of the statement.
  // The recordset on db has to notice the change without having made it.
  Database::open(path("test.mdb"))->Execute("UPDATE Englisch_Druckwort SET DE = 'E' WHERE ID = 1999");
  EXPECT_EQ(first(*other, "Haus 1999"), 1999);
  EXPECT_EQ(first(*deutsch(), "Haus 1999"), -1);
}
