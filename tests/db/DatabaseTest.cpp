// Opening, creating and writing database files: the errors a user can meet,
// Jet DDL, action statements and transactions.
#include <gtest/gtest.h>

#include <QFile>

#include "tests/db/DbTestSupport.h"

using namespace plat;
using Kind = DbError::Kind;

namespace {

// Opens the file in the expectation that it fails, and returns the error for the caller to
// inspect. If the file opens after all, the failure is recorded and a placeholder of kind
// Statement is returned, so the calling test can run on. Exceptions of other types are not caught.
DbError openError(const QString& path, const QString& connect) {
  try {
    Database::open(path, false, false, connect);
  } catch (const DbError& e) {
    return e;
  }
  ADD_FAILURE() << "opened " << path.toStdString();
  return DbError(Kind::Statement, {});
}

// ASSERT_TRUE needs a function returning void and leaves only this helper, not the test that
// called it. The QFile closes when it goes out of scope, so the bytes are on disk before a test
// opens the file as a database.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

}  // namespace

TEST_F(DbTest, AnEncryptedFileOpensOnlyWithItsPassword) {
  const QString file = path("Lexikon.mdb");
  {
    // The password contains a semicolon on purpose, the character that also separates the parts of
    // a connect string. The enclosing block lets go of this database before the file is read raw
    // and opened again.
    auto created = Database::create(file, "Geheim;1");
    created->Execute("CREATE TABLE Programm (ID COUNTER PRIMARY KEY, Programm_Titel TEXT(50))");
    created->Execute("INSERT INTO Programm (Programm_Titel) VALUES (?)", {"Unverwechselbarer Titel"});
  }
  QFile raw(file);
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  const QByteArray bytes = raw.readAll();
  // A plain SQLite file starts with this signature and holds its texts readably, so neither may
  // turn up in the bytes of an encrypted one.
  EXPECT_FALSE(bytes.contains("SQLite format 3"));
  EXPECT_FALSE(bytes.contains("Unverwechselbarer"));

  // Everything after "pwd=" is the password, up to the end of the string. Cutting it at the
  // semicolon would leave "Geheim", and the file would not open. The key is accepted in capitals
  // and after a leading part as well.
  auto opened = Database::open(file, false, false, ";pwd=Geheim;1");
  auto rs = opened->OpenRecordset("SELECT * FROM Programm;");
  EXPECT_EQ(rs->Field("Programm_Titel").toString(), QString("Unverwechselbarer Titel"));
  EXPECT_NE(Database::open(file, false, false, "MS Access;PWD=Geheim;1"), nullptr);

  // Wrong case, an empty password and no connect string at all are reported alike, as a wrong
  // password with number 3031, and the text names the file.
  for (const QString& connect : {QStringLiteral(";pwd=geheim;1"), QStringLiteral(";pwd="), QString()}) {
    const DbError e = openError(file, connect);
    EXPECT_EQ(e.kind(), Kind::WrongPassword) << connect.toStdString();
    EXPECT_EQ(e.number(), 3031);
    EXPECT_TRUE(e.text().contains("Lexikon.mdb")) << e.what();
    EXPECT_TRUE(e.text().contains("Kennwort")) << e.what();
  }
}

TEST_F(DbTest, AFileWithoutPasswordOpensWithOrWithoutOne) {
  db->Execute("CREATE TABLE Aktuell (ID LONG, Info MEMO)");
  // Drops the fixture's handle so that the file is opened afresh below. A password given for an
  // unencrypted file does no harm, and table names are matched without regard to case.
  db.reset();
  EXPECT_TRUE(Database::open(path("test.mdb"))->tableExists("Aktuell"));
  EXPECT_TRUE(Database::open(path("test.mdb"), false, false, ";pwd=egal")->tableExists("aktuell"));
}

