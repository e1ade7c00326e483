// Opening several database files at once: the same databases as opening them
// one after another, and on failure the error of the first failing file, as
// open gives it, with nothing left open.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <functional>
#include <optional>

#include "tests/db/DbTestSupport.h"

using namespace plat;
using Kind = DbError::Kind;

namespace {

using Requests = std::vector<Database::OpenRequest>;

// Runs f and hands back its DbError as a value, so that a test can lay two errors side by side;
// nullopt means that f came to its end. Other exceptions are not caught here and fail the test
// through gtest.
std::optional<DbError> errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const DbError& e) {
    return e;
  }
  return std::nullopt;
}

// The error opening the files one after another ends with, if any.
std::optional<DbError> serialError(const Requests& requests) {
  return errorOf([&] {
    // The first open that throws ends the loop, so the error belongs to the earliest failing
    // request. The opened databases are not kept.
    for (const auto& r : requests) Database::open(r.path, r.exclusive, r.readOnly, r.connect);
  });
}

class OpenAllTest : public DbTest {
 protected:
  // An encrypted file whose table Inhalt names the file.
  QString encrypted(const QString& name, const QString& password) {
    // The handle is local and goes away on return, so this helper does not hold the file when a
    // test later opens it exclusively.
    auto created = Database::create(path(name), password);
    created->Execute("CREATE TABLE Inhalt (ID COUNTER PRIMARY KEY, Datei TEXT(50))");
    // The file's name is the table's one row; contentOf reads it back to tell which database a
    // handle really reads.
    created->Execute("INSERT INTO Inhalt (Datei) VALUES (?)", {name});
    return path(name);
  }
  void SetUp() override {
    DbTest::SetUp();
    // The three passwords differ, so a password paired with the wrong file shows up as a failed
    // open.
    lexikon = encrypted("Lexikon.mdb", "Lexikon-1");
    hotspot = encrypted("Hotspot.mdb", "Hotspot-2");
    support = encrypted("Support.mdb", "Support-3");
  }
  QString lexikon, hotspot, support;
};

QString contentOf(const std::shared_ptr<Database>& db) {
  // A snapshot is enough for reading and also works on a database opened read-only. The field is
  // read from the row that is current right after opening.
  return db->OpenRecordset("SELECT Datei FROM Inhalt;", dbOpenSnapshot)->Field("Datei").toString();
}

}  // namespace

TEST_F(OpenAllTest, OpensEveryFileInTheOrderAskedWithItsOwnSettings) {
  // The requests differ on purpose: the second is read-only and writes its password entry in
  // capitals after a leading "MS Access", the last has no connect text at all.
  const Requests requests = {{lexikon, false, false, ";pwd=Lexikon-1"},
                             {hotspot, false, true, "MS Access;PWD=Hotspot-2"},
                             {support, false, false, ";pwd=Support-3"},
                             {path("test.mdb"), false, false, {}}};
  const auto dbs = Database::openAll(requests);
  ASSERT_EQ(dbs.size(), 4u);
  EXPECT_EQ(contentOf(dbs[0]), "Lexikon.mdb");
  EXPECT_EQ(contentOf(dbs[1]), "Hotspot.mdb");
  EXPECT_EQ(contentOf(dbs[2]), "Support.mdb");
  // Comparing index by index shows that result i belongs to request i.
  for (size_t i = 0; i < dbs.size(); ++i) {
    EXPECT_EQ(dbs[i]->path(), requests[i].path);
    EXPECT_EQ(dbs[i]->readOnly(), requests[i].readOnly);
  }
  // Read-only must stick to its own entry: the same DELETE is refused on the second database and
  // removes the one row of the first.
  const auto refused = errorOf([&] { dbs[1]->Execute("DELETE FROM Inhalt"); });
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->kind(), Kind::NotUpdatable);
  EXPECT_EQ(dbs[0]->Execute("DELETE FROM Inhalt"), 1);
  // An empty list is no error and gives an empty result.
  EXPECT_TRUE(Database::openAll({}).empty());
}

