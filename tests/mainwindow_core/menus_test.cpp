// The pop-up menus: their rows by edition, section and state, their size and
// place under the button, the capture hand-over on pointer leave, the
// highlight under the pointer and the closing when the pointer leaves, the
// drawn rows, and the action of each row (sections, article, extras with the
// update hand-over, topic pages, help, search, history).
#include <QFileInfo>

#include "KernbuchTestSupport.h"
#include "markup/mod_Funktionen2.h"
#include "platform/sys/Launch.h"
#include "shell/frm_Hilfe.h"

namespace kb {
namespace {

// Fixture for the menu tests. A test first writes headwords, edition and settings through b, then
// starts the encyclopedia with Start() or Starten(); after that it presses buttons and rows and
// reads the state of K(). Data that the menus depend on has to be written before the start.
class MenuTest : public KernbuchTest {
 protected:
  // Adds three headwords after whatever the test has already written, then sets edition and update
  // setting and starts. By default this is edition 3 with the update row switched off; a test that
  // wants that row passes true or calls Starten() itself.
  void Start(const QString& edition = QStringLiteral("3"), bool update = false) {
    Woerter(3);
    b.setEdition(edition);
    b.setProgramm(QStringLiteral("Update_anzeigen"), update);
    Starten();
  }
  // A start entry, a headword in two sections, one in the medical section and
  // a word in each direction of the English dictionary.
  void Beispielwoerter() {
    // The order matters: the tests compare row and page tags with the ids that follow from it,
    // Willkommen 1, Igel 2, Herz 3, house 4 and Haus 5. A new word belongs at the end, or those
    // numbers shift.
    b.addHeadword({.druckwort = "Willkommen", .artikel = "Start."});
    b.addHeadword({.druckwort = "Igel", .sections = {"kernbuch", "Tierlex"}});
    b.addHeadword({.druckwort = "Herz", .sections = {"Medizinlex"}});
    b.addEnglish("house", 'E', "Haus");
    b.addEnglish("Haus", 'D', "house");
  }
  // Height of one menu row. Row n reaches from n * h() to (n + 1) * h(), so a pointer at h() * 1.5
  // is in the middle of row 1.
  double h() { return Submenu_Zeilenhoehe; }
  plat::PictureBox* M() { return K().Submenu; }
  void Menu(int i) { K().btn_Menu_MouseDown(i); }
  // Tests a single pixel at half the menu's width and half the row's height, for row 1 at y = 1.5
  // * h(). A caption long enough to reach that point could hide the highlight colour, so use it
  // with short rows such as those of the help menu.
  bool Hervorgehoben(int row) {
    return Pixel(M(), int(M()->ScaleWidth() / 2), int(row * h() + h() / 2)) == plat::toQColor(Lexikon_Farbe1);
  }
};

// One edition with the section rows expected for it, top to bottom. An empty list means that the
// button opens no menu at all.
struct Ausgabe {
  const char* edition;
  QStringList rows;
};

class SectionMenuTest : public MenuTest, public ::testing::WithParamInterface<Ausgabe> {};

// Fires the button's own mouse event instead of calling the handler, so the wiring between button
// and menu is tested as well.
TEST_P(SectionMenuTest, RowsByEdition) {
  Start(QString::fromLatin1(GetParam().edition));
  K().btn_Lexikon->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  // Without rows the menu stays hidden and the last row index is -1, the same state as after
  // closing. Submenu_Modus is not checked in this case.
  if (GetParam().rows.isEmpty()) {
    EXPECT_TRUE(K().Submenu->isHidden());
    EXPECT_EQ(K().Submenu_letzte_Zeile, -1);
    return;
  }
  EXPECT_EQ(Menuzeilen(), GetParam().rows);
  EXPECT_EQ(K().Submenu_Modus, 0);
  EXPECT_FALSE(K().Submenu->isHidden());
}

// The captions are compared exactly: edition 2 expects "Englischlexikon " with a blank at the end,
// edition 3 the same word without it. The lambda at the end names the cases Edition1 to Edition6,
// which works because no edition occurs twice.
INSTANTIATE_TEST_SUITE_P(
    Editions, SectionMenuTest,
    ::testing::Values(Ausgabe{"1",
                              {"Kernkompendium", "Länderlexikon", "Tierlexikon", "Medizinlexikon",
                               "Computerlexikon", "Fremdwörterlexikon"}},
                      Ausgabe{"2", {"Kernkompendium", "Englischlexikon "}},
                      Ausgabe{"3",
                              {"Kernkompendium", "Personenlexikon", "Länderlexikon", "Tierlexikon",
                               "Medizinlexikon", "Computerlexikon", "Börsenlexikon", "Englischlexikon",
                               "Fremdwörterlexikon", "Olympialexikon"}},
                      Ausgabe{"4", {"Kernkompendium", "Personenlexikon", "Länderlexikon", "Tierlexikon"}},
                      Ausgabe{"5",
                              {"Kernkompendium", "Tierlexikon", "Computerlexikon", "Fremdwörterlexikon"}},
                      Ausgabe{"6", {}}),
    [](const auto& info) { return std::string("Edition") + info.param.edition; });

// Like Ausgabe, but the rows also depend on whether the update row is switched on.
struct Extras {
  const char* edition;
  bool update;
  QStringList rows;
};

class ExtrasMenuTest : public MenuTest, public ::testing::WithParamInterface<Extras> {};

// The mode equals the index of the pressed button, here 2; the row presses later rely on it to
// know which menu is open.
TEST_P(ExtrasMenuTest, RowsByEditionAndUpdateSetting) {
  Start(QString::fromLatin1(GetParam().edition), GetParam().update);
  K().btn_Menu(2)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Menuzeilen(), GetParam().rows);
  EXPECT_EQ(K().Submenu_Modus, 2);
}

// Edition 3 occurs twice, with and without the update row, so naming the cases by edition as above
// would give duplicate names, which GoogleTest rejects. The update row comes last where it is
// shown, so its index varies: 2 in edition 2, but 4 in edition 3.
INSTANTIATE_TEST_SUITE_P(
    Editions, ExtrasMenuTest,
    ::testing::Values(
        Extras{"1", false, {"Vorschaubilder ausblenden", "Referate Manager"}},
        Extras{"2", true, {"Vorschaubilder ausblenden", "Referate Manager", "Update durchführen"}},
        Extras{"3", false, {"Vorschaubilder ausblenden", "Referate Manager", "Internetlinks", "Kalendarium"}},
        Extras{"3",
               true,
               {"Vorschaubilder ausblenden", "Referate Manager", "Internetlinks", "Kalendarium",
                "Update durchführen"}},
        Extras{"4",
               true,
               {"Vorschaubilder ausblenden", "Multimedia Quiz", "Referate Manager", "Internetlinks",
                "Update durchführen"}},
        Extras{"6", false, {"Vorschaubilder ausblenden"}}));

// Whether a section was loaded again is read from RS_Auswahl: the same handle before and after the
// press means that the selection was left alone, a different one that it was opened anew.
TEST_F(MenuTest, ChoosingASectionOpensItOnlyWhenItChanges) {
  Woerter(3);
  Woerter(3, QStringLiteral("Tierlex"), QStringLiteral("Tier"));
  const auto herz = Woerter(1, QStringLiteral("Medizinlex"), QStringLiteral("Herz"));
  b.setEdition(QStringLiteral("1"));
  Starten();
  const auto vorher = RS_Auswahl;
  K().btn_Lexikon->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  // Row 0 is the section that is already open. The right button is used on purpose: a row answers
  // to it as it does to the left one.
  Menuzeile_druecken(0, plat::vbRightButton);
  EXPECT_TRUE(K().Submenu->isHidden());
  EXPECT_EQ(RS_Auswahl, vorher);  // same section: no reload
  K().btn_Lexikon_MouseDown();
  Menuzeile_druecken(3);  // edition 1, row 3: "Medizinlexikon"
  EXPECT_EQ(K().Tag(), QStringLiteral("Medizinlex"));
  EXPECT_EQ(Zeilentag(0), Id(herz[0]));
  EXPECT_NE(RS_Auswahl, vorher);
  // The open section again: nothing is reloaded.
  const auto auswahl = RS_Auswahl;
  K().btn_Lexikon_MouseDown();
  Menuzeile_druecken(3);
  EXPECT_EQ(RS_Auswahl, auswahl);
  // Row 2 of edition 1 is "Tierlexikon". Besides the tag and the new selection, the headline must
  // show the first entry of that section.
  K().btn_Lexikon_MouseDown();
  Menuzeile_druecken(2);
  EXPECT_EQ(K().Tag(), QStringLiteral("Tierlex"));
  EXPECT_NE(RS_Auswahl, auswahl);
  EXPECT_EQ(K().Headline->Caption(), QStringLiteral("Tier 01"));
}

TEST_F(MenuTest, EachRowOfEdition3OpensItsSection) {
  Beispielwoerter();
  b.setEdition("3");
  Starten();
  // Section keys in the order of the rows of edition 3, so the index in this array is the row
  // number.
  const char* schluessel[] = {"Kernbuch",    "Personenlex", "Laenderlex",  "Tierlex",      "Medizinlex",
                              "Computerlex", "Boersenlex",  "Englischlex", "Fremdwortlex", "Olympialex"};
  // Runs from the last row to the first because the encyclopedia starts in "Kernbuch". Counting
  // up, row 0 would choose the open section and the check would pass even if the press did
  // nothing; this way each press changes the section.
  for (int row = 9; row >= 0; --row) {
    K().btn_Lexikon_MouseDown();
    Menuzeile_druecken(row);
    EXPECT_EQ(K().Tag(), schluessel[row]) << row;
  }
}

TEST_F(MenuTest, ArticleMenuFollowsEditorAndSection) {
  Woerter(2, QStringLiteral("olympialex"));
  Start();
  K().btn_Menu(1)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Menuzeilen(),
            (QStringList{"Artikel bearbeiten", "Speichern unter", "Drucken", "Memos & Lesezeichen"}));
  // Making the editor control visible is enough to turn row 0 from "Artikel bearbeiten" into
  // "Artikel verwerfen"; no editing has to be under way. It is hidden again below so that the
  // Olympic section is checked with the normal caption.
  K().TXC1->show();
  K().btn_Menu(1)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Menuzeilen().value(0), QStringLiteral("Artikel verwerfen"));
  K().TXC1->hide();
  // In the Olympic section the fourth row, "Memos & Lesezeichen", is left out, while the other
  // three keep their places.
  Bereich(QStringLiteral("Olympialex"));
  K().btn_Menu(1)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Menuzeilen(), (QStringList{"Artikel bearbeiten", "Speichern unter", "Drucken"}));
}