TEST_F(DbTest, MissingFilesAndFilesThatAreNoDatabaseAreClearErrors) {
  const DbError missing = openError(path("Hotspot.mdb"), ";pwd=x");
  EXPECT_EQ(missing.kind(), Kind::FileNotFound);
  EXPECT_TRUE(missing.text().contains("Hotspot.mdb")) << missing.what();
  EXPECT_FALSE(QFile::exists(path("Hotspot.mdb")));  // opening never creates a file

  writeFile(path("text.mdb"), "Dies ist eine Textdatei und keine Datenbank.\n");
  writeFile(path("leer.mdb"), {});
  // The signature is 15 characters plus a zero byte. The explicit length 16 keeps that zero, which
  // the length-less constructor would take as the end. The file looks like a database in its first
  // 16 bytes and is filled with junk up to 1024 bytes.
  writeFile(path("kaputt.mdb"), QByteArray("SQLite format 3\0", 16) + QByteArray(1008, 'x'));
  writeFile(path("zufall.mdb"), QByteArray(4096, '\x5a'));
  struct Case {
    const char* file;
    const char* connect;
    Kind kind;
  };
  // Asking with a password does not turn a text file or an empty file into a password problem. The
  // 4096 bytes without a signature are different: an encrypted file has no readable signature
  // either, so with a password given they are reported as WrongPassword.
  const Case cases[] = {
      {"text.mdb", "", Kind::NotADatabase},          {"text.mdb", ";pwd=x", Kind::NotADatabase},
      {"leer.mdb", ";pwd=x", Kind::NotADatabase},    {"kaputt.mdb", "", Kind::NotADatabase},
      {"zufall.mdb", ";pwd=x", Kind::WrongPassword},
  };
  for (const Case& c : cases) {
    const DbError e = openError(path(c.file), c.connect);
    EXPECT_EQ(e.kind(), c.kind) << c.file << " " << e.what();
    EXPECT_TRUE(e.text().contains(c.file)) << e.what();
    // The error carries the full path as passed in, while its message is checked here just for the
    // file name.
    EXPECT_EQ(e.file(), path(c.file));
  }
  EXPECT_THROW(Database::create(path("text.mdb"), "x"), DbError);  // never overwrites a file
}

TEST_F(DbTest, MissingTablesAndFieldsAreNamedInTheError) {
  db->Execute("CREATE TABLE Memos (ID COUNTER PRIMARY KEY, Lexikon TEXT(20))");
  try {
    db->OpenRecordset("SELECT * FROM Memos_Alt ORDER BY ID");
    ADD_FAILURE();
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), Kind::NoSuchTable);
    EXPECT_TRUE(e.text().contains("Memos_Alt")) << e.what();
    EXPECT_TRUE(e.text().contains("SELECT * FROM Memos_Alt")) << e.what();
    // The error keeps the statement as the caller wrote it, so any rewriting on the way to SQLite
    // must not show up here.
    EXPECT_EQ(e.statement(), QString("SELECT * FROM Memos_Alt ORDER BY ID"));
  }
  try {
    db->OpenRecordset("SELECT * FROM Memos WHERE Artikel_ID = ?", dbOpenDynaset, {1});
    ADD_FAILURE();
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), Kind::NoSuchField);
    EXPECT_TRUE(e.text().contains("Artikel_ID")) << e.what();
  }
  auto rs = db->OpenRecordset("Memos");
  // The table is still empty at this point, so the unknown field has to be noticed from the
  // condition itself and not while comparing rows.
  EXPECT_THROW(rs->FindFirst("Artikel_ID = ?", {1}), DbError);
  db->Execute("INSERT INTO Memos (Lexikon) VALUES ('Kernbuch')");
  // The row was inserted by Execute after the recordset was opened. Requery runs the query again,
  // so that there is a current row when the field is read.
  rs->Requery();
  try {
    rs->Field("Artikel_Druckwort");
    ADD_FAILURE();
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), Kind::NoSuchField);
    // Reading an unknown field of an open recordset has the number 3265, the one known from DAO
    // for an item missing in a collection.
    EXPECT_EQ(e.number(), 3265);
    EXPECT_TRUE(e.text().contains("Artikel_Druckwort")) << e.what();
  }
  EXPECT_THROW(db->fieldNames("Gibts_nicht"), DbError);
}

