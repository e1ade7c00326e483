// The full-text search dialog: its input rules, its result in the main
// window (selection, list, opened entry, highlight words), the message
// without a result, and its layout at both designs.
#include "SuchTestSupport.h"
#include "platform/forms/MouseCapture.h"
#include "search/frm_Suchen.h"

namespace suche {
namespace {

// Goes through the accessor each time, so it also serves after the dialog was unloaded.
frm_Suchen& S() { return frm_Suchen_(); }

// The complete text of the message, its leading line break included; it is compared as a whole.
const QString Kein_Ergebnis = QStringLiteral(
    "\r\nDie gewünschte Suche führte zu keinem Ergebnis. Es wird die aktuelle Auswahl beibehalten.");

// Types the words and presses the start button.
void Suchen(const QString& w0, const QString& w1 = {}, bool oder = false) {
  // No Load() is needed before this: reaching for a control loads the dialog. Both boxes are
  // written each time, so a word left from an earlier search can't take part.
  S().Suchwort(0)->setText(w0);
  S().Suchwort(1)->setText(w1);
  // Index 0 is "Und" and index 1 is "Oder".
  S().Und_Oder(oder ? 1 : 0)->setValue(true);
  S().btn_Start->fireMouseDown(plat::vbLeftButton, 0, 1, 1);
}

// "Haus" is in Alpha and Gamma, "Garten" in Alpha and Delta, and Beta has neither. So each word
// has two hits, both words together have one, and either word has three.
class SuchenTest : public SuchTest {
 protected:
  qint64 a = 0, c = 0, n = 0;