TEST_F(MenuTest, ArticleMenuOpensTheArticleTools) {
  Beispielwoerter();
  Starten();
  // Row 0 is skipped because it works on the article itself and opens none of these windows. The
  // menu is opened anew for each row, since a press closes it.
  for (int row : {1, 2, 3}) {
    Menu(1);
    Menuzeile_druecken(row);
  }
  EXPECT_EQ(Fensternamen(),
            (QStringList{"frm_Speichern.ShowModal", "frm_Drucken.ShowModal", "frm_Lesezeichen.ShowModal"}));
  // The main window must be the owner of all three dialogs.
  for (const auto& r : fenster) EXPECT_EQ(r.owner, &K());
}

// The caption names what the press will do, not the present state: while previews are shown it
// offers to hide them. It is worked out when the menu opens, which is why the menu is opened again
// before each look at the row.
TEST_F(MenuTest, PreviewSwitchTogglesAndRenamesItsRow) {
  Beispielwoerter();
  b.setEdition("1");
  Starten();
  Menu(2);
  EXPECT_EQ(Menuzeilen().first(), "Vorschaubilder ausblenden");
  Menuzeile_druecken(0);
  EXPECT_TRUE(Keine_Vorschaubilder);
  Menu(2);
  EXPECT_EQ(Menuzeilen().first(), "Vorschaubilder anzeigen");
  Menuzeile_druecken(0);
  EXPECT_FALSE(Keine_Vorschaubilder);
}