TEST_F(DbTest, JetDdlCreatesTablesWithJetTypes) {
  db->Execute(
      "CREATE TABLE Referate (ID COUNTER PRIMARY KEY, Sort LONG, Artikel_Druckwort TEXT(255), "
      "Erledigt YESNO, Notiz MEMO, Datum DATETIME, Wert DOUBLE)");
  EXPECT_TRUE(db->tableExists("referate"));
  EXPECT_FALSE(db->tableExists("Referat"));
  EXPECT_EQ(db->tableNames(), QStringList{"Referate"});
  EXPECT_EQ(db->fieldNames("Referate"),
            QStringList({"ID", "Sort", "Artikel_Druckwort", "Erledigt", "Notiz", "Datum", "Wert"}));
  // The values fill the question marks in order. ID and Erledigt are left out, so the counter and
  // the Yes/No default have to supply them.
  db->Execute("INSERT INTO Referate (Sort, Artikel_Druckwort, Notiz, Datum, Wert) VALUES (?, ?, ?, ?, ?)",
              {7, "Haus", "", QDateTime(QDate(2024, 2, 29), QTime(13, 5)), 2.5});
  auto rs = db->OpenRecordset("Referate");
  EXPECT_EQ(rs->Field("ID"), QVariant(qint64(1)));
  EXPECT_EQ(rs->Field("Erledigt"), QVariant(false));  // Yes/No defaults to No
  // An empty text is stored as an empty text and does not come back as Null.
  EXPECT_EQ(rs->Field("Notiz"), QVariant(QString("")));
  EXPECT_EQ(rs->Field("Datum").toDateTime(), QDateTime(QDate(2024, 2, 29), QTime(13, 5)));
  EXPECT_DOUBLE_EQ(rs->Field("Wert").toDouble(), 2.5);
  // Text columns compare without regard to case.
  EXPECT_EQ(db->Execute("UPDATE Referate SET Erledigt = True WHERE Artikel_Druckwort = 'HAUS'"), 1);
  // Jet stores True as -1, not 1. Adding 0 makes the result a plain number, so the stored value is
  // seen instead of a bool.
  EXPECT_EQ(column("SELECT Erledigt + 0 AS n FROM Referate", "n"), QVariantList{qint64(-1)});
}

TEST_F(DbTest, ExecuteRunsOneActionStatementAndCountsItsRows) {
  db->Execute("CREATE TABLE Aktuell (ID LONG PRIMARY KEY, Info MEMO)");
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(db->Execute("INSERT INTO Aktuell (ID, Info) VALUES (?, ?)", {i, "x"}), 1);
  // The value contains a quote and a second statement. Bound to a question mark it remains data,
  // as the next line shows by reading it back. The rows with ID 2 and 3 match, hence 2.
  EXPECT_EQ(db->Execute("UPDATE Aktuell SET Info = ? WHERE ID > ?", {"O'Neill; DROP TABLE Aktuell", 1}), 2);
  EXPECT_EQ(texts("SELECT * FROM Aktuell WHERE ID = 3", "Info"), QStringList{"O'Neill; DROP TABLE Aktuell"});
  // "DELETE *" is Jet's spelling, which SQLite does not know, so it has to be translated. A single
  // closing semicolon is accepted.
  EXPECT_EQ(db->Execute("DELETE * FROM Aktuell;"), 3);
  EXPECT_EQ(db->Execute("DELETE * FROM Aktuell;"), 0);
  EXPECT_THROW(db->Execute("SELECT * FROM Aktuell"), DbError);
  // A second statement after the semicolon is refused. The table must still exist afterwards, so
  // the DROP has not run.
  EXPECT_THROW(db->Execute("DELETE FROM Aktuell; DROP TABLE Aktuell"), DbError);
  EXPECT_TRUE(db->tableExists("Aktuell"));
  // The table is empty here, so the first insert fits and the second breaks the primary key. That
  // is an error of kind Statement whose text quotes the SQL.
  try {
    db->Execute("INSERT INTO Aktuell (ID) VALUES (1)");
    db->Execute("INSERT INTO Aktuell (ID) VALUES (1)");
    ADD_FAILURE();
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), Kind::Statement);
    EXPECT_TRUE(e.text().contains("INSERT INTO Aktuell")) << e.what();
    EXPECT_TRUE(e.text().contains("test.mdb") || e.text().contains("Aktuell.ID")) << e.what();
  }
}

