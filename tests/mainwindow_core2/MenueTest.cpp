// The open pop-up menu: the highlight under the pointer with its capture, the
// closing when the pointer leaves, and the action of each row that stands
// (sections, article, extras with the update hand-over, topic pages, help,
// search, history).
#include <QFileInfo>

#include "Kernbuch2TestSupport.h"
#include "platform/sys/Launch.h"
#include "shell/frm_Hilfe.h"

namespace kernbuch2 {
namespace {

// The tests open a menu through its button, press a row by its number and check what the press set
// off: a section, a window request, a browser page, a program start or a changed global. Rows are
// hit by their height, so the numbers depend on which rows the edition and the open section offer.
// The entries added in SetUp give the sections used here something to show, and their IDs identify
// the rows and articles that appear afterwards.
class MenueTest : public KernbuchTest {
 protected:
  void SetUp() override {
    KernbuchTest::SetUp();
    // IDs are counted across both kinds of entry in the order added: Willkommen 1, Igel 2, Herz 3,
    // house 4, Haus 5. The tests compare with these numbers, so a new entry belongs at the end.
    b.addHeadword({.druckwort = "Willkommen", .artikel = "Start."});
    b.addHeadword({.druckwort = "Igel", .sections = {"kernbuch", "Tierlex"}});
    b.addHeadword({.druckwort = "Herz", .sections = {"Medizinlex"}});
    b.addEnglish("house", 'E', "Haus");
    b.addEnglish("Haus", 'D', "house");
  }
  double h() { return Submenu_Zeilenhoehe; }
  plat::PictureBox* M() { return K().Submenu; }
  void Zeile_druecken(int row, int knopf = plat::vbLeftButton) {
    // The press goes to the middle of the row: for row 2 that is 2.5 row heights down, well clear
    // of the borders between rows.
    M()->fireMouseDown(knopf, 0, 5, row * h() + h() / 2);
  }
  void Menu(int i) { K().btn_Menu_MouseDown(i); }
  QStringList Zeilen_Texte() {
    QStringList t;
    for (int i = 0; i <= K().Submenu_letzte_Zeile; ++i) t << K().Submenu_Texte[size_t(i)];
    return t;
  }
  bool Hervorgehoben(int row) {
    // One pixel at half the width and half the row height decides, compared with the section
    // colour that fills a highlighted row.
    return Pixel(M(), int(M()->ScaleWidth() / 2), int(row * h() + h() / 2)) == plat::toQColor(Lexikon_Farbe1);
  }
};

TEST_F(MenueTest, HighlightFollowsThePointerAndLeavingClosesTheMenu) {
  Starten();
  Menu(4);
  ASSERT_TRUE(M()->Visible());
  M()->fireMouseMove(0, 0, 10, h() * 1.5);
  // The tag holds the highlighted row: 1.5 row heights lie in row 1. A closed menu has -1 here, as
  // checked further down.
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
  // The capture is what lets the menu hear of a pointer outside it. Closing must give it back and
  // reset the last row to -1, so that no row is left to press.
  M()->fireMouseMove(0, 0, M()->ScaleWidth() + 1, 5);
  EXPECT_FALSE(M()->Visible());
  EXPECT_EQ(K().Submenu_letzte_Zeile, -1);
  EXPECT_EQ(M()->Tag(), "-1");
  EXPECT_EQ(plat::GetCapture(), nullptr);
  Menu(4);
  // The same limit holds at the bottom edge.
  M()->fireMouseMove(0, 0, 5, M()->ScaleHeight() + 1);
  EXPECT_FALSE(M()->Visible());
}

TEST_F(MenueTest, APressClosesTheMenuBeforeItsActionAndReleasesTheCapture) {
  Starten();
  Menu(1);
  M()->fireMouseMove(0, 0, 5, h() * 2.5);
  // The right button works like the left. A height of 2.5 rows had highlighted row 2 before, so
  // the menu held the capture when the press came.
  Zeile_druecken(2, plat::vbRightButton);
  EXPECT_FALSE(M()->Visible());
  EXPECT_EQ(plat::GetCapture(), nullptr);
  EXPECT_EQ(Fensternamen(), QStringList{"frm_Drucken.ShowModal"});
  // The print window belongs to the main window, which stays open under it.
  EXPECT_EQ(fenster[0].owner, &K());
  // A press on an empty menu does nothing.
  Zeile_druecken(1);
  EXPECT_EQ(fenster.size(), 1);
}

TEST_F(MenueTest, SectionMenuOpensTheSectionOfTheRow) {
  b.setEdition("1");
  Starten();
  K().btn_Lexikon_MouseDown();
  EXPECT_EQ(Zeilen_Texte(), (QStringList{"Kernkompendium", "Länderlexikon", "Tierlexikon", "Medizinlexikon",
                                         "Computerlexikon", "Fremdwörterlexikon"}));
  Zeile_druecken(3);
  EXPECT_EQ(K().Tag(), "Medizinlex");
  // Herz is the only entry of this section, with ID 3.
  EXPECT_EQ(Zeilentag(0), "3");
  // The open section again: nothing is reloaded.
  const auto auswahl = RS_Auswahl;
  K().btn_Lexikon_MouseDown();
  Zeile_druecken(3);
  EXPECT_EQ(RS_Auswahl, auswahl);
  K().btn_Lexikon_MouseDown();
  Zeile_druecken(2);
  EXPECT_EQ(K().Tag(), "Tierlex");
  EXPECT_NE(RS_Auswahl, auswahl);
}

TEST_F(MenueTest, SectionMenuRowsByEdition) {
  b.setEdition("3");
  Starten();
  const char* schluessel[] = {"Kernbuch",    "Personenlex", "Laenderlex",  "Tierlex",      "Medizinlex",
                              "Computerlex", "Boersenlex",  "Englischlex", "Fremdwortlex", "Olympialex"};
  // Counting down makes every press a real switch. The program starts in Kernbuch, so beginning
  // with row 0 would pick the open section and prove nothing.
  for (int row = 9; row >= 0; --row) {
    K().btn_Lexikon_MouseDown();
    Zeile_druecken(row);
    EXPECT_EQ(K().Tag(), schluessel[row]) << row;
  }
}

TEST_F(MenueTest, ArticleMenuOpensTheArticleTools) {
  Starten();
  for (int row : {1, 2, 3}) {
    // A press closes the menu, so it has to be opened again for each row.
    Menu(1);
    Zeile_druecken(row);
  }
  EXPECT_EQ(Fensternamen(),
            (QStringList{"frm_Speichern.ShowModal", "frm_Drucken.ShowModal", "frm_Lesezeichen.ShowModal"}));
  for (const auto& r : fenster) EXPECT_EQ(r.owner, &K());
}

TEST_F(MenueTest, PreviewSwitchTogglesAndRenamesItsRow) {
  b.setEdition("1");
  Starten();
  Menu(2);
  // The row names what the next press will do, not the present state: it offers hiding while the
  // pictures are shown. The text is made when the menu opens, so it is read again after reopening.
  EXPECT_EQ(Zeilen_Texte().first(), "Vorschaubilder ausblenden");
  Zeile_druecken(0);
  EXPECT_TRUE(Keine_Vorschaubilder);
  Menu(2);
  EXPECT_EQ(Zeilen_Texte().first(), "Vorschaubilder anzeigen");
  Zeile_druecken(0);
  EXPECT_FALSE(Keine_Vorschaubilder);
}

TEST_F(MenueTest, PaperManagerChecksForMarkedEntriesInEditionsOneTwoFive) {
  b.setEdition("5");
  Starten();
  Menu(2);
  Zeile_druecken(1);
  // With no row in Referate the press leads to a notice window, and the paper manager itself is
  // not requested.
  ASSERT_EQ(fenster.size(), 1);
  EXPECT_EQ(fenster[0].window, "frm_Info_Ausdruck");
  EXPECT_EQ(fenster[0].owner, &K());
  EXPECT_EQ(fenster[0].argument,
            "\r\nEs sind noch keine Einträge für das Referat ausgewählt worden.\r\n"
            "Bitte markieren Sie die gewünschten Einträge mit 'Für Referat vormerken'.");
  // The row goes straight into the table with nothing told to the program, so the next press must
  // look at the table anew to find it.
  DB_Lexikon->Execute("INSERT INTO Referate (Sort, Artikel_Druckwort) VALUES (1, 'Igel')");
  Menu(2);
  Zeile_druecken(1);
  EXPECT_EQ(fenster.last().window, "frm_Referate_Assistent");
  EXPECT_EQ(RS_Referate->RecordCount(), 1);
}

TEST_F(MenueTest, ExtrasOfEditionThree) {
  b.setEdition("3");
  Starten();
  // The recorder catches the address, so no real browser opens. One of the three presses ends
  // here, which is why the list of windows below has two names.
  plat::BrowserRecorder browser;
  for (int row : {1, 2, 3}) {
    Menu(2);
    Zeile_druecken(row);
  }
  // Edition 3 opens the paper manager without looking at the table.
  EXPECT_EQ(Fensternamen(), (QStringList{"frm_Referate_Assistent.ShowModal", "frm_Kalendarium.ShowModal"}));
  ASSERT_EQ(browser.opened().size(), 1);
  EXPECT_TRUE(browser.opened()[0].toString().endsWith("index_links.html"))
      << browser.opened()[0].toString().toStdString();
}

TEST_F(MenueTest, UpdateRowHandsOverToTheServiceProgramAndEnds) {
  // Each edition is a complete run of the program, from the start to the hand-over that ends it.
  for (const char* edition : {"1", "3", "4", "6"}) {
    SCOPED_TRACE(edition);
    b.setEdition(edition);
    Starten();
    // This gives the history one entry, so that the saving before the end can be seen in the
    // table.
    Verlauf_Hinzufuegen(2, "Igel", 6, "");
    Menu(2);
    const int letzte = K().Submenu_letzte_Zeile;
    EXPECT_EQ(K().Submenu_Texte[size_t(letzte)], "Update durchführen");
    // The update row comes last, and its number depends on how many extras stand above it: row 4
    // in edition 3, row 2 in edition 1 and row 1 in editions 4 and 6.
    EXPECT_EQ(letzte, QString(edition) == "3" ? 4 : QString(edition) == "1" ? 2 : 1);
    // True lets the start succeed without running a program.
    plat::ProgramStartRecorder starts(true);
    Zeile_druecken(letzte);
    ASSERT_EQ(starts.starts().size(), 1);
    EXPECT_EQ(starts.starts()[0].arguments, QStringList{"update"});
    EXPECT_EQ(QFileInfo(starts.starts()[0].program).fileName(), "service.exe");
    EXPECT_EQ(QFileInfo(starts.starts()[0].program).absolutePath(), QFileInfo(folder).absoluteFilePath());
    EXPECT_TRUE(plat::isEnding());
    // The history was saved first.
    auto rs = DB_Support->OpenRecordset("SELECT * FROM Verlauf");
    EXPECT_EQ(rs->RecordCount(), 1);
    // The end state, the windows and the globals are shared by the whole process. Without these
    // three resets the next edition would begin in a program that is already ending.
    plat::resetEndForTests();
    plat::Form::discardAll();
    Variablen_Zuruecksetzen();
  }
}

TEST_F(MenueTest, UpdateThatCannotStartKeepsTheEncyclopedia) {
  Starten();
  plat::ModalHook boxen([](plat::ModalRequest&) { return plat::vbOK; });
  // False makes the start fail. The program must then stay open, because ending it would leave the
  // user with neither the service program nor the encyclopedia.
  plat::ProgramStartRecorder starts(false);
  Menu(2);
  Zeile_druecken(K().Submenu_letzte_Zeile);
  EXPECT_FALSE(plat::isEnding());
  ASSERT_EQ(boxen.messageBoxes().size(), 1);
  EXPECT_TRUE(boxen.messageBoxes()[0].text.contains("Service")) << boxen.messageBoxes()[0].text.toStdString();
  EXPECT_TRUE(K().isLoaded());
}

TEST_F(MenueTest, TopicPageMenuRows) {
  b.setEdition("3");
  // The x1 of 1 is read back below to show that the page's own table was opened.
  b.addTopicPage(
      {.titel = "Igel und Co", .seitenname = "TS_Igel", .lexikon = "kernbuch", .rows = {{.x1 = 1}}});
  // The Olympic section gets an entry but no topic page, so its menu falls back to the medal
  // table.
  b.addHeadword({.druckwort = "Gold", .sections = {"olympialex"}});
  Starten();
  plat::BrowserRecorder browser;
  // No topic pages: one row that does nothing, or the medal table in the Olympic section.
  Bereich("Tierlex");
  Menu(3);
  EXPECT_EQ(Zeilen_Texte(), QStringList{"keine Themenseiten vorhanden"});
  Zeile_druecken(0);
  EXPECT_TRUE(fenster.isEmpty());
  Bereich("Olympialex");
  Menu(3);
  EXPECT_EQ(Zeilen_Texte(), QStringList{"Medaillenspiegel"});
  Zeile_druecken(0);
  ASSERT_EQ(browser.opened().size(), 1);
  EXPECT_TRUE(browser.opened()[0].toString().endsWith("index_oly.html"));
  // A page: the topic page replaces the main window, which returns to its section.
  Bereich("Kernbuch");
  Menu(3);
  Zeile_druecken(0);
  EXPECT_EQ(Fensternamen(), (QStringList{"frm_HotSpot.Hotspot_Seite_Initialisieren", "frm_HotSpot.Show"}));
  EXPECT_EQ(plat::asText(RS_Hotspot_Seite->Field("x1")), "1");
  EXPECT_FALSE(K().isLoaded());
  // The name is still set because the window has not been loaded again. That load is what uses it
  // up.
  EXPECT_EQ(Naechstes_Lexikon, "Kernbuch");
  EXPECT_EQ(Verlauf_Liste[0].Lexikon, 8);
}

TEST_F(MenueTest, HelpAndImprint) {
  b.addHelpTopic("Hilfe", 1, "Erste Schritte", "hilfe1.rtf", "Erste Schritte", {"So geht es."});
  b.addHelpTopic("Impressum", 1, "Verlag", "impressum1.rtf", "Verlag", {"Lindenblatt."});
  Starten();
  QStringList gezeigt;
  plat::ModalHook hook([&](plat::ModalRequest& r) {
    // Both rows use the same help window with different contents, so its first list entry is noted
    // while the window is up. The list puts a space before each title.
    gezeigt << frm_Hilfe_().List1->List(0);
    EXPECT_EQ(r.owner, nullptr) << r.title.toStdString() << "|" << r.text.toStdString();
    EXPECT_EQ(r.form, &frm_Hilfe_()) << r.title.toStdString() << "|" << r.text.toStdString();
    return 0;
  });
  Menu(4);
  Zeile_druecken(0);
  Menu(4);
  Zeile_druecken(1);
  ASSERT_EQ(gezeigt.size(), 2);
  EXPECT_EQ(gezeigt[0], " Erste Schritte");
  EXPECT_EQ(gezeigt[1], " Verlag");
}

TEST_F(MenueTest, SearchMenuClearsTheHighlightedWords) {
  Starten();
  for (int row : {1, 2}) {
    Suchbegriff1 = "Igel";
    Suchbegriff2 = "Herz";
    K().btn_Suche_MouseDown();
    Zeile_druecken(row);
    // "xxyxx" is the value both words have when there is nothing to highlight. The words are set
    // anew for each row, so the second pass does not profit from the first.
    EXPECT_EQ(Suchbegriff1, "xxyxx");
    EXPECT_EQ(Suchbegriff2, "xxyxx");
  }
  // The section is changed before the last two rows, so that the list can be checked against an
  // entry of Tierlex.
  Bereich("Tierlex");
  K().btn_Suche_MouseDown();
  Zeile_druecken(3);
  EXPECT_EQ(Fensternamen(),
            (QStringList{"frm_Suchen.ShowModal", "frm_Filtern.ShowModal", "frm_Spezielle_Suche.ShowModal"}));
  for (const auto& r : fenster) EXPECT_EQ(r.owner, &K());
  Suchbegriff1 = "Igel";
  K().btn_Suche_MouseDown();
  Zeile_druecken(0);
  EXPECT_EQ(Suchbegriff1, "xxyxx");
  // Row 0 lists the entries of the open section, and Tierlex has just Igel, ID 2.
  EXPECT_EQ(Zeilentag(0), "2");
}

TEST_F(MenueTest, SearchMenuOfTheEnglishDictionarySwitchesTheDirection) {
  Starten();
  Bereich("Englischlex");
  Suchbegriff1 = "house";
  K().btn_Suche_MouseDown();
  // In this section row 1 lists the German headwords and row 0 the English ones. The first list
  // row shows which: 5 is Haus, 4 is house.
  Zeile_druecken(1);
  EXPECT_EQ(Englisch_Richtung, "Deutsch");
  EXPECT_EQ(Suchbegriff1, "xxyxx");
  EXPECT_EQ(Zeilentag(0), "5");
  K().btn_Suche_MouseDown();
  Zeile_druecken(0);
  EXPECT_EQ(Englisch_Richtung, "Englisch");
  EXPECT_EQ(Zeilentag(0), "4");
}

TEST_F(MenueTest, HistoryMenuRowZeroIsTheNewestEntry) {
  // Entries are stored oldest first, Igel at index 0 and Willkommen at index 1, while the menu
  // shows the newest on top. Row 0 therefore means index 2 - 1 - 0 = 1.
  b.addHistory(6, 2, "Igel");
  b.addHistory(0, 1, "Willkommen");
  Starten();
  // Starting from a section other than that of the entry makes the switch to Kernbuch visible.
  Bereich("Medizinlex");
  K().btn_Navigation_MouseDown(2);
  Zeile_druecken(0);
  EXPECT_EQ(Verlauf_Position, 1);
  EXPECT_EQ(K().Tag(), "Kernbuch");
  EXPECT_EQ(K().Seite->Tag(), "1");
}

}  // namespace
}  // namespace kernbuch2