TEST_F(MenuTest, PaperManagerChecksForMarkedEntriesInEditionsOneTwoFive) {
  Beispielwoerter();
  b.setEdition("5");
  Starten();
  // In this edition the paper manager is row 1. With an empty table Referate the press leads to
  // the notice instead of the assistant.
  Menu(2);
  Menuzeile_druecken(1);
  ASSERT_EQ(fenster.size(), 1);
  EXPECT_EQ(fenster[0].window, "frm_Info_Ausdruck");
  EXPECT_EQ(fenster[0].owner, &K());
  EXPECT_EQ(fenster[0].argument,
            "\r\nEs sind noch keine Einträge für das Referat ausgewählt worden.\r\n"
            "Bitte markieren Sie die gewünschten Einträge mit 'Für Referat vormerken'.");
  // Written straight into the open database after the start, so the second press succeeds only if
  // the table is looked up at the press and not remembered from before.
  DB_Lexikon->Execute("INSERT INTO Referate (Sort, Artikel_Druckwort) VALUES (1, 'Igel')");
  Menu(2);
  Menuzeile_druecken(1);
  EXPECT_EQ(fenster.last().window, "frm_Referate_Assistent");
  EXPECT_EQ(RS_Referate->RecordCount(), 1);
}

TEST_F(MenuTest, ExtrasOfEditionThree) {
  Beispielwoerter();
  b.setEdition("3");
  Starten();
  // Collects the addresses handed to the browser. It must exist before the rows are pressed, or
  // the link row would not be recorded.
  plat::BrowserRecorder browser;
  // Rows 1 to 3 are paper manager, Internet links and calendar. Row 2 goes to the browser, so
  // three presses give two windows and one address.
  for (int row : {1, 2, 3}) {
    Menu(2);
    Menuzeile_druecken(row);
  }
  // Edition 3 opens the paper manager without looking at the table.
  EXPECT_EQ(Fensternamen(), (QStringList{"frm_Referate_Assistent.ShowModal", "frm_Kalendarium.ShowModal"}));
  ASSERT_EQ(browser.opened().size(), 1);
  EXPECT_TRUE(browser.opened()[0].toString().endsWith("index_links.html"))
      << browser.opened()[0].toString().toStdString();
}

