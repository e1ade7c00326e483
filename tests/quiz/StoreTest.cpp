// The question store: default settings, opening quiz.mdb, the random draw of
// the game and the draw of a question without media.
#include <QFile>
#include <set>

#include "QuizTestSupport.h"
#include "platform/core/Variant.h"
#include "tests/common/Installationsdatei.h"

namespace quiztest {
namespace {

// Fills a quiz store with chosen rows, opens it through the quiz's own functions and checks where
// the random draws land. The tests add rows to the builder first and then let Quiz_Vorbereiten
// start the installation and open the store. Opening fills the globals DB_Quiz and RS_Quizfragen,
// and a draw hands back its row by moving the cursor of RS_Quizfragen, which the tests read as a
// position counted from 0 or through the ID field. Failures are expected as plat::Error with a
// German text, except in the draw without media, which answers with false.
class StoreTest : public QuizTest {
 protected:
  void SetUp() override {
    QuizTest::SetUp();
    b.withBitmaps(false);
  }
  static int Position() { return RS_Quizfragen->AbsolutePosition(); }
  // The positions that `n` draws reach.
  static std::set<int> Gezogen(int n, const std::function<void()>& ziehen) {
    // The set drops repeats, so it tells which rows were reached and not how often; a position
    // outside the table would show up as an extra element.
    std::set<int> s;
    for (int i = 0; i < n; ++i) {
      ziehen();
      s.insert(Position());
    }
    return s;
  }
};

TEST_F(StoreTest, DefaultsSetSoundPlayersNamesQuestionsAndSeconds) {
  // Each global first gets a value that differs from its default, so a setting that
  // Quiz_Voreinstellungen left alone would be noticed.
  Sound_an = false;
  Spielerzahl = 2;
  Name_Spieler1 = QStringLiteral("x");
  Name_Spieler2 = QStringLiteral("y");
  Fragen_pro_Spieler = 50;
  Zeit_pro_Frage = 10;
  Quiz_Voreinstellungen();
  EXPECT_TRUE(Sound_an);
  EXPECT_EQ(Spielerzahl, 1);
  EXPECT_EQ(Name_Spieler1, QStringLiteral("Spieler 1"));
  EXPECT_EQ(Name_Spieler2, QStringLiteral("Spieler 2"));
  // These 20 questions differ from the 10 that Variablen_Zuruecksetzen restores; the two sets of
  // values are separate.
  EXPECT_EQ(Fragen_pro_Spieler, 20);
  EXPECT_EQ(Zeit_pro_Frage, 30);
}

TEST_F(StoreTest, OpeningHoldsEveryRowOnTheLastOneForEachFixtureSize) {
  for (int n : {0, 1, 2, 5}) {
    SCOPED_TRACE(n);
    // Every size gets its own folder and builder instead of the fixture's b, and the application
    // path is moved there before the store is opened.
    QTemporaryDir dir;
    tools::InstallationBuilder inst(dir.filePath(QStringLiteral("inst")), tools::Content::SettingsOnly);
    inst.withBitmaps(false);
    for (int i = 1; i <= n; ++i) inst.addQuizQuestion(Frage(i));
    inst.build();
    plat::setAppPath(inst.folder());
    App_Pfad = plat::appPath();
    Quiz_Datenbank_oeffnen();
    EXPECT_EQ(RS_Quizfragen->RecordCount(), n);
    // Without rows there is no last row to stand on; with 5 rows the cursor must be at position 4.
    if (n > 0) {
      EXPECT_EQ(Position(), n - 1);
    }
    // Both globals let go of the store before the temporary folder is deleted at the end of the
    // pass.
    RS_Quizfragen.reset();
    DB_Quiz.reset();
  }
}

TEST_F(StoreTest, OpeningAgainReplacesDatabaseAndRecordset) {
  Fragen(2);
  Quiz_Vorbereiten();
  // Weak pointers do not keep the old objects alive, so expired() shows that the second opening
  // gave up the last owner of each.
  std::weak_ptr<plat::Database> alt_db = DB_Quiz;
  std::weak_ptr<plat::Recordset> alt_rs = RS_Quizfragen;
  Quiz_Datenbank_oeffnen();
  EXPECT_TRUE(alt_db.expired());
  EXPECT_TRUE(alt_rs.expired());
  EXPECT_EQ(RS_Quizfragen->RecordCount(), 2);
}

TEST_F(StoreTest, AMissingStoreOrWrongPasswordNamesTheFile) {
  Fragen(1);
  Starten(false);
  const QString datei = folder + QStringLiteral("/quiz.mdb");
  QFile::rename(datei, datei + QStringLiteral(".weg"));
  try {
    Quiz_Datenbank_oeffnen();
    ADD_FAILURE() << "no error";
  } catch (const plat::Error& e) {
    // The file as the file system writes its path.
    EXPECT_TRUE(
        e.text().startsWith(QStringLiteral("Die Quizdatenbank „%1“ kann nicht geöffnet werden.").arg(datei)))
        << e.text().toStdString();
  }
  // The file goes back first, so that the second failure can only come from the password.
  QFile::rename(datei + QStringLiteral(".weg"), datei);
  QFile ini(folder + QStringLiteral("/Installation.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  QByteArray text = ini.readAll();
  ini.close();
  const QByteArray passwort = b.setting(QStringLiteral("Quiz_Passwort")).toUtf8();
  // A replace that finds nothing changes nothing and says nothing, so the entry must be seen here
  // before it is swapped.
  ASSERT_TRUE(text.contains("Quiz_Passwort=" + passwort));
  text.replace("Quiz_Passwort=" + passwort, "Quiz_Passwort=falsch");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ini.write(text);
  ini.close();
  EXPECT_THROW(Quiz_Datenbank_oeffnen(), plat::Error);
}

TEST_F(StoreTest, APreparedOpenCountsOnlyWhileItStillMatchesTheStore) {
  Fragen(3);
  Starten(false);
  Quiz_Datenbank_vorbereiten();
  Quiz_Datenbank_oeffnen();
  EXPECT_EQ(RS_Quizfragen->RecordCount(), 3);

  // Prepared while the file was away: the open finds it back.
  const QString datei = folder + QStringLiteral("/quiz.mdb");
  ASSERT_TRUE(QFile::rename(datei, datei + QStringLiteral(".weg")));
  Quiz_Datenbank_vorbereiten();
  ASSERT_TRUE(QFile::rename(datei + QStringLiteral(".weg"), datei));
  // Dropping the old recordset makes sure that the count below comes from this opening.
  RS_Quizfragen.reset();
  Quiz_Datenbank_oeffnen();
  EXPECT_EQ(RS_Quizfragen->RecordCount(), 3);

  // Prepared with the right password, opened after it was changed: the open fails as without preparing.
  Quiz_Datenbank_vorbereiten();
  const QByteArray passwort = b.setting(QStringLiteral("Quiz_Passwort")).toUtf8();
  // The password changes between preparing and opening, so a connection prepared with the old one
  // must not be handed out.
  Installationsdatei_Ersetzen(folder, "Quiz_Passwort=" + passwort, "Quiz_Passwort=falsch");
  try {
    Quiz_Datenbank_oeffnen();
    ADD_FAILURE() << "opened with the old password";
  } catch (const plat::Error& e) {
    EXPECT_TRUE(e.text().contains(QStringLiteral("quiz.mdb“ kann nicht geöffnet werden.")))
        << e.text().toStdString();
  }
}

// Each draw is uniform over every row, the last one included.
TEST_F(StoreTest, DrawsReachEveryRowOfOneTwoAndFiveRows) {
  Fragen(5);
  Quiz_Vorbereiten();
  // With even draws a given row stays out of 300 draws with a chance of 0.8 to the power of 300,
  // below 1e-28, so a missing row means a wrong draw.
  EXPECT_EQ(Gezogen(300, Zufallsfrage_ziehen), (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(StoreTest, DrawsOnOneAndTwoRows) {
  Fragen(2);
  Quiz_Vorbereiten();
  EXPECT_EQ(Gezogen(100, Zufallsfrage_ziehen), (std::set<int>{0, 1}));
  // The draw works on whatever RS_Quizfragen holds, so a query with a single row stands in for a
  // store of that size.
  RS_Quizfragen = DB_Quiz->OpenRecordset(QStringLiteral("SELECT * FROM Quizfragen WHERE ID = 1;"));
  EXPECT_EQ(Gezogen(20, Zufallsfrage_ziehen), (std::set<int>{0}));
}

TEST_F(StoreTest, TheRandomNumberPicksTheRowByItsShare) {
  Fragen(5);
  Quiz_Vorbereiten();
  // The row is the whole part of r times the row count: 0.199 x 5 = 0.995 gives row 0, 0.2 x 5 = 1
  // gives row 1, and 0.9999999 x 5 stays just below 5 and gives row 4.
  const struct {
    double r;
    int zeile;
  } faelle[] = {{0.0, 0}, {0.199, 0}, {0.2, 1}, {0.61, 3}, {0.8, 4}, {0.9999999, 4}};
  for (const auto& f : faelle) {
    // The source refers to the table of this test, so it must not outlive it; TearDown removes it.
    Quiz_Zufallsquelle_fuer_Tests = [&] { return f.r; };
    Zufallsfrage_ziehen();
    EXPECT_EQ(Position(), f.zeile) << f.r;
  }
}

TEST_F(StoreTest, AnEmptyStoreCannotBeDrawnFrom) {
  Quiz_Vorbereiten();
  try {
    Zufallsfrage_ziehen();
    ADD_FAILURE() << "no error";
  } catch (const plat::Error& e) {
    EXPECT_TRUE(e.text().contains(QStringLiteral("enthält keine Fragen."))) << e.text().toStdString();
  }
  // Here an empty store is an ordinary result and not an error.
  EXPECT_FALSE(Frage_ohne_Medien_ziehen());
}

TEST_F(StoreTest, TheQuestionWithoutMediaIsDrawnOnlyFromRowsWithoutPictureAndSound) {
  auto mit = [](int i, const char* pic, const char* snd) {
    tools::QuizQuestion q = Frage(i);
    q.pic = QString::fromLatin1(pic);
    q.snd = QString::fromLatin1(snd);
    return q;
  };
  b.addQuizQuestion(mit(1, "bild", ""));
  b.addQuizQuestion(mit(2, "", ""));
  b.addQuizQuestion(mit(3, "", "klang"));
  b.addQuizQuestion(mit(4, "  ", ""));  // blanks are not empty here
  b.addQuizQuestion(mit(5, "", ""));
  Quiz_Vorbereiten();
  // IDs are collected instead of positions, so that the expected set names the questions 2 and 5
  // directly.
  std::set<int> ids;
  for (int i = 0; i < 100; ++i) {
    ASSERT_TRUE(Frage_ohne_Medien_ziehen());
    ids.insert(int(plat::asLong(RS_Quizfragen->Field(QStringLiteral("ID")))));
  }
  EXPECT_EQ(ids, (std::set<int>{2, 5}));
}

TEST_F(StoreTest, AStoreWithoutARowFreeOfMediaEndsTheSearch) {
  for (int i = 1; i <= 3; ++i) {
    tools::QuizQuestion q = Frage(i);
    q.pic = QStringLiteral("bild");
    b.addQuizQuestion(q);
  }
  Quiz_Vorbereiten();
  // Opening leaves the cursor on position 2; moving it to 1 shows that a search without success
  // ends on the row where it began.
  RS_Quizfragen->setAbsolutePosition(1);
  EXPECT_FALSE(Frage_ohne_Medien_ziehen());
  EXPECT_EQ(Position(), 1);
}

TEST_F(StoreTest, NullFieldsReadAsEmptyText) {
  // The row is written field by field because an empty QVariant stores NULL, which is not the same
  // as the empty text that Frage() leaves.
  b.addRow(tools::Db::Quiz, QStringLiteral("Quizfragen"),
           {{"ID", 7},
            {"Frage", QStringLiteral("Ohne alles")},
            {"pic", QVariant()},
            {"Snd", QVariant()},
            {"Info", QVariant()}});
  Quiz_Vorbereiten();
  EXPECT_EQ(Quizfeld(QStringLiteral("pic")), QString());
  EXPECT_EQ(Quizfeld(QStringLiteral("Info")), QString());
  EXPECT_EQ(Quizfeld(QStringLiteral("Frage")), QStringLiteral("Ohne alles"));
  // NULL in pic and Snd counts as no media, unlike the blanks in the test above.
  EXPECT_TRUE(Frage_ohne_Medien_ziehen());
}

}  // namespace
}  // namespace quiztest
