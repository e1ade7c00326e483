// Opening a topic page, observed through the hook that stands for the
// topic-page window: the page table it reads, the history entry, the main
// window it replaces, and the paths on which the page does not open.
#include "KernbuchTestSupport.h"

namespace kb {
namespace {

// Three topic pages belong to the section Tierlex, and each has a table of its own whose single
// hotspot row carries a different Zusatz. The hook set in SetUp copies that Zusatz at the moment
// the page window is asked to initialise, so gelesen tells which table the program had open by
// then. The tests enter the section, ask for a page by title, by table name or through the menu,
// and then compare the window requests, the history and whether the main window is still loaded.
class ThemenseitenTest : public KernbuchTest {
 protected:
  QString gelesen;  // the first hotspot's Zusatz as the page window read it

  void SetUp() override {
    KernbuchTest::SetUp();
    b.addHeadword({.druckwort = "Willkommen"});
    b.addHeadword({.druckwort = "Igel", .sections = {"Tierlex"}});
    b.addTopicPage({.id = 7,
                    .titel = "Tiere im Wald",
                    .seitenname = "TS_Wald",
                    .lexikon = "Tierlex",
                    .sort = 1,
                    .rows = {{.zusatz = "Wald"}}});
    b.addTopicPage({.id = 8,
                    .titel = "Tiere am See",
                    .seitenname = "TS_See",
                    .lexikon = "Tierlex",
                    .sort = 2,
                    .rows = {{.zusatz = "See"}}});
    b.addTopicPage({.id = 9,
                    .titel = "O'Briens Garten",
                    .seitenname = "TS_Garten",
                    .lexikon = "Tierlex",
                    .sort = 3,
                    .rows = {{.zusatz = "Garten"}}});
    // The value is taken during the call, because RS_Hotspot_Seite is shared and has to be open
    // before the page window reads it. Show passes through here too and leaves gelesen as it is.
    aufrufe.beim_Aufruf = [this](const Fensteranfrage& r) {
      if (r.procedure == "Hotspot_Seite_Initialisieren")
        gelesen = plat::asText(RS_Hotspot_Seite->Field("Zusatz"));
    };
  }
  // The list of requests is emptied after the section switch, so fenster[0] is the first request
  // made by the page itself.
  void Oeffnen(const QString& name, bool mit_Verlauf) {
    Bereich("Tierlex");
    fenster.clear();
    K().Themenseite_anzeigen(name, mit_Verlauf);
  }
  QStringList Menu_Titel() {
    QStringList t;
    // This walks the program's own recordset, not a copy, and leaves it behind its last row.
    for (RS_Themenseiten_Menu->MoveFirst(); !RS_Themenseiten_Menu->Eof(); RS_Themenseiten_Menu->MoveNext())
      t << plat::asText(RS_Themenseiten_Menu->Field("Titel"));
    return t;
  }
};

TEST_F(ThemenseitenTest, PageByTitleReplacesTheMainWindowWithAHistoryEntry) {
  Starten();
  Oeffnen("Tiere am See", true);
  EXPECT_EQ(Fensternamen(), (QStringList{"frm_HotSpot.Hotspot_Seite_Initialisieren", "frm_HotSpot.Show"}));
  EXPECT_EQ(fenster[1].owner, nullptr);
  EXPECT_EQ(gelesen, "See");
  EXPECT_FALSE(K().isLoaded());
  ASSERT_EQ(Verlauf_Anzahl, 1);
  // The two eights are unrelated: Eintrag is the id given to this page in SetUp, while Lexikon
  // holds 8 for a topic page and the section key goes into Zusatz.
  EXPECT_EQ(Verlauf_Liste[0].Eintrag, 8);
  EXPECT_EQ(Verlauf_Liste[0].Lexikon, 8);
  EXPECT_EQ(Verlauf_Liste[0].Text, "Tiere am See");
  EXPECT_EQ(Verlauf_Liste[0].Zusatz, "Tierlex");
  EXPECT_EQ(Verlauf_Position, 0);
  EXPECT_EQ(plat::Screen::MousePointer(), plat::vbDefault);
}

TEST_F(ThemenseitenTest, NoEntryWithoutTheFlagOrWhileNichtVerlauf) {
  Starten();
  Oeffnen("Tiere im Wald", false);
  EXPECT_FALSE(K().isLoaded());
  Bereich("Tierlex");
  // Set after the section switch, so it applies to the page alone. It outweighs the true passed as
  // mit_Verlauf.
  Nicht_Verlauf = true;
  K().Themenseite_anzeigen("Tiere im Wald", true);
  Nicht_Verlauf = false;
  EXPECT_FALSE(K().isLoaded());
  EXPECT_EQ(Verlauf_Anzahl, 0);
}

TEST_F(ThemenseitenTest, FullHistoryDropsItsOldestEntry) {
  // E0 to E18 fill the list. The page is the twentieth entry, so E0 falls out, E1 moves to index 0
  // and the page takes index 18.
  for (int i = 0; i < 19; ++i) b.addHistory(0, 1, QStringLiteral("E%1").arg(i));
  Starten();
  Oeffnen("Tiere im Wald", true);
  EXPECT_EQ(Verlauf_Anzahl, 19);
  EXPECT_EQ(Verlauf_Position, 18);
  EXPECT_EQ(Verlauf_Liste[0].Text, "E1");
  EXPECT_EQ(Verlauf_Liste[18].Text, "Tiere im Wald");
}

TEST_F(ThemenseitenTest, TableNameOpensThatTableAndTitlesMayHoldApostrophes) {
  Starten();
  // No page has this title, so the name can only be found as that of a table.
  Oeffnen("TS_Wald", false);
  EXPECT_EQ(gelesen, "Wald");
  EXPECT_FALSE(K().isLoaded());
  Oeffnen("O'Briens Garten", true);
  EXPECT_EQ(gelesen, "Garten");
  EXPECT_FALSE(K().isLoaded());
  // Index 0 is free for this entry because the first page was opened without the history flag.
  EXPECT_EQ(Verlauf_Liste[0].Text, "O'Briens Garten");
}

TEST_F(ThemenseitenTest, MissingPageTableSaysSoAndKeepsTheMainWindow) {
  Starten();
  plat::ModalHook boxen([](plat::ModalRequest&) { return plat::vbOK; });
  // The second name contains SQL and must be looked up as plain text like the first; the check
  // after the loop that TS_Wald exists would fail if it were executed.
  for (const char* name : {"Gibt es nicht", "x'; DROP TABLE TS_Wald; --"}) {
    SCOPED_TRACE(name);
    Oeffnen(name, true);
    EXPECT_TRUE(K().isLoaded());
    EXPECT_TRUE(fenster.isEmpty());
    EXPECT_EQ(Verlauf_Anzahl, 0);
    EXPECT_EQ(K().Tag(), "Tierlex");
    // A failed lookup must leave the menu's recordset complete and in the order of sort, 1 to 3,
    // or the topic menu would lose rows.
    EXPECT_EQ(Menu_Titel(), (QStringList{"Tiere im Wald", "Tiere am See", "O'Briens Garten"}));
  }
  ASSERT_EQ(boxen.messageBoxes().size(), 2);
  EXPECT_TRUE(boxen.messageBoxes()[0].text.contains("Gibt es nicht"))
      << boxen.messageBoxes()[0].text.toStdString();
  EXPECT_TRUE(DB_Hotspot->tableExists("TS_Wald"));
  EXPECT_EQ(plat::Screen::MousePointer(), plat::vbDefault);
}

TEST_F(ThemenseitenTest, WithoutTheTopicPageWindowNothingOpens) {
  Starten();
  // From here the hooks act as if the page window were missing. The history flag is passed as
  // true, so the count of 0 shows that an entry depends on the page opening.
  fenster_da = false;
  Oeffnen("Tiere am See", true);
  EXPECT_TRUE(K().isLoaded());
  EXPECT_EQ(Verlauf_Anzahl, 0);
}

TEST_F(ThemenseitenTest, TheReloadedMainWindowReturnsToTheSection) {
  Starten();
  Bereich("Tierlex");
  K().btn_Menu_MouseDown(3);
  // Half a row height down lies in row 0, which is the page with sort 1, Tiere im Wald.
  K().Submenu->fireMouseDown(1, 0, 5, Submenu_Zeilenhoehe / 2);
  EXPECT_FALSE(K().isLoaded());
  EXPECT_EQ(gelesen, "Wald");
  // Naechstes_Lexikon carries the section across the unloading. Loading uses it up, so it must be
  // empty afterwards.
  K().Load();
  EXPECT_EQ(K().Tag(), "Tierlex");
  EXPECT_TRUE(Naechstes_Lexikon.isEmpty());
}

TEST_F(ThemenseitenTest, APageThatDidNotOpenLeavesNoPendingSection) {
  Starten();
  fenster_da = false;
  Bereich("Tierlex");
  K().btn_Menu_MouseDown(3);
  K().Submenu->fireMouseDown(1, 0, 5, Submenu_Zeilenhoehe / 2);
  EXPECT_TRUE(K().isLoaded());
  // If the name stayed behind after the failed opening, a later switch could land in Tierlex
  // instead of the section chosen.
  EXPECT_TRUE(Naechstes_Lexikon.isEmpty());
  // The next section switch opens the section chosen.
  Bereich("Kernbuch");
  EXPECT_EQ(K().Tag(), "Kernbuch");
}

}  // namespace
}  // namespace kb