TEST_F(MenuTest, ExtrasOfEditionFourOpenTheQuizInPlaceOfTheMainWindow) {
  Beispielwoerter();
  b.setEdition("4");
  Starten();
  plat::BrowserRecorder browser;
  // The quiz takes row 1 in this edition and moves the paper manager to 2 and the links to 3. Its
  // own row is pressed last, because it unloads the main window that the other two need.
  for (int row : {2, 3}) {
    Menu(2);
    Menuzeile_druecken(row);
  }
  EXPECT_EQ(Fensternamen(), QStringList{"frm_Referate_Assistent.ShowModal"});
  ASSERT_EQ(browser.opened().size(), 1);
  EXPECT_TRUE(browser.opened()[0].toString().endsWith("index_links.html"));
  // Only the counter is set here; the quiz must bring it back to 0 before it starts.
  Medienfenster_Anzahl = 2;  // floating windows open
  Menu(2);
  Menuzeile_druecken(1);
  EXPECT_EQ(Fensternamen().last(), "mod_Quiz.Quiz_starten");
  EXPECT_EQ(Medienfenster_Anzahl, 0) << "the media windows were closed first";
  EXPECT_FALSE(K().isLoaded());
}

TEST_F(MenuTest, UpdateRowHandsOverToTheServiceProgramAndEnds) {
  Beispielwoerter();
  // Each pass is a complete run of the program with another edition, so everything the previous
  // pass left behind has to be cleared, both in the tables and in the global state.
  // Update_anzeigen is not set here, yet the update row is expected; Start() would switch it off.
  for (const char* edition : {"1", "3", "4", "6"}) {
    SCOPED_TRACE(edition);
    b.setEdition(edition);
    // Empties the history table before the one row "Alt" is added. Otherwise rows from an earlier
    // pass would add up and the count of 1 below would fail.
    b.setRows(tools::Db::Support, "Verlauf", {});
    b.addHistory(0, 3, "Alt");
    Starten();
    // Puts an entry into the history of the running program, so there is something that an
    // ordinary save could write. Without it the check of the table would prove nothing.
    Verlauf_Hinzufuegen(2, "Igel", 6, "");
    Menu(2);
    const int letzte = K().Submenu_letzte_Zeile;
    EXPECT_EQ(K().Submenu_Texte[size_t(letzte)], "Update durchführen");
    // The update row is the last one, so its index is the number of rows before it: four in
    // editions 3 and 4, two in edition 1 and one in edition 6, which offers just the preview
    // switch besides it.
    EXPECT_EQ(letzte, QString(edition) == "3" || QString(edition) == "4" ? 4
                      : QString(edition) == "1"                          ? 2
                                                                         : 1);
    // Records the program start in place of a real one. The argument is the result reported to the
    // caller: true for a start that worked, false for one that failed, as in the next test.
    plat::ProgramStartRecorder starts(true);
    Menuzeile_druecken(letzte);
    ASSERT_EQ(starts.starts().size(), 1);
    EXPECT_EQ(starts.starts()[0].arguments, QStringList{"update"});
    EXPECT_EQ(QFileInfo(starts.starts()[0].program).fileName(), "service.exe");
    EXPECT_EQ(QFileInfo(starts.starts()[0].program).absolutePath(), QFileInfo(folder).absoluteFilePath());
    EXPECT_TRUE(plat::isEnding());
    // The history of this run is not saved: the table is as the start found it.
    auto rs = DB_Support->OpenRecordset("SELECT * FROM Verlauf");
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Field("Text").toString(), "Alt");
    // The program has marked itself as ending and its windows and globals still hold this pass.
    // All three steps are needed before the next Starten(), or the next edition would begin in a
    // program that is already ending.
    plat::resetEndForTests();
    plat::Form::discardAll();
    Variablen_Zuruecksetzen();
  }
}