TEST_F(DbTest, RollbackKeepsTheOldRows) {
  db->Execute("CREATE TABLE Verlauf (ID COUNTER PRIMARY KEY, Eintrag DOUBLE, Text TEXT(100))");
  for (const char* t : {"alt 1", "alt 2"}) db->Execute("INSERT INTO Verlauf (Text) VALUES (?)", {t});

  // Rewriting the table in one step: a failure half way leaves the old rows.
  try {
    // Without commit() the Transaction rolls back when it is destroyed. The unknown field in the
    // third statement throws, commit() is skipped, and leaving the try block undoes the delete and
    // the first insert. The depth of 0 afterwards shows that no transaction is left open.
    Transaction rewrite(db);
    db->Execute("DELETE * FROM Verlauf;");
    db->Execute("INSERT INTO Verlauf (Text) VALUES ('neu 1')");
    db->Execute("INSERT INTO Verlauf (Gibts_nicht) VALUES ('neu 2')");
    rewrite.commit();
  } catch (const DbError&) {
  }
  EXPECT_EQ(texts("SELECT * FROM Verlauf;", "Text"), QStringList({"alt 1", "alt 2"}));
  EXPECT_EQ(db->transactionDepth(), 0);

  // Nested: the inner rollback drops only its own step.
  db->BeginTrans();
  db->Execute("INSERT INTO Verlauf (Text) VALUES ('aussen')");
  db->BeginTrans();
  db->Execute("DELETE * FROM Verlauf");
  // This takes back the DELETE of the inner level. The outer level stays open with 'aussen' in it,
  // and CommitTrans then writes that row.
  db->Rollback();
  db->CommitTrans();
  EXPECT_EQ(texts("SELECT * FROM Verlauf;", "Text"), QStringList({"alt 1", "alt 2", "aussen"}));
  // Both levels are closed by now, so a further CommitTrans has no BeginTrans to match and raises
  // an error.
  EXPECT_THROW(db->CommitTrans(), DbError);

  // A recordset's edits inside a rolled-back transaction are gone, and it rereads the row.
  auto rs = db->OpenRecordset("SELECT * FROM Verlauf;");
  db->BeginTrans();
  rs->Edit();
  rs->setField("Text", "geändert");
  rs->Update();
  EXPECT_EQ(rs->Field("Text").toString(), QString::fromUtf8("geändert"));
  db->Rollback();
  // Update had put the new text into the recordset. After the rollback that copy is out of date,
  // so the value must come from the database again.
  EXPECT_EQ(rs->Field("Text").toString(), QString("alt 1"));
}