  void SetUp() override {
    SuchTest::SetUp();
    a = Eintrag("Alpha", " Ein Haus mit Garten ");
    Eintrag("Beta", " Nichts davon ");
    c = Eintrag("Gamma", " Das Haus am See ");
    n = Eintrag("Delta", " Ein Garten ");
  }
};

TEST_F(SuchenTest, HitsBecomeTheSelectionAndTheFirstIsOpened) {
  Starten();
  // A value other than the start value, so that the check for zeros below proves the search resets
  // it.
  K().Aktuelle_Auswahl->setTag("1000000");
  const int verlauf = Verlauf_Anzahl;
  // The blanks around the word are dropped, as the highlight word "Haus" shows.
  Suchen("  Haus ");
  EXPECT_FALSE(S().isLoaded());
  EXPECT_EQ(IDs(*RS_Auswahl), (QList<qint64>{a, c}));
  EXPECT_EQ(K().Listen_Container->Tag(), QString::number(a));
  EXPECT_EQ(K().Seite->Tag(), QString::number(a));
  EXPECT_EQ(K().Aktuelle_Auswahl->Tag(), "0000000");
  EXPECT_EQ(K().Liste(0)->Tag(), QString::number(a));
  EXPECT_EQ(K().Liste(1)->Tag(), QString::number(c));
  // Two hits fill two rows; -1 marks a row of the list without an entry.
  EXPECT_EQ(K().Liste(2)->Tag(), "-1");
  EXPECT_EQ(Verlauf_Anzahl, verlauf + 1);
  EXPECT_EQ(Suchbegriff1, "Haus");
  // "xxyxx" stands for "no word to highlight".
  EXPECT_EQ(Suchbegriff2, "xxyxx");
  EXPECT_TRUE(Meldungen.isEmpty());
  // Closing must give the mouse back: neither the capture nor a changed pointer may outlive the
  // dialog.
  EXPECT_EQ(plat::GetCapture(), nullptr);
  EXPECT_EQ(plat::Screen::MousePointer(), plat::vbDefault);
}

TEST_F(SuchenTest, TwoWordsWithUndAndOder) {
  Starten();
  Suchen("Haus", "Garten");
  EXPECT_EQ(IDs(*RS_Auswahl), QList<qint64>{a});
  EXPECT_EQ(Suchbegriff1, "Haus");
  EXPECT_EQ(Suchbegriff2, "Garten");
  Suchbegriff1 = Suchbegriff2 = "xxyxx";
  // Alpha contains both words and still appears once.
  Suchen("Haus", "Garten", true);
  EXPECT_EQ(IDs(*RS_Auswahl), (QList<qint64>{a, c, n}));
}

// The empty first box is left out even with "Oder", and the word of the second box moves up to
// Suchbegriff1.
TEST_F(SuchenTest, OnlyTheSecondBoxFilledIsAOneWordSearch) {
  Starten();
  S().Und_Oder(1)->setValue(true);
  Suchen("", "Garten", true);
  EXPECT_EQ(IDs(*RS_Auswahl), (QList<qint64>{a, n}));
  EXPECT_EQ(Suchbegriff1, "Garten");
  EXPECT_EQ(Suchbegriff2, "xxyxx");
}

TEST_F(SuchenTest, EnterInAWordBoxSearchesAsTheButtonDoes) {
  Starten();
  S().Suchwort(1)->setText("See");
  // 13 is the Enter key; the result 0 means that the key is used up and not passed on to the box.
  EXPECT_EQ(S().Suchwort(1)->fireKeyPress(13), 0);
  EXPECT_FALSE(S().isLoaded());
  EXPECT_EQ(IDs(*RS_Auswahl), QList<qint64>{c});
  EXPECT_EQ(Suchbegriff1, "See");
}

// Unlike a search without hits, blank input gives no message and leaves the dialog open for
// another try.
TEST_F(SuchenTest, BlankBoxesChangeNothingAndTheDialogStays) {
  Starten();
  const auto vorher = RS_Auswahl;
  Suchen("   ", " ");
  EXPECT_TRUE(S().isLoaded());
  EXPECT_EQ(RS_Auswahl, vorher);
  EXPECT_EQ(Suchbegriff1, "xxyxx");
  EXPECT_EQ(Suchbegriff2, "xxyxx");
  EXPECT_TRUE(Meldungen.isEmpty());
  EXPECT_EQ(plat::Screen::MousePointer(), plat::vbDefault);
}

TEST_F(SuchenTest, NoHitKeepsTheSelectionAndSaysSo) {
  Starten();
  const auto vorher = RS_Auswahl;
  const QString erste = K().Liste(0)->Tag();
  // A search with hits would set this to zeros; one without hits must leave it alone.
  K().Aktuelle_Auswahl->setTag("0010000");
  Suchen("Schloss");
  EXPECT_FALSE(S().isLoaded());
  EXPECT_EQ(RS_Auswahl, vorher);
  EXPECT_EQ(K().Liste(0)->Tag(), erste);
  EXPECT_EQ(K().Seite->Tag(), erste);
  EXPECT_EQ(K().Aktuelle_Auswahl->Tag(), "0010000");
  EXPECT_EQ(Suchbegriff1, "xxyxx");
  EXPECT_EQ(Suchbegriff2, "xxyxx");
  EXPECT_EQ(Meldungen, QStringList{Kein_Ergebnis});
}

// After a row further down a short list was opened, a search without hits
// shows the same rows as before, not the list from the opened entry on.
TEST_F(SuchenTest, NoHitAfterOpeningALowerRowKeepsTheWholeList) {
  Starten();
  Suchen("Garten", "Haus", true);
  ASSERT_EQ(IDs(*RS_Auswahl), (QList<qint64>{a, c, n}));
  // Opens Delta from the third row, so the opened entry is no longer the first of the list.
  K().Liste(2)->fireMouseDown(plat::vbLeftButton, 0, 3, 3);
  ASSERT_EQ(K().Seite->Tag(), QString::number(n));
  Suchen("Qwertz");
  EXPECT_EQ(Meldungen, QStringList{Kein_Ergebnis});
  // The list still begins with Alpha. Had it been rebuilt from the opened entry on, Delta would
  // stand here.
  EXPECT_EQ(K().Liste(0)->Tag(), QString::number(a));
  EXPECT_EQ(K().Liste(1)->Tag(), QString::number(c));
  EXPECT_EQ(K().Liste(2)->Tag(), QString::number(n));
  EXPECT_EQ(K().Liste(3)->Tag(), "-1");
  // The list's first entry is opened again.
  EXPECT_EQ(K().Seite->Tag(), QString::number(a));
}

// "[" opens a character class in the pattern, and without "]" the pattern is invalid. The user
// must see the ordinary message for no result, and the mouse must be released on this path too.
TEST_F(SuchenTest, AnUnclosedBracketFindsNothingAndFreesTheMouse) {
  Starten();
  const auto vorher = RS_Auswahl;
  Suchen("Ha[us");
  EXPECT_EQ(Meldungen, QStringList{Kein_Ergebnis});
  EXPECT_EQ(RS_Auswahl, vorher);
  EXPECT_FALSE(S().isLoaded());
  EXPECT_EQ(plat::GetCapture(), nullptr);
  EXPECT_EQ(plat::Screen::MousePointer(), plat::vbDefault);
}

// Characters that mean something to the engine's full-text syntax, or a NUL,
// are characters of a word like any other: without a hit the German message
// alone, never the engine's text or a statement.
TEST_F(SuchenTest, OddCharactersInAWordGiveWhatTheScanGives) {
  // The one row with quotes and a NUL in its text, so it is the only possible hit for the cases
  // below.
  const qint64 e =
      Eintrag("Epsilon", QStringLiteral(" Ein \"Haus\" und a") + QChar(0) + QStringLiteral("b "));
  Starten();
  const QString nul(QChar(0));
  // A word has to match from blank to blank. That is why Haus with only a closing quote misses the
  // text "Haus" in quotes, while the word with both quotes, or with an opening quote and a star,
  // finds it. OR, NEAR, the minus and the caret have no effect as operators, and the reversed
  // range z-a matches nothing.
  const std::pair<QString, QList<qint64>> faelle[] = {
      {QStringLiteral("Ha") + nul + QStringLiteral("us"), {}},
      {nul, {}},
      {QStringLiteral("\"a"), {}},
      {QStringLiteral("Haus\""), {}},
      {QStringLiteral("\"Haus\""), {e}},
      {QStringLiteral("\"Ha*"), {e}},
      {QStringLiteral("a") + nul + QStringLiteral("b"), {e}},
      {QStringLiteral("a") + nul + QStringLiteral("*"), {e}},
      {QStringLiteral("Haus OR See"), {}},
      {QStringLiteral("NEAR"), {}},
      {QStringLiteral("-Haus"), {}},
      {QStringLiteral("^Haus"), {}},
      {QStringLiteral("Haus\x01"), {}},
      {QStringLiteral("Ha[z-a]us"), {}},
      {QStringLiteral("Ha[us"), {}},
  };
  for (const auto& [wort, treffer] : faelle) {
    // Each case compares the whole list of messages, so those of the case before have to go.
    Meldungen.clear();
    // Taken anew in each round, because a case with a hit replaces the selection.
    const auto vorher = RS_Auswahl;
    Suchen(wort);
    EXPECT_FALSE(S().isLoaded()) << wort.toStdString();
    if (treffer.isEmpty()) {
      EXPECT_EQ(Meldungen, QStringList{Kein_Ergebnis}) << wort.toStdString();
      EXPECT_EQ(RS_Auswahl, vorher) << wort.toStdString();
    } else {
      EXPECT_TRUE(Meldungen.isEmpty()) << wort.toStdString();
      EXPECT_EQ(IDs(*RS_Auswahl), treffer) << wort.toStdString();
    }
  }
}

// Capitals that Unicode gave small letters late fold as the comparison folds.
TEST_F(SuchenTest, GeorgianAndCherokeeCapitalsAreFoundByTheirSmallLetters) {
  // The text is stored in capitals and searched in small letters, so a hit depends on case folding
  // alone.
  const qint64 g = Eintrag("Georgisch", QString::fromUtf8(" Die Stadt ᲗᲑᲘᲚᲘᲡᲘ "));
  const qint64 t = Eintrag("Cherokee", QString::fromUtf8(" Die Sprache ᏣᎳᎩ "));
  Starten();
  Suchen(QString::fromUtf8("თბილისი"));
  EXPECT_EQ(IDs(*RS_Auswahl), QList<qint64>{g});
  Suchen(QString::fromUtf8("ꮳꮃꭹ"));
  EXPECT_EQ(IDs(*RS_Auswahl), QList<qint64>{t});
  EXPECT_TRUE(Meldungen.isEmpty());
}

TEST_F(SuchenTest, HighlightWordsAreCutAndAnEmptyOneIsNone) {
  Starten();
  // Placeholders are no part of the highlight words: "Hau*" loses its end and "?arten" its
  // beginning.
  Suchen("Hau*", "?arten");
  EXPECT_EQ(Suchbegriff1, "Hau");
  EXPECT_EQ(Suchbegriff2, "arten");
  // Clears the words of the first search, so that "Hau" can't be left over for the last check.
  Suchbegriff1 = Suchbegriff2 = "xxyxx";
  Suchen("*");
  // A star alone matches all four rows, but nothing remains of it to highlight.
  EXPECT_EQ(IDs(*RS_Auswahl).size(), 4);
  EXPECT_EQ(Suchbegriff1, "xxyxx");
}

TEST_F(SuchenTest, ApostropheStandsForAnyCharacterButStaysInTheHighlightWord) {
  // The only row with this word. The highlight word has to keep the apostrophe to match the text
  // as it is written.
  Eintrag("Epsilon", " so geht's weiter ");
  Starten();
  Suchen("geht's");
  ASSERT_EQ(IDs(*RS_Auswahl).size(), 1);
  EXPECT_EQ(Suchbegriff1, "geht's");
}

// The parameter is the number of hits.
class Listenpfeile : public SuchTest, public ::testing::WithParamInterface<int> {};

TEST_P(Listenpfeile, ShownFromSixteenHits) {
  for (int i = 0; i < GetParam(); ++i) Eintrag(QStringLiteral("Wort%1").arg(i), " ein Treffer ");
  // Twenty rows without the word bring the total above 15 in both runs (35 and 36). The arrows
  // must therefore follow the number of hits and not the number of entries.
  for (int i = 0; i < 20; ++i) Eintrag(QStringLiteral("Anderes%1").arg(i), " kein Wort ");
  Starten();
  Suchen("Treffer");
  EXPECT_EQ(RS_Auswahl->RecordCount(), GetParam());
  EXPECT_EQ(K().btn_Liste_Oben->Visible(), GetParam() > 15);
  EXPECT_EQ(K().btn_Liste_Unten->Visible(), GetParam() > 15);
}

// The two sides of the limit: 15 hits need no arrows, 16 do.
INSTANTIATE_TEST_SUITE_P(Treffer, Listenpfeile, ::testing::Values(15, 16));

// The function returns the number and shortens the text it was given to what follows the comma.
// Without a comma the text is used up, and a part that is no number counts as 0.
TEST(Naechste_ID, TakesTheNumberBeforeTheFirstComma) {
  const std::tuple<const char*, float, const char*> faelle[] = {
      {"12,7,9", 12, "7,9"}, {"3.5,x", 3.5f, "x"}, {"42", 42, ""}, {"abc,1", 0, "1"}, {"", 0, ""}};
  for (const auto& [text, zahl, rest] : faelle) {
    // A fresh string for each case, since the call changes its argument.
    QString ids = QString::fromUtf8(text);
    EXPECT_EQ(frm_Suchen::Naechste_ID(ids), zahl) << text;
    EXPECT_EQ(ids, QString::fromUtf8(rest)) << text;
  }
}

class SuchenLayout : public SuchTest, public ::testing::WithParamInterface<int> {};

TEST_P(SuchenLayout, PanelSizedWindowAtBothDesigns) {
  // Width and height must be set before Starten, which fixes the scale for the dialogs.
  breite = GetParam();
  hoehe = breite == 800 ? 600 : 768;
  Starten();
  const double s = breite == 800 ? 1.0 : 1.28, px = 15;
  S().Load();
  EXPECT_DOUBLE_EQ(Skalierung, s);
  EXPECT_NEAR(S().Suchen_Pic->Width(), 4995 * s, 1);
  EXPECT_NEAR(S().Suchen_Pic->Top(), S().Suchen_Titel->Height() / 1.1, 1);
  // The window has whole pixels.
  EXPECT_NEAR(S().Width(), S().Suchen_Pic->Width() + px, px / 2);
  EXPECT_NEAR(S().Height(), S().Suchen_Titel->Height() / 1.1 + S().Suchen_Pic->Height() + px, px / 2);
  EXPECT_NEAR(S().Suchwort(0)->Left(), 1620 * s, 1);
  EXPECT_NEAR(S().Suchwort(1)->Top(), 1020 * s, 1);
  EXPECT_NEAR(S().Suchwort(0)->Width(), 3195 * s, 1);
  // The height of the box is the same in both designs, although its width and font grow with the
  // scale.
  EXPECT_NEAR(S().Suchwort(0)->Height(), 255, 1);
  // In the large design this is 8.25 * 1.28 = 10.56.
  EXPECT_DOUBLE_EQ(S().Suchwort(0)->FontSize(), 8.25 * s);
  EXPECT_NEAR(S().Picture1->Left(), 2040 * s, 1);
  EXPECT_NEAR(S().Und_Oder(1)->Left(), 1140 * s, 1);
  EXPECT_NEAR(S().SD_Label(2)->Top(), 1560 * s, 1);
  EXPECT_TRUE(S().Und_Oder(0)->Value());
  const double label_unten = S().SD_Label(2)->Top() + S().SD_Label(2)->Height();
  // The gap is ten scaled pixels: 150 units in the small design and 192 in the large one. The same
  // gap follows below the button.
  EXPECT_NEAR(S().btn_Start->Top(), label_unten + 10 * s * px, 1);
  EXPECT_NEAR(S().Suchen_Pic->Height(), S().btn_Start->Top() + S().btn_Start->Height() + 10 * s * px, 1);
  EXPECT_NEAR(S().btn_Start->Left(), (S().Width() - S().btn_Start->Width()) / 2, px);
  EXPECT_NEAR(S().btn_Schliessen->Left() + S().btn_Schliessen->Width(), S().Width() - px, px);
  // The close button begins one pixel above the upper edge of the window.
  EXPECT_NEAR(S().btn_Schliessen->Top(), -px, 1);
  EXPECT_EQ(S().btn_Schliessen->ToolTipText(), "schließen");
  EXPECT_EQ(S().SD_Label(0)->Caption(), "Suchen nach");
  EXPECT_EQ(
      S().SD_Label(2)->Caption(),
      "Ausführliche Informationen zur Suche und zur Verwendung\r\nvon Platzhaltern finden Sie in der Hilfe.");
  Bild_Speichern(S(), QStringLiteral("frm_Suchen_%1.png").arg(breite));
}

INSTANTIATE_TEST_SUITE_P(Designs, SuchenLayout, ::testing::Values(800, 1024));

// A word that was typed but not searched must leave no trace, neither in the selection nor in the
// highlight words.
TEST_F(SuchenTest, CloseButtonChangesNothing) {
  Starten();
  const auto vorher = RS_Auswahl;
  S().Suchwort(0)->setText("Haus");
  S().btn_Schliessen->fireMouseDown(plat::vbLeftButton, 0, 1, 1);
  EXPECT_FALSE(S().isLoaded());
  EXPECT_EQ(RS_Auswahl, vorher);
  EXPECT_EQ(Suchbegriff1, "xxyxx");
  // The next opening starts empty with "Und".
  EXPECT_EQ(S().Suchwort(0)->Text(), "");
  EXPECT_TRUE(S().Und_Oder(0)->Value());
}

}  // namespace
}  // namespace suche