TEST_F(MenuTest, UpdateThatCannotStartKeepsTheEncyclopedia) {
  Beispielwoerter();
  Starten();
  // Answers message boxes with OK so the test does not wait for a user, and keeps them for the
  // checks below.
  plat::ModalHook boxen([](plat::ModalRequest&) { return plat::vbOK; });
  plat::ProgramStartRecorder starts(false);
  Menu(2);
  // The last row's index is read before the press takes effect; closing the menu sets it to -1.
  Menuzeile_druecken(K().Submenu_letzte_Zeile);
  EXPECT_FALSE(plat::isEnding());
  ASSERT_EQ(boxen.messageBoxes().size(), 1);
  EXPECT_TRUE(boxen.messageBoxes()[0].text.contains("Service")) << boxen.messageBoxes()[0].text.toStdString();
  EXPECT_TRUE(K().isLoaded());
}

TEST_F(MenuTest, SearchMenuBySection) {
  Woerter(2, QStringLiteral("Tierlex"));
  Woerter(2, QStringLiteral("Medizinlex"));
  b.addForeignWord(QStringLiteral("Abitur"), QStringLiteral("Reifeprüfung"));
  b.addEnglish(QStringLiteral("house"), QLatin1Char('E'), QStringLiteral("Haus"));
  Start();
  // The three rows common to the ordinary sections. The animal section adds "Filtersuche" as a
  // fourth, and the English dictionary replaces them all with its two directions.
  const QStringList drei{"Alle Artikel anzeigen", "Volltextsuche", "Medienauswahl"};
  struct Fall {
    const char* key;
    QStringList rows;
  };
  for (const Fall& f :
       {Fall{"Kernbuch", drei}, Fall{"Medizinlex", drei}, Fall{"Tierlex", drei + QStringList{"Filtersuche"}},
        Fall{"Englischlex", {"Englisch - Deutsch", "Deutsch - Englisch"}}}) {
    Bereich(QString::fromLatin1(f.key));
    K().btn_Suche->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(Menuzeilen(), f.rows) << f.key;
    EXPECT_EQ(K().Submenu_Modus, 5);
  }
  // In the foreign words the press closes an open menu and shows none.
  Bereich(QStringLiteral("Fremdwortlex"));
  // Opens the help menu first, so there is something for the search button to close. The assertion
  // after it makes sure that the hidden state below comes from that press.
  K().btn_Menu(4)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  ASSERT_FALSE(K().Submenu->isHidden());
  K().btn_Suche->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_TRUE(K().Submenu->isHidden());
  EXPECT_EQ(K().Submenu_letzte_Zeile, -1);
}

TEST_F(MenuTest, SearchMenuClearsTheHighlightedWords) {
  Beispielwoerter();
  Starten();
  // Both search words are filled again before each press, so each row has to reset them itself.
  // "xxyxx" is the value that stands for no search word.
  for (int row : {1, 2}) {
    Suchbegriff1 = "Igel";
    Suchbegriff2 = "Herz";
    K().btn_Suche_MouseDown();
    Menuzeile_druecken(row);
    EXPECT_EQ(Suchbegriff1, "xxyxx");
    EXPECT_EQ(Suchbegriff2, "xxyxx");
  }
  // The fourth row exists in this section but not in the general one, so the section is changed
  // before row 3 is pressed.
  Bereich("Tierlex");
  K().btn_Suche_MouseDown();
  Menuzeile_druecken(3);
  EXPECT_EQ(Fensternamen(),
            (QStringList{"frm_Suchen.ShowModal", "frm_Filtern.ShowModal", "frm_Spezielle_Suche.ShowModal"}));
  for (const auto& r : fenster) EXPECT_EQ(r.owner, &K());
  Suchbegriff1 = "Igel";
  K().btn_Suche_MouseDown();
  // Row 0 lists all articles of the section and opens no window. Of the sample words only Igel, id
  // 2, belongs to the animals, so it must stand in the first row.
  Menuzeile_druecken(0);
  EXPECT_EQ(Suchbegriff1, "xxyxx");
  EXPECT_EQ(Zeilentag(0), "2");
}