TEST_F(DbTest, RollbackTakesTheUndoneRowsOutOfOpenRecordsets) {
  db->Execute("CREATE TABLE Verlauf (ID COUNTER PRIMARY KEY, Text TEXT(100))");
  for (int i = 1; i <= 10; ++i) db->Execute("INSERT INTO Verlauf (Text) VALUES (?)", {QString::number(i)});
  auto rs = db->OpenRecordset("SELECT * FROM Verlauf ORDER BY ID");
  auto other = db->OpenRecordset("SELECT * FROM Verlauf ORDER BY ID DESC");
  // The cursor stands on the last row, "10", before the rows change, so the count and the end of
  // the recordset are tested right where the undone row was added.
  rs->MoveLast();
  other->MoveLast();  // on row "1", which stays
  db->BeginTrans();
  rs->AddNew();
  rs->setField("Text", "neu");
  rs->Update();
  EXPECT_EQ(rs->RecordCount(), 11);
  db->Rollback();
  EXPECT_EQ(rs->RecordCount(), 10);
  rs->MoveLast();
  EXPECT_EQ(rs->Field("Text").toString(), QString("10"));
  // The second recordset reads the same table in reverse order. The rollback must not move its
  // cursor off the row it stood on.
  EXPECT_EQ(other->Field("Text").toString(), QString("1"));

  // The current row, when it was the undone one, reads as deleted; moving on works.
  db->BeginTrans();
  rs->AddNew();
  rs->setField("Text", "neu");
  rs->Update();
  // Moves the cursor onto the new row, so that the rollback below takes away the very row the
  // recordset stands on.
  rs->MoveLast();
  EXPECT_EQ(rs->Field("Text").toString(), QString("neu"));
  db->Rollback();
  EXPECT_EQ(rs->RecordCount(), 10);
  try {
    rs->Field("Text");
    ADD_FAILURE() << "read a rolled-back row";
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), Kind::RecordDeleted);
  }
  // The deleted row keeps its place as a position to move from: the step back lands on "10", and
  // the step forward from there reaches the end, since nothing follows any more.
  rs->MovePrevious();
  EXPECT_EQ(rs->Field("Text").toString(), QString("10"));
  rs->MoveNext();
  EXPECT_TRUE(rs->Eof());
}

TEST_F(DbTest, MessagesAreGermanWithOnePathAndQuoteStyle) {
  // A path built Windows-style on a folder of the disk shows as the file system writes it.
  const QString missing = dir.path() + "\\Daten\\fehlt.mdb";
  try {
    Database::open(missing);
    ADD_FAILURE() << "opened";
  } catch (const DbError& e) {
    // The whole message is compared, so the mixed separators of the input must come out as forward
    // slashes throughout.
    EXPECT_EQ(
        e.text(),
        QStringLiteral("Die Datenbankdatei „%1“ wurde nicht gefunden.").arg(dir.path() + "/Daten/fehlt.mdb"));
  }
  try {
    // The folder "fehlt" does not exist, and create does not make it, so SQLite can't open the new
    // file.
    Database::create(path("fehlt/neu.mdb"), QString());
    ADD_FAILURE() << "created";
  } catch (const DbError& e) {
    EXPECT_TRUE(e.text().startsWith(
        QStringLiteral("Die Datenbank „%1“ lässt sich nicht öffnen: ").arg(path("fehlt/neu.mdb"))))
        << e.what();
    // SQLite's own English text for this case contains "unable"; finding it would mean that the
    // reason was passed on untranslated.
    EXPECT_FALSE(e.text().contains("unable")) << e.what();
  }
  db->Execute("CREATE TABLE Programm (ID COUNTER PRIMARY KEY, Titel TEXT(50))");
  const struct {
    const char* sql;
    const char* text;
  } cases[] = {
      {"UPDATE Programm SET Titel = 'x' WHERE WHERE", "Syntaxfehler in der SQL-Anweisung bei „WHERE“."},
      {"UPDATE Programm SET Titel = Unbekannt(1)",
       "Die Funktion „Unbekannt“ ist in einem Ausdruck unbekannt."},
      {"CREATE TABLE Programm (ID LONG)", "„Programm“ gibt es in der Datenbank „test.mdb“ schon."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    try {
      db->Execute(c.sql);
      ADD_FAILURE() << "ran";
    } catch (const DbError& e) {
      // The message is followed by a line with the statement exactly as passed in. Names are set
      // in German quotation marks, so a straight double quote would come from a message in another
      // style.
      EXPECT_EQ(e.text(), QString::fromUtf8(c.text) + "\nAnweisung: " + c.sql);
      EXPECT_FALSE(e.text().contains(u'"')) << e.what();
    }
  }
}

TEST_F(DbTest, AReadOnlyDatabaseRefusesWrites) {
  db->Execute("CREATE TABLE Programm (ID COUNTER PRIMARY KEY, Programm_Version TEXT(5))");
  db->Execute("INSERT INTO Programm (Programm_Version) VALUES ('3')");
  // The third argument asks for read-only access. The fixture's own connection to the same file
  // stays open and writable meanwhile.
  auto ro = Database::open(path("test.mdb"), false, true, {});
  EXPECT_TRUE(ro->readOnly());
  try {
    ro->Execute("UPDATE Programm SET Programm_Version = '4'");
    ADD_FAILURE();
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), Kind::NotUpdatable) << e.what();
  }
  // Reading goes on working. The recordset reports that it is not updatable, and Edit already
  // refuses, before a value is set or Update is called.
  auto rs = ro->OpenRecordset("SELECT * FROM Programm;");
  EXPECT_FALSE(rs->Updatable());
  EXPECT_THROW(rs->Edit(), DbError);
  EXPECT_EQ(rs->Field("Programm_Version").toString(), QString("3"));
}

