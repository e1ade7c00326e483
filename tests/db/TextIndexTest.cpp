// The word index against the LIKE scan on a vocabulary large enough to fill
// several rows of the list of words: patterns whose words lie at the list's
// start, end and row edges, and a pattern that fits too many words.
#include <gtest/gtest.h>

#include "platform/db/TextIndex.h"
#include "tests/db/DbTestSupport.h"

using namespace plat;

namespace {

constexpr int kWoerter = 6000;

class TextIndexTest : public DbTest {
 protected:
  const TextIndex index{"T_Index", "T", "ID", "Txt"};

  // Row n holds the words n, n + 1000, ... (numbered "wort0000" on) and
  // every row the words "Haus" and "Ende".
  void SetUp() override {
    DbTest::SetUp();
    db->Execute("CREATE TABLE T (ID LONG, Txt MEMO)");
    db->BeginTrans();
    for (int n = 0; n < 1000; ++n) {
      QString text = QStringLiteral(" Haus");
      for (int w = n; w < kWoerter; w += 1000) text += QStringLiteral(" Wort%1").arg(w, 4, 10, QChar('0'));
      db->Execute("INSERT INTO T (ID, Txt) VALUES (?, ?)", {n + 1, text + QStringLiteral(" Ende ")});
    }
    db->CommitTrans();
    createTextIndex(*db, index);
  }

  QList<qint64> ids(const QString& sql, const DbParams& params) {
    QList<qint64> out;
    for (const QVariant& v : column(sql, "ID", params)) out << v.toLongLong();
    return out;
  }
  QList<qint64> scan(const QString& word) {
    return ids("SELECT ID FROM T WHERE Txt LIKE ?", {QStringLiteral("* ") + word + QStringLiteral(" *")});
  }
  QList<qint64> lookUp(const QString& word) {
    const auto select = textIndexSelect(*db, index, word);
    if (!select) {
      ADD_FAILURE() << word.toStdString() << " not narrowed";
      return {};
    }
    return ids(QStringLiteral("SELECT ID FROM T WHERE ID IN (%1)").arg(select->sql), select->values);
  }
};

TEST_F(TextIndexTest, PatternsOverEveryRowOfTheWordListFindWhatTheScanFinds) {
  ASSERT_TRUE(hasTextIndex(*db, index));
  // The list holds about ten bytes a word, so its rows change every 1 600 words or so.
  const char* muster[] = {"wort0000", "WORT5999", "Haus",          "wort0*",        "wort1???", "wort15??",
                          "wort16??", "wort17??", "wort3[0-2]##",  "*999",          "?ort4321", "[w]ort5*",
                          "Wort#5#5", "*rt00*",   "Wort[!0-4]000", "Haus?Wort0001", "*Ende",    "wort6000",
                          "?"};
  for (const char* m : muster) {
    EXPECT_EQ(lookUp(m), scan(m)) << m;
  }
  EXPECT_EQ(scan("wort1???").size(), 1000);
  EXPECT_EQ(scan("*999").size(), 1);
  EXPECT_GE(column("SELECT count(*) AS n FROM T_Index_Woerter", "n").value(0).toInt(), 3);
}

TEST_F(TextIndexTest, APatternThatFitsTooManyWordsIsLeftToTheScan) {
  EXPECT_FALSE(textIndexSelect(*db, index, "wort????"));
  EXPECT_FALSE(textIndexSelect(*db, index, "*"));
  EXPECT_TRUE(textIndexSelect(*db, index, "wort1???"));
}

}  // namespace