TEST_F(MenuTest, SearchMenuOfTheEnglishDictionarySwitchesTheDirection) {
  Beispielwoerter();
  Starten();
  Bereich("Englischlex");
  Suchbegriff1 = "house";
  K().btn_Suche_MouseDown();
  // Row 1 is "Deutsch - Englisch": the list now starts with "Haus", id 5. Row 0 further down turns
  // back to "house", id 4. Changing the direction also resets the search word.
  Menuzeile_druecken(1);
  EXPECT_EQ(Englisch_Richtung, "Deutsch");
  EXPECT_EQ(Suchbegriff1, "xxyxx");
  EXPECT_EQ(Zeilentag(0), "5");
  K().btn_Suche_MouseDown();
  Menuzeile_druecken(0);
  EXPECT_EQ(Englisch_Richtung, "Englisch");
  EXPECT_EQ(Zeilentag(0), "4");
}

TEST_F(MenuTest, TopicPageMenuRowsPlaceholdersAndTheirActions) {
  // The sort value runs against the numbering: page 1 gets 3, page 3 gets 1, so the menu must list
  // them as 3, 2, 1. The x1 value equals the page number and shows later which page was really
  // opened.
  for (int i = 1; i <= 3; ++i)
    b.addTopicPage({.titel = QStringLiteral("Thema %1").arg(i),
                    .seitenname = QStringLiteral("Seite%1").arg(i),
                    .lexikon = QStringLiteral("kernbuch"),
                    .sort = 4 - i,
                    .rows = {{.x1 = double(i)}}});
  Woerter(2, QStringLiteral("olympialex"));
  Woerter(2, QStringLiteral("Tierlex"));
  Start();
  plat::BrowserRecorder browser;
  K().btn_Menu(3)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Menuzeilen(), (QStringList{"Thema 3", "Thema 2", "Thema 1"}));
  // Themen_IDs holds one number for each row. A positive one is a topic page, -1 marks the
  // placeholder row without an action and -2 the medal table.
  EXPECT_GT(K().Themen_IDs[0], 0);
  // No topic pages: one row that does nothing, or the medal table in the Olympic section.
  Bereich(QStringLiteral("Tierlex"));
  K().btn_Menu(3)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Menuzeilen(), QStringList{"keine Themenseiten vorhanden"});
  EXPECT_EQ(K().Themen_IDs[0], -1);
  Menuzeile_druecken(0);
  EXPECT_TRUE(fenster.isEmpty());
  Bereich(QStringLiteral("Olympialex"));
  K().btn_Menu(3)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Menuzeilen(), QStringList{"Medaillenspiegel"});
  EXPECT_EQ(K().Themen_IDs[0], -2);
  Menuzeile_druecken(0);
  ASSERT_EQ(browser.opened().size(), 1);
  EXPECT_TRUE(browser.opened()[0].toString().endsWith("index_oly.html"));
  // A page: the topic page replaces the main window, which returns to its section.
  Bereich(QStringLiteral("Kernbuch"));
  K().btn_Menu(3)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  // Pressed last, because opening a page unloads the main window. Row 0 is "Thema 3", hence the x1
  // of 3 below. The page must be initialised before it is shown, and Naechstes_Lexikon keeps the
  // section to return to.
  Menuzeile_druecken(0);
  EXPECT_EQ(Fensternamen(), (QStringList{"frm_HotSpot.Hotspot_Seite_Initialisieren", "frm_HotSpot.Show"}));
  EXPECT_EQ(plat::asText(RS_Hotspot_Seite->Field("x1")), "3");
  EXPECT_FALSE(K().isLoaded());
  EXPECT_EQ(Naechstes_Lexikon, "Kernbuch");
  EXPECT_EQ(Verlauf_Liste[0].Lexikon, 8);
}

TEST_F(MenuTest, TopicPageMenuIsBoundedAt101Rows) {
  // 105 pages are more than the menu takes. Rows 0 to 100 show T000 to T100, and the last four,
  // T101 to T104, get no row. The titles are padded to three digits, so T100 in row 100 also
  // proves the order.
  for (int i = 0; i < 105; ++i)
    b.addTopicPage({.titel = QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')),
                    .seitenname = QStringLiteral("S%1").arg(i),
                    .lexikon = QStringLiteral("kernbuch"),
                    .sort = i});
  Start();
  K().btn_Menu(3)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(K().Submenu_letzte_Zeile, 100);
  EXPECT_EQ(K().Submenu_Texte[100], QStringLiteral("T100"));
  EXPECT_EQ(K().Submenu->ScaleHeight(), 101 * Submenu_Zeilenhoehe);
}

