// The incremental search field: what each typed text brings into the first
// list row (prefixes, case, umlauts and the folding of the second pass,
// wildcards, texts that match nothing), Enter, the field's focus and length,
// and the hidden access phrase.
#include <QLineEdit>
#include <QTest>

#include "KernbuchTestSupport.h"

namespace kb {
namespace {

class SuchwortTest : public KernbuchTest {
 protected:
  std::map<QString, qint64> id;

  void SetUp() override {
    KernbuchTest::SetUp();
    b.setProgramm("Starteintrag", "aachen");
    for (const char* wort :
         {"1984", "Aachen", "Bär", "Berlin", "Bern", "Çanakkale", "Straße", "Über", "Zebrastreifen"})
      id[QString::fromUtf8(wort)] = b.addHeadword({.druckwort = QString::fromUtf8(wort)});
    // Headwords whose sort key is not their shown text.
    id["Dr. Ötzi"] = b.addHeadword({.druckwort = "Dr. Ötzi", .sorthaupt = "otzi"});
    id["O'Neill"] = b.addHeadword({.druckwort = "O'Neill"});
    for (int i = 0; i < 20; ++i) b.addHeadword({.druckwort = QStringLiteral("Zz %1").arg(i)});
  }

  void Tippen(const QString& text) { K().Suchwort->setText(text); }
  QLineEdit* Feld() { return K().Suchwort->findChild<QLineEdit*>(); }
};

TEST_F(SuchwortTest, TypedTextBringsTheFirstMatchingHeadwordIntoTheFirstRow) {
  Starten();
  const QString seite = K().Seite->Tag();
  const struct {
    const char* getippt;
    const char* erste_Zeile;
  } faelle[] = {
      {"Ber", "Berlin"},
      {"ber", "Berlin"},
      {"BERN", "Bern"},
      {"", "1984"},
      {"bä", "Bär"},
      {"Straß", "Straße"},
      {"über", "Über"},
      {"Çan", "Çanakkale"},
      // Second pass on the sort key: umlauts to their base letter, "_" and "´" left out.
      {"Ötz", "Dr. Ötzi"},
      {"ÖTZ", "Dr. Ötzi"},
      {"Zebra_s", "Zebrastreifen"},
      {"Zebra´st", "Zebrastreifen"},
      // The apostrophe is left out of both passes.
      {"O'Ne", "O'Neill"},
      // The LIKE patterns keep their meaning.
      {"*ern", "Bern"},
      {"B?r", "Bär"},
      {"#9", "1984"},
      {"[SZ]", "Straße"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.getippt);
    Tippen("Zz 1");  // somewhere else first
    Tippen(QString::fromUtf8(f.getippt));
    const QString erwartet = QString::number(id[QString::fromUtf8(f.erste_Zeile)]);
    EXPECT_EQ(Zeilentag(0), erwartet);
    EXPECT_EQ(K().Listen_Container->Tag(), erwartet);
    // The article page keeps its article.
    EXPECT_EQ(K().Seite->Tag(), seite);
  }
}

TEST_F(SuchwortTest, TextThatMatchesNothingLeavesListAndSelection) {
  Starten();
  Tippen("Bern");
  const auto vorher = Listenzeilen();
  const QString start = K().Listen_Container->Tag();
  const int position = RS_Auswahl->AbsolutePosition();
  // No headword, and two patterns that the engine rejects.
  for (const char* text : {"Xylophon", "[", "Ber[", "Ötzx"}) {
    SCOPED_TRACE(text);
    Tippen(QString::fromUtf8(text));
    EXPECT_EQ(K().Listen_Container->Tag(), start);
    EXPECT_EQ(RS_Auswahl->AbsolutePosition(), position);
    const auto nachher = Listenzeilen();
    for (size_t i = 0; i < vorher.size(); ++i) EXPECT_EQ(nachher[i].tag, vorher[i].tag);
  }
}

TEST_F(SuchwortTest, SearchWorksOnTheCurrentSelection) {
  Starten();
  // A search result as the dialogs leave it: only some headwords.
  RS_Auswahl = DB_Lexikon->OpenRecordset(
      "SELECT * FROM Lexikon_Druckwort WHERE Druckwort LIKE 'B*' ORDER BY Sorthaupt;");
  K().Listen_Container->setTag(QString());
  K().Liste_Refresh();
  Tippen("Aa");
  EXPECT_EQ(Zeilentag(0), QString::number(id["Bär"]));
  Tippen("Bern");
  EXPECT_EQ(Zeilentag(0), QString::number(id["Bern"]));
  EXPECT_EQ(Zeilentag(1), "-1");
}

TEST_F(SuchwortTest, TypingSearchesAndEnterOpensTheFirstRow) {
  Starten();
  QTest::keyClicks(Feld(), "berl");
  EXPECT_EQ(K().Suchwort->Text(), "berl");
  EXPECT_EQ(Zeilentag(0), QString::number(id["Berlin"]));
  EXPECT_NE(K().Seite->Tag(), QString::number(id["Berlin"]));
  K().Suchwort->fireKeyPress(13);
  EXPECT_EQ(K().Seite->Tag(), QString::number(id["Berlin"]));
  EXPECT_EQ(Verlauf_Anzahl, 1);
  // At most 15 characters.
  K().Suchwort->setText(QString());
  QTest::keyClicks(Feld(), "abcdefghijklmnopqrst");
  EXPECT_EQ(K().Suchwort->Text(), "abcdefghijklmno");
}

TEST_F(SuchwortTest, EnterOnAnEmptyFirstRowOpensNothing) {
  Starten();
  RS_Auswahl = DB_Lexikon->OpenRecordset("SELECT * FROM Lexikon_Druckwort WHERE ID < 0;");
  K().Listen_Container->setTag(QString());
  K().Liste_Refresh();
  const QString seite = K().Seite->Tag();
  int taste = 13;
  K().Suchwort_KeyPress(taste);
  EXPECT_EQ(taste, 13);
  EXPECT_EQ(K().Seite->Tag(), seite);
}

TEST_F(SuchwortTest, AccessPhraseFollowedByRShowsTheDedication) {
  Starten();
  const struct {
    const char* vorher;
    char taste;
    bool widmung;
  } faelle[] = {{"FALK MERODI", 'R', true},
                {"falk merodi", 'r', true},
                {"Falk Merodi", 'R', true},
                {"FALK MERODI", 'X', false},
                {"FALK MERODIX", 'R', false},
                {"FALK MEROD", 'R', false},
                {"", 'R', false}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.vorher) + f.taste);
    Sondermodus_Kennung.clear();
    fenster.clear();
    K().Suchwort->setText(f.vorher);
    int taste = f.taste;
    K().Suchwort_KeyPress(taste);
    EXPECT_EQ(taste, f.taste);
    EXPECT_EQ(Sondermodus_Kennung, f.widmung ? "moosgarten2" : "");
    ASSERT_EQ(fenster.size(), f.widmung ? 1 : 0);
    if (f.widmung) {
      EXPECT_EQ(Fensternamen(), QStringList{"frm_Info_Ausdruck.ShowModal"});
      EXPECT_EQ(fenster[0].owner, nullptr);
    }
  }
}

TEST_F(SuchwortTest, TypedRAfterThePhraseStillReachesTheField) {
  b.setSetting("Zugangsphrase", "ABC DEF");
  b.setSetting("Sondermodus_Kennung", "anders1");
  Starten();
  QTest::keyClicks(Feld(), "abc defr");
  EXPECT_EQ(K().Suchwort->Text(), "abc defr");
  EXPECT_EQ(Sondermodus_Kennung, "anders1");
  EXPECT_EQ(Fensternamen(), QStringList{"frm_Info_Ausdruck.ShowModal"});
}

TEST_F(SuchwortTest, PointerOverTheFieldGivesItTheFocus) {
  Starten();
  K().Show();
  QApplication::setActiveWindow(K().window());
  K().Listen_Container->setFocus();
  K().Suchwort->fireMouseMove(0, 0, 1, 1);
  EXPECT_TRUE(Feld()->hasFocus() || K().Suchwort->hasFocus());
}

}  // namespace
}  // namespace kb