TEST_F(OpenAllTest, ReportsTheFirstFailingFileExactlyAsOpenDoes) {
  QFile text(path("text.mdb"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("Keine Datenbank.\n");
  // Closing writes the buffered text out, so the file has its content before a case opens it.
  text.close();
  const QString missing = path("Fehlt.mdb");
  // Where several files of a case are bad, the expected one is the earliest in the list. In "two
  // wrong keys" the requests at index 1 and 2 both fail, and index 1 is reported.
  const struct {
    const char* name;
    Requests requests;
    Kind kind;
    QString file;
  } cases[] = {
      {"wrong key in the middle",
       {{lexikon, false, false, ";pwd=Lexikon-1"},
        {hotspot, false, false, ";pwd=falsch"},
        {support, false, false, ";pwd=Support-3"}},
       Kind::WrongPassword,
       hotspot},
      {"missing last file",
       {{lexikon, false, false, ";pwd=Lexikon-1"},
        {hotspot, false, false, ";pwd=Hotspot-2"},
        {missing, false, false, ";pwd=x"}},
       Kind::FileNotFound,
       missing},
      {"a wrong key before a missing file",
       {{lexikon, false, false, ";pwd=falsch"},
        {hotspot, false, false, ";pwd=Hotspot-2"},
        {missing, false, false, ";pwd=x"}},
       Kind::WrongPassword,
       lexikon},
      {"a missing file before a wrong key",
       {{missing, false, false, ";pwd=x"}, {hotspot, false, false, ";pwd=falsch"}},
       Kind::FileNotFound,
       missing},
      {"two wrong keys",
       {{lexikon, false, false, ";pwd=Lexikon-1"},
        {hotspot, false, false, ";pwd=Support-3"},
        {support, false, false, ";pwd=Hotspot-2"}},
       Kind::WrongPassword,
       hotspot},
      {"no password, then no database",
       {{support, false, false, {}}, {path("text.mdb"), false, false, {}}},
       Kind::WrongPassword,
       support},
      {"no database after a good file",
       {{support, false, false, ";pwd=Support-3"}, {path("text.mdb"), false, false, ";pwd=x"}},
       Kind::NotADatabase,
       path("text.mdb")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto all = errorOf([&] { Database::openAll(c.requests); });
    const auto serial = serialError(c.requests);
    // Both errors must exist before they are dereferenced below. Kind and file are checked against
    // the table as well as against the serial run, so the same mistake in both ways of opening
    // would still show.
    ASSERT_TRUE(all);
    ASSERT_TRUE(serial);
    EXPECT_EQ(all->kind(), c.kind) << all->what();
    EXPECT_EQ(all->file(), c.file);
    EXPECT_EQ(all->kind(), serial->kind());
    EXPECT_EQ(all->number(), serial->number());
    EXPECT_EQ(all->text(), serial->text());
    EXPECT_EQ(all->file(), serial->file());
  }
}

TEST_F(OpenAllTest, AFailureLeavesNoFileOpen) {
  // An exclusive open holds its file; had the failed call kept it, opening it
  // again would wait and fail as locked.
  const Requests requests = {{lexikon, true, false, ";pwd=Lexikon-1"},
                             {support, true, false, ";pwd=Support-3"},
                             {hotspot, false, false, ";pwd=falsch"}};
  // The failing request stands last, behind the two exclusive ones whose files are checked
  // afterwards.
  const auto e = errorOf([&] { Database::openAll(requests); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->file(), hotspot);
  for (const QString& file : {lexikon, support}) {
    const auto again = errorOf(
        [&] { Database::open(file, true, false, file == lexikon ? ";pwd=Lexikon-1" : ";pwd=Support-3"); });
    // The message after << is evaluated only when the check fails, which is when again holds an
    // error.
    EXPECT_FALSE(again) << again->what();
  }
}

TEST_F(OpenAllTest, AFileHeldByAnotherConnectionIsReportedAsLocked) {
  // The holder has to live until the end of the test; its exclusive open is what locks the file.
  auto holder = Database::open(support, true, false, ";pwd=Support-3");
  const Requests requests = {{lexikon, false, false, ";pwd=Lexikon-1"},
                             {support, false, false, ";pwd=Support-3"}};
  const auto e = errorOf([&] { Database::openAll(requests); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->kind(), Kind::Locked) << e->what();
  EXPECT_EQ(e->file(), support);
  EXPECT_TRUE(e->text().contains("Support.mdb")) << e->what();
}

TEST_F(OpenAllTest, FilesInAReadOnlyFolderOpenForReadingAsOpenOpensThem) {
  const QString folder = path("nurlesen");
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString file = folder + "/Lexikon.mdb";
  ASSERT_TRUE(QFile::copy(lexikon, file));
  ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
  // The folder loses its write permission last, since no file could be copied into it afterwards.
  ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
  // The destructor gives the folder its write permission back on each way out, a failed ASSERT
  // included, which returns from the test early. Without it the file inside could not be removed.
  struct Writable {
    QByteArray folder;
    ~Writable() { ::chmod(folder.constData(), 0755); }
  } writableAgain{QFile::encodeName(folder)};
  // The same file is asked for twice, once read-only and once not; both requests must open it
  // although neither the file nor its folder can be written.
  const Requests requests = {{file, false, true, ";pwd=Lexikon-1"}, {file, false, false, ";pwd=Lexikon-1"}};
  const auto dbs = Database::openAll(requests);
  ASSERT_EQ(dbs.size(), 2u);
  EXPECT_EQ(contentOf(dbs[0]), "Lexikon.mdb");
  EXPECT_EQ(contentOf(dbs[1]), "Lexikon.mdb");
  const auto refused = errorOf([&] { dbs[0]->Execute("DELETE FROM Inhalt"); });
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->kind(), Kind::NotUpdatable);
}

TEST_F(OpenAllTest, AnOpenInTheBackgroundGivesWhatOpenGives) {
  Database::Pending good({lexikon, false, true, ";pwd=Lexikon-1"});
  EXPECT_EQ(good.request().path, lexikon);
  const auto db = good.take();
  EXPECT_EQ(contentOf(db), "Lexikon.mdb");
  EXPECT_TRUE(db->readOnly());

  for (const Database::OpenRequest& r : {Database::OpenRequest{hotspot, false, false, ";pwd=falsch"},
                                         Database::OpenRequest{path("Fehlt.mdb"), false, false, ";pwd=x"}}) {
    SCOPED_TRACE(r.path.toStdString());
    // The constructor stands outside errorOf, so the test expects the failure to wait for take();
    // a DbError thrown here would end the test.
    Database::Pending bad(r);
    const auto e = errorOf([&] { bad.take(); });
    const auto serial = serialError({r});
    ASSERT_TRUE(e);
    ASSERT_TRUE(serial);
    EXPECT_EQ(e->kind(), serial->kind());
    EXPECT_EQ(e->text(), serial->text());
    EXPECT_EQ(e->file(), r.path);
  }
}

TEST_F(OpenAllTest, AnOpenInTheBackgroundNeverTakenLeavesTheFileFree) {
  { Database::Pending unused({support, true, false, ";pwd=Support-3"}); }
  // The Pending object was destroyed at the closing brace without take(). Had it left its
  // exclusive open behind, this one would fail.
  const auto again = errorOf([&] { Database::open(support, true, false, ";pwd=Support-3"); });
  EXPECT_FALSE(again) << again->what();
}