TEST_F(MenuTest, Edition1HasNoTopicPageMenuAndItsPressClosesAnOpenMenu) {
  Start(QStringLiteral("1"));
  K().btn_Menu(4)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  K().btn_Menu(3)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_TRUE(K().Submenu->isHidden());
  // The mode is set to 3 although no menu appears, so the mode alone does not tell whether a menu
  // is open; Submenu_letzte_Zeile and the visibility do.
  EXPECT_EQ(K().Submenu_Modus, 3);
}

TEST_F(MenuTest, MenuStandsUnderItsButtonWithItsWidthAndDrawnRows) {
  Start();
  const double s = Skalierung;
  K().btn_Menu(4)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  plat::PictureBox* m = K().Submenu;
  plat::PictureButton* hilfe = K().btn_Menu(4);
  // The menu's top left corner lies exactly one button height below that of its button.
  EXPECT_EQ(Platz(m), Platz(hilfe) + QPoint(0, hilfe->height()));
  EXPECT_EQ(m->width(), qRound(150 * s));
  // Both rows inside the border, each with its black line under it.
  EXPECT_EQ(m->ScaleHeight(), 2 * Submenu_Zeilenhoehe);
  EXPECT_GT(m->height(), 2 * Submenu_Zeilenhoehe);
  EXPECT_EQ(m->Tag(), QStringLiteral("-1"));
  const QImage img = m->canvas().composited();
  const int h = int(Submenu_Zeilenhoehe);
  // The line fills the last pixel row of a menu row, h - 1 and 2h - 1. The pixel at h already
  // belongs to the next row and must not be black, so the line is one pixel thick.
  EXPECT_EQ(img.pixelColor(20, h - 1), QColor(0, 0, 0));
  EXPECT_NE(img.pixelColor(20, h), QColor(0, 0, 0));
  EXPECT_EQ(img.pixelColor(20, 2 * h - 1), QColor(0, 0, 0));
  // Looks for at least one pixel that is not white where the first caption begins. The range stops
  // before h - 2, so the black line cannot be mistaken for text.
  bool text = false;
  for (int x = 5; x < 40 && !text; ++x)
    for (int y = 1; y < h - 2; ++y) text = text || img.pixelColor(x, y) != QColor(255, 255, 255);
  EXPECT_TRUE(text);
  // The section menu is as wide as its button, under it in the headword column.
  K().btn_Lexikon->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  // The same Submenu box serves this menu too, so m stays usable and must have taken on the new
  // width and place.
  EXPECT_EQ(m->width(), K().btn_Lexikon->width());
  EXPECT_EQ(Platz(m), Platz(K().btn_Lexikon) + QPoint(0, K().btn_Lexikon->height()));
}

TEST_F(MenuTest, PointerLeaveHandsTheCaptureToAnOpenMenu) {
  Start();
  K().btn_Menu(1)->fireMouseLeave();
  EXPECT_EQ(plat::GetCapture(), nullptr);  // no menu open
  K().btn_Menu(1)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  // With a menu open, leaving the button gives the capture to the menu. That way it also hears of
  // moves outside its own area and can close itself, as the move to x = -3 shows below.
  K().btn_Menu(1)->fireMouseLeave();
  EXPECT_EQ(plat::GetCapture(), K().Submenu.get());
  // A move into the menu highlights a row; a move outside closes it.
  K().Submenu->fireMouseMove(0, 0, 5, 1.5 * Submenu_Zeilenhoehe);
  EXPECT_EQ(K().Submenu->Tag(), QStringLiteral("1"));
  K().btn_Menu(1)->fireMouseLeave();
  EXPECT_EQ(plat::GetCapture(), K().Submenu.get());
  K().Submenu->fireMouseMove(0, 0, -3, 5);
  EXPECT_TRUE(K().Submenu->isHidden());
  EXPECT_EQ(plat::GetCapture(), nullptr);
}