TEST_F(DbTest, ARecordsetKeepsItsDatabaseAliveAndAClosedOneSaysSo) {
  db->Execute("CREATE TABLE Gliederung (ID COUNTER PRIMARY KEY, Artikel_ID LONG)");
  db->Execute("INSERT INTO Gliederung (Artikel_ID) VALUES (42)");
  auto rs = db->OpenRecordset("SELECT * FROM Gliederung;");
  // A weak pointer watches the database without keeping it alive. After db.reset() it can still be
  // locked because the recordset holds a share of its own.
  std::weak_ptr<Database> weak = db;
  db.reset();
  ASSERT_FALSE(weak.expired());
  rs->FindFirst("Artikel_ID=?", {42});
  EXPECT_FALSE(rs->NoMatch());
  // Closing the recordset leaves the database open. The object rs still exists and still holds its
  // share, so weak.lock() below gives a usable pointer.
  rs->Close();
  EXPECT_FALSE(rs->isOpen());
  try {
    rs->MoveFirst();
    ADD_FAILURE();
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), Kind::Closed);
  }
  auto again = weak.lock()->OpenRecordset("Gliederung");
  // Closing the database also ends recordsets opened from it, so "again" fails although it was not
  // closed itself. A closed recordset still hands out its database, which then refuses statements.
  weak.lock()->Close();
  EXPECT_THROW(again->Field("ID"), DbError);
  EXPECT_THROW(rs->database()->Execute("DELETE * FROM Gliederung"), DbError);
}

// A read snapshot ends its own read transaction and leaves a caller's
// transaction to the caller.
TEST_F(DbTest, ReadSnapshotEndsOnlyWhatItBegan) {
  db->Execute("CREATE TABLE Verlauf (ID COUNTER PRIMARY KEY, Text TEXT(100))");
  db->Execute("INSERT INTO Verlauf (Text) VALUES ('alt')");
  auto rs = db->OpenRecordset("SELECT * FROM Verlauf;");
  {
    // The braces end the snapshot before the write below begins. While it lives, the recordset
    // opened earlier can still be read.
    const ReadSnapshot lesen(*db);
    EXPECT_EQ(rs->Field("Text").toString(), QString("alt"));
  }
  // The snapshot's read transaction is over: a transaction of its own can
  // begin, and its write reaches another connection.
  db->BeginTrans();
  db->Execute("INSERT INTO Verlauf (Text) VALUES ('neu')");
  db->CommitTrans();
  // A second connection sees committed rows only, so the count of 2 proves that CommitTrans really
  // ended the transaction and was not nested in a leftover one.
  EXPECT_EQ(Database::open(path("test.mdb"))->OpenRecordset("SELECT * FROM Verlauf;")->RecordCount(), 2);

  db->BeginTrans();
  db->Execute("INSERT INTO Verlauf (Text) VALUES ('zurück')");
  { const ReadSnapshot lesen(*db); }
  // Had the snapshot in the line above ended the caller's transaction, 'zurück' would be written
  // for good or this call would have nothing to undo.
  db->Rollback();
  EXPECT_EQ(texts("SELECT * FROM Verlauf ORDER BY ID;", "Text"), QStringList({"alt", "neu"}));
}
