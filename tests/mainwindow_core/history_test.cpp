// History navigation: back, forward, the history list and its rows, jumps
// that switch the section or the English direction, and topic-page entries.
#include "KernbuchTestSupport.h"

namespace kb {
namespace {

// The tests fill the history directly instead of clicking rows, so each one knows its entries and
// the position it starts from.
class HistoryTest : public KernbuchTest {
 protected:
  // Filled by Start, which must therefore run before Drei_Eintraege reads the first three ids.
  std::vector<qint64> ids;
  void Start() {
    ids = Woerter(3);
    Starten();
  }
  // A, B, C as the list clicks add them (C newest).
  void Drei_Eintraege() {
    for (int i = 0; i < 3; ++i)
      Verlauf_Hinzufuegen(double(ids[size_t(i)]), QStringLiteral("E%1").arg(i), 0, {});
    // Position 3 with three entries makes the first step back land on index 2, the newest entry,
    // rather than skip it.
    Verlauf_Position = Verlauf_Anzahl;  // as right after the start: one past the newest entry
  }
  // The navigation buttons are told apart by index: 0 goes back, 1 forward, and 2 opens the
  // history list.
  void Zurueck() { K().btn_Navigation(0)->fireMouseDown(plat::vbLeftButton, 0, 0, 0); }
  void Vor() { K().btn_Navigation(1)->fireMouseDown(plat::vbLeftButton, 0, 0, 0); }
};

// The position moves 3, 2, 1 and then 2 again. At the newest entry a further step forward changes
// nothing, and the count stays at 3 because a jump is not recorded as a new opening.
TEST_F(HistoryTest, BackAndForwardWalkTheEntriesWithoutAddingOne) {
  Start();
  Drei_Eintraege();
  Zurueck();
  EXPECT_EQ(Verlauf_Position, 2);
  EXPECT_EQ(K().Seite->Tag(), Id(ids[2]));
  Zurueck();
  EXPECT_EQ(Verlauf_Position, 1);
  EXPECT_EQ(K().Seite->Tag(), Id(ids[1]));
  Vor();
  EXPECT_EQ(Verlauf_Position, 2);
  EXPECT_EQ(K().Seite->Tag(), Id(ids[2]));
  Vor();
  EXPECT_EQ(Verlauf_Position, 2);
  EXPECT_EQ(Verlauf_Anzahl, 3);
  // Back at the oldest entry does nothing.
  Zurueck();
  Zurueck();
  Zurueck();
  // Three steps back from position 2 give 1, 0 and again 0.
  EXPECT_EQ(Verlauf_Position, 0);
  EXPECT_EQ(K().Seite->Tag(), Id(ids[0]));
}

// Row r of the list stands for entry Verlauf_Anzahl - 1 - r, so with three entries row 0 is E2 and
// row 2 is E0.
TEST_F(HistoryTest, HistoryListShowsTheNewestFirstAndOpensTheChosenRow) {
  Start();
  Drei_Eintraege();
  K().btn_Navigation(2)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(K().Submenu_Modus, 6);
  EXPECT_EQ(K().Submenu_letzte_Zeile, 2);
  EXPECT_EQ(K().Submenu_Texte[0], QStringLiteral(" K  E2"));
  EXPECT_EQ(K().Submenu_Texte[2], QStringLiteral(" K  E0"));
  // The list drops down from the lower edge of the menu bar, its left side in line with the
  // history button.
  EXPECT_EQ(Platz(K().Submenu),
            QPoint(Platz(K().btn_Navigation(2)).x(), Platz(K().Menubalken).y() + K().Menubalken->height()));
  // One and a half row heights is the middle of row 1, which stands for entry 3 - 1 - 1 = 1.
  K().Submenu->fireMouseDown(plat::vbLeftButton, 0, 5, 1.5 * Submenu_Zeilenhoehe);
  EXPECT_EQ(Verlauf_Position, 1);
  EXPECT_EQ(K().Seite->Tag(), Id(ids[1]));
  EXPECT_EQ(Verlauf_Anzahl, 3);
}

// With no entries the history button must leave the submenu untouched: it stays visible in mode 4,
// that of the menu opened before, and does not change to 6.
TEST_F(HistoryTest, EmptyHistoryListLeavesAnOpenMenuOpen) {
  Start();
  K().btn_Menu(4)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  K().btn_Navigation(2)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_FALSE(K().Submenu->isHidden());
  EXPECT_EQ(K().Submenu_Modus, 4);
}

// The prefix depends on the entry's code: 11 gives " M  " and 8 gives " X  ". Its width counts
// towards the limit, so a long text is cut for the row as a whole.
TEST_F(HistoryTest, RowsAreCutToTheMenuWidthBehindTheirPrefix) {
  Start();
  const QString lang(80, QLatin1Char('W'));
  Verlauf_Hinzufuegen(double(ids[0]), lang, 11, {});
  Verlauf_Hinzufuegen(double(ids[1]), QStringLiteral("Kurz"), 8, QStringLiteral("Kernbuch"));
  // This entry is written straight into the array, so the count has to be raised by hand for the
  // list to include it.
  Verlauf_Liste[2] = Verlauf_Eintrag{double(ids[2]), 7, QStringLiteral("Sieben"), {}};
  Verlauf_Anzahl = 3;
  K().btn_Navigation(2)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_TRUE(K().Submenu_Texte[0].isEmpty());  // code 7 has no prefix
  EXPECT_EQ(K().Submenu_Texte[1], QStringLiteral(" X  Kurz"));
  const QString row = K().Submenu_Texte[2];
  EXPECT_TRUE(row.startsWith(QStringLiteral(" M  W")));
  EXPECT_TRUE(row.endsWith(QStringLiteral("..")));
  // The two dots are part of the measured text: prefix, cut text and dots together stay within 99
  // percent of the menu's width.
  EXPECT_LE(K().Submenu->TextWidth(row), 0.99 * K().Submenu->ScaleWidth());
}

// The entry lies in another section, so the jump opens that section first. Med 21 must then stand
// in row 0, although only ten entries remain from there on and the section normally opens at its
// first.
TEST_F(KernbuchTest, JumpSwitchesToTheEntrysSectionKeepingTheListAtTheEntry) {
  Woerter(3);
  const auto med = Woerter(30, QStringLiteral("Medizinlex"), QStringLiteral("Med"));
  Starten();
  Verlauf_Hinzufuegen(double(med[20]), QStringLiteral("Med 21"), 11, {});
  // One past the only entry, so the step back reaches index 0.
  Verlauf_Position = 1;
  K().btn_Navigation(0)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(K().Tag(), QStringLiteral("Medizinlex"));
  EXPECT_EQ(K().Seite->Tag(), Id(med[20]));
  EXPECT_EQ(K().Liste(0)->Tag(), Id(med[20]));
  EXPECT_EQ(K().Headline->Caption(), QStringLiteral("Med 21"));
  EXPECT_EQ(Verlauf_Anzahl, 1);
  // The flag holds the list's place only during the switch and must be down again afterwards, or
  // it would still be set at the next change of section.
  EXPECT_FALSE(Listenposition_halten);
}

// Both directions share one section key, so comparing the section alone would not be enough: the
// jump must also compare the direction kept in Zusatz.
TEST_F(KernbuchTest, JumpToAnEnglishEntryFollowsItsDirection) {
  Woerter(2);
  const qint64 e = b.addEnglish(QStringLiteral("house"), QLatin1Char('E'), QStringLiteral("Haus"));
  const qint64 d = b.addEnglish(QStringLiteral("Haus"), QLatin1Char('D'), QStringLiteral("house"));
  Starten();
  Bereich(QStringLiteral("Englischlex"));
  ASSERT_EQ(K().Seite->Tag(), Id(e));
  Verlauf_Hinzufuegen(double(d), QStringLiteral("Haus"), 2, QStringLiteral("Deutsch"));
  Verlauf_Position = 1;
  K().btn_Navigation(0)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Englisch_Richtung, QStringLiteral("Deutsch"));
  EXPECT_EQ(K().Tag(), QStringLiteral("Englischlex"));
  EXPECT_EQ(K().Seite->Tag(), Id(d));
  // The same entry while the dictionary shows that direction: no section opened again.
  auto auswahl = RS_Auswahl;
  // Section and direction already match now. Opening the section again would put another recordset
  // into RS_Auswahl, which the comparison would show.
  K().Verlauf_Springen(0);
  EXPECT_EQ(RS_Auswahl, auswahl);
  EXPECT_EQ(K().Seite->Tag(), Id(d));
}

// Code 8 marks a topic page, and Zusatz names the section it was opened from. That can differ from
// the page's own: Wale belongs to Tierlex but is recorded under Kernbuch, whose topic menu must
// stay.
TEST_F(KernbuchTest, TopicPageEntryOpensThePageAndLeavesTheSectionsMenu) {
  Woerter(2);
  b.addTopicPage({.titel = QStringLiteral("Vulkane"),
                  .seitenname = QStringLiteral("HS_Vulkane"),
                  .lexikon = QStringLiteral("kernbuch"),
                  .sort = 1});
  const qint64 tier = b.addTopicPage({.titel = QStringLiteral("Wale"),
                                      .seitenname = QStringLiteral("HS_Wale"),
                                      .lexikon = QStringLiteral("Tierlex"),
                                      .sort = 1});
  Starten();
  const QString menu = RS_Themenseiten_Menu->source();
  Verlauf_Hinzufuegen(double(tier), QStringLiteral("Wale"), 8, QStringLiteral("Kernbuch"));
  // The number -1 means that no id is known; the page is then found by the name in the entry's
  // text.
  Verlauf_Hinzufuegen(-1, QStringLiteral("HS_Vulkane"), 8, QStringLiteral("Kernbuch"));
  // Windows recorded during the start are dropped, so a frm_HotSpot found below can only come from
  // the jump.
  fenster.clear();
  K().Verlauf_Springen(0);
  EXPECT_EQ(RS_Themenseiten_Menu->source(), menu);
  EXPECT_EQ(Verlauf_Anzahl, 2);
  EXPECT_EQ(Verlauf_Position, 0);
  ASSERT_TRUE(RS_Hotspot_Seite);
  EXPECT_TRUE(RS_Hotspot_Seite->source().contains(QStringLiteral("HS_Wale")));
  bool hotspot = false;
  for (const auto& r : fenster) hotspot = hotspot || r.window == QStringLiteral("frm_HotSpot");
  EXPECT_TRUE(hotspot);
  // The main window gave way to the topic page.
  EXPECT_FALSE(K().isLoaded());
  // An entry known only by its page name opens that page.
  K().Verlauf_Springen(1);
  EXPECT_TRUE(RS_Hotspot_Seite->source().contains(QStringLiteral("HS_Vulkane")));
  EXPECT_EQ(Verlauf_Anzahl, 2);
}

}  // namespace
}  // namespace kb