TEST_F(MenuTest, HighlightFollowsThePointerAndLeavingClosesTheMenu) {
  Beispielwoerter();
  Starten();
  Menu(4);
  ASSERT_TRUE(M()->Visible());
  M()->fireMouseMove(0, 0, 10, h() * 1.5);
  EXPECT_EQ(M()->Tag(), "1");
  EXPECT_TRUE(Hervorgehoben(1));
  EXPECT_FALSE(Hervorgehoben(0));
  EXPECT_EQ(plat::GetCapture(), M());
  // Within the row nothing is drawn.
  const quint64 bild = M()->canvas().revision();
  M()->fireMouseMove(0, 0, 20, h() * 1.2);
  EXPECT_EQ(M()->canvas().revision(), bild);
  M()->fireMouseMove(0, 0, 10, h() * 0.5);
  EXPECT_TRUE(Hervorgehoben(0));
  EXPECT_FALSE(Hervorgehoben(1));
  M()->fireMouseMove(0, 0, 10, h() * 1.5);
  EXPECT_TRUE(Hervorgehoben(1));
  // The edge still counts as inside; one pixel beyond it closes the menu.
  M()->fireMouseMove(0, 0, M()->ScaleWidth(), M()->ScaleHeight());
  EXPECT_TRUE(M()->Visible());
  M()->fireMouseMove(0, 0, M()->ScaleWidth() + 1, 5);
  EXPECT_FALSE(M()->Visible());
  EXPECT_EQ(K().Submenu_letzte_Zeile, -1);
  EXPECT_EQ(M()->Tag(), "-1");
  EXPECT_EQ(plat::GetCapture(), nullptr);
  // Opened again because the move past the right edge has closed it; now the lower edge is tried
  // in the same way.
  Menu(4);
  M()->fireMouseMove(0, 0, 5, M()->ScaleHeight() + 1);
  EXPECT_FALSE(M()->Visible());
}

TEST_F(MenuTest, APressClosesTheMenuBeforeItsActionAndReleasesTheCapture) {
  Beispielwoerter();
  Starten();
  Menu(1);
  // The move takes the capture and highlights row 2 first, so the press has both to undo before
  // the print dialog opens.
  M()->fireMouseMove(0, 0, 5, h() * 2.5);
  Menuzeile_druecken(2, plat::vbRightButton);
  EXPECT_FALSE(M()->Visible());
  EXPECT_EQ(plat::GetCapture(), nullptr);
  EXPECT_EQ(Fensternamen(), QStringList{"frm_Drucken.ShowModal"});
  EXPECT_EQ(fenster[0].owner, &K());
  // A press on an empty menu does nothing.
  Menuzeile_druecken(1);
  EXPECT_EQ(fenster.size(), 1);
}

TEST_F(MenuTest, HelpAndImprint) {
  b.addHelpTopic("Hilfe", 1, "Erste Schritte", "hilfe1.rtf", "Erste Schritte", {"So geht es."});
  b.addHelpTopic("Impressum", 1, "Verlag", "impressum1.rtf", "Verlag", {"Lindenblatt."});
  Beispielwoerter();
  Starten();
  QStringList gezeigt;
  plat::ModalHook hook([&](plat::ModalRequest& r) {
    // Help and imprint use the same form, so the first list entry tells which one was opened. It
    // is read while the dialog is up, because the second call fills the same list again.
    gezeigt << frm_Hilfe_().List1->List(0);
    EXPECT_EQ(r.owner, nullptr) << r.title.toStdString() << "|" << r.text.toStdString();
    EXPECT_EQ(r.form, &frm_Hilfe_()) << r.title.toStdString() << "|" << r.text.toStdString();
    return 0;
  });
  Menu(4);
  Menuzeile_druecken(0);
  Menu(4);
  Menuzeile_druecken(1);
  EXPECT_EQ(hook.requests().size(), 2);
  ASSERT_EQ(gezeigt.size(), 2);
  EXPECT_EQ(gezeigt[0], " Erste Schritte");
  EXPECT_EQ(gezeigt[1], " Verlag");
}

TEST_F(MenuTest, HistoryMenuRowZeroIsTheNewestEntry) {
  // The entry added last counts as the newest, so row 0 must be "Willkommen", article 1 of the
  // general section, and not "Igel".
  b.addHistory(6, 2, "Igel");
  b.addHistory(0, 1, "Willkommen");
  Beispielwoerter();
  Starten();
  // Moves away from the general section first, so the return to "Kernbuch" below can only come
  // from the history row.
  Bereich("Medizinlex");
  K().btn_Navigation_MouseDown(2);
  Menuzeile_druecken(0);
  EXPECT_EQ(Verlauf_Position, 1);
  EXPECT_EQ(K().Tag(), "Kernbuch");
  EXPECT_EQ(K().Seite->Tag(), "1");
}

}  // namespace
}  // namespace kb
