// The pop-up menus: their rows by edition, section and state, their size and
// place under the button, the capture hand-over on pointer leave, the drawn
// rows, and one action of each kind through the menu's press.
#include "KernbuchTestSupport.h"
#include "platform/sys/Launch.h"

namespace kb {
namespace {

QStringList Zeilen() {
  QStringList rows;
  for (int i = 0; i <= K().Submenu_letzte_Zeile; ++i) rows << K().Submenu_Texte[size_t(i)];
  return rows;
}

class MenuTest : public KernbuchTest {
 protected:
  void Start(const QString& edition = QStringLiteral("3"), bool update = false) {
    Woerter(3);
    b.setEdition(edition);
    b.setProgramm(QStringLiteral("Update_anzeigen"), update);
    Starten();
  }
  // Press on row r of the open menu.
  void Waehlen(int r, int button = plat::vbLeftButton) {
    K().Submenu->fireMouseDown(button, 0, 5, (r + 0.5) * Submenu_Zeilenhoehe);
  }
};

struct Ausgabe {
  const char* edition;
  QStringList rows;
};

class SectionMenuTest : public MenuTest, public ::testing::WithParamInterface<Ausgabe> {};

TEST_P(SectionMenuTest, RowsByEdition) {
  Start(QString::fromLatin1(GetParam().edition));
  K().btn_Lexikon->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  if (GetParam().rows.isEmpty()) {
    EXPECT_TRUE(K().Submenu->isHidden());
    EXPECT_EQ(K().Submenu_letzte_Zeile, -1);
    return;
  }
  EXPECT_EQ(Zeilen(), GetParam().rows);
  EXPECT_EQ(K().Submenu_Modus, 0);
  EXPECT_FALSE(K().Submenu->isHidden());
}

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

struct Extras {
  const char* edition;
  bool update;
  QStringList rows;
};

class ExtrasMenuTest : public MenuTest, public ::testing::WithParamInterface<Extras> {};

TEST_P(ExtrasMenuTest, RowsByEditionAndUpdateSetting) {
  Start(QString::fromLatin1(GetParam().edition), GetParam().update);
  K().btn_Menu(2)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Zeilen(), GetParam().rows);
  EXPECT_EQ(K().Submenu_Modus, 2);
}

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
        Extras{"4", true, {"Vorschaubilder ausblenden", "Update durchführen"}},
        Extras{"6", false, {"Vorschaubilder ausblenden"}}));

TEST_F(MenuTest, ArticleMenuFollowsEditorAndSection) {
  Woerter(2, QStringLiteral("olympialex"));
  Start();
  K().btn_Menu(1)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Zeilen(),
            (QStringList{"Artikel bearbeiten", "Speichern unter", "Drucken", "Memos & Lesezeichen"}));
  K().TXC1->show();
  K().btn_Menu(1)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Zeilen().value(0), QStringLiteral("Artikel verwerfen"));
  K().TXC1->hide();
  Bereich(QStringLiteral("Olympialex"));
  K().btn_Menu(1)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Zeilen(), (QStringList{"Artikel bearbeiten", "Speichern unter", "Drucken"}));
}

TEST_F(MenuTest, PreviewsEntryNamesTheOtherState) {
  Start();
  Keine_Vorschaubilder = true;
  K().btn_Menu(2)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Zeilen().value(0), QStringLiteral("Vorschaubilder anzeigen"));
}

TEST_F(MenuTest, SearchMenuBySection) {
  Woerter(2, QStringLiteral("Tierlex"));
  Woerter(2, QStringLiteral("Medizinlex"));
  b.addForeignWord(QStringLiteral("Abitur"), QStringLiteral("Reifeprüfung"));
  b.addEnglish(QStringLiteral("house"), QLatin1Char('E'), QStringLiteral("Haus"));
  Start();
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
    EXPECT_EQ(Zeilen(), f.rows) << f.key;
    EXPECT_EQ(K().Submenu_Modus, 5);
  }
  // In the foreign words the press closes an open menu and shows none.
  Bereich(QStringLiteral("Fremdwortlex"));
  K().btn_Menu(4)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  ASSERT_FALSE(K().Submenu->isHidden());
  K().btn_Suche->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_TRUE(K().Submenu->isHidden());
  EXPECT_EQ(K().Submenu_letzte_Zeile, -1);
}

TEST_F(MenuTest, TopicPageMenuRowsAndPlaceholders) {
  for (int i = 1; i <= 3; ++i)
    b.addTopicPage({.titel = QStringLiteral("Thema %1").arg(i),
                    .seitenname = QStringLiteral("Seite%1").arg(i),
                    .lexikon = QStringLiteral("kernbuch"),
                    .sort = 4 - i});
  Woerter(2, QStringLiteral("olympialex"));
  Woerter(2, QStringLiteral("Tierlex"));
  Start();
  K().btn_Menu(3)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Zeilen(), (QStringList{"Thema 3", "Thema 2", "Thema 1"}));
  EXPECT_GT(K().Themen_IDs[0], 0);
  Bereich(QStringLiteral("Tierlex"));
  K().btn_Menu(3)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Zeilen(), QStringList{"keine Themenseiten vorhanden"});
  EXPECT_EQ(K().Themen_IDs[0], -1);
  Bereich(QStringLiteral("Olympialex"));
  K().btn_Menu(3)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(Zeilen(), QStringList{"Medaillenspiegel"});
  EXPECT_EQ(K().Themen_IDs[0], -2);
}

TEST_F(MenuTest, TopicPageMenuIsBoundedAndAbsentInEdition1) {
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
  EXPECT_EQ(K().Submenu_Modus, 3);
}

TEST_F(MenuTest, MenuStandsUnderItsButtonWithItsWidthAndDrawnRows) {
  Start();
  const double s = Skalierung;
  K().btn_Menu(4)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  plat::PictureBox* m = K().Submenu;
  plat::PictureButton* hilfe = K().btn_Menu(4);
  EXPECT_EQ(Platz(m), Platz(hilfe) + QPoint(0, hilfe->height()));
  EXPECT_EQ(m->width(), qRound(150 * s));
  // Both rows inside the border, each with its black line under it.
  EXPECT_EQ(m->ScaleHeight(), 2 * Submenu_Zeilenhoehe);
  EXPECT_GT(m->height(), 2 * Submenu_Zeilenhoehe);
  EXPECT_EQ(m->Tag(), QStringLiteral("-1"));
  const QImage img = m->canvas().composited();
  const int h = int(Submenu_Zeilenhoehe);
  EXPECT_EQ(img.pixelColor(20, h - 1), QColor(0, 0, 0));
  EXPECT_NE(img.pixelColor(20, h), QColor(0, 0, 0));
  EXPECT_EQ(img.pixelColor(20, 2 * h - 1), QColor(0, 0, 0));
  bool text = false;
  for (int x = 5; x < 40 && !text; ++x)
    for (int y = 1; y < h - 2; ++y) text = text || img.pixelColor(x, y) != QColor(255, 255, 255);
  EXPECT_TRUE(text);
  // The section menu is as wide as its button, under it in the headword column.
  K().btn_Lexikon->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(m->width(), K().btn_Lexikon->width());
  EXPECT_EQ(Platz(m), Platz(K().btn_Lexikon) + QPoint(0, K().btn_Lexikon->height()));
}

TEST_F(MenuTest, PointerLeaveHandsTheCaptureToAnOpenMenu) {
  Start();
  K().btn_Menu(1)->fireMouseLeave();
  EXPECT_EQ(plat::GetCapture(), nullptr);  // no menu open
  K().btn_Menu(1)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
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

TEST_F(MenuTest, ChoosingASectionOpensItOnlyWhenItChanges) {
  Woerter(3, QStringLiteral("Tierlex"), QStringLiteral("Tier"));
  Start();
  auto vorher = RS_Auswahl;
  K().btn_Lexikon->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  Waehlen(0, plat::vbRightButton);
  EXPECT_TRUE(K().Submenu->isHidden());
  EXPECT_EQ(RS_Auswahl, vorher);  // same section: no reload
  K().btn_Lexikon->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  Waehlen(3);  // edition 3, row 3: "Tierlexikon"
  EXPECT_EQ(K().Tag(), QStringLiteral("Tierlex"));
  EXPECT_NE(RS_Auswahl, vorher);
  EXPECT_EQ(K().Headline->Caption(), QStringLiteral("Tier 01"));
}

TEST_F(MenuTest, DialogEntriesOpenTheirWindowsModallyOverTheMainWindow) {
  Start();
  K().btn_Suche->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  Suchbegriff1 = QStringLiteral("Wort");
  Waehlen(1);
  ASSERT_FALSE(fenster.isEmpty());
  EXPECT_EQ(fenster.last().window, QStringLiteral("frm_Suchen"));
  EXPECT_EQ(fenster.last().owner, &K());
  EXPECT_EQ(Suchbegriff1, QStringLiteral("xxyxx"));
  K().btn_Menu(1)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  Waehlen(2);
  EXPECT_EQ(fenster.last().window, QStringLiteral("frm_Drucken"));
}

TEST_F(MenuTest, PreviewToggleAndUpdateHandOver) {
  Start(QStringLiteral("4"), true);
  K().btn_Menu(2)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  ASSERT_EQ(Zeilen().size(), 2);
  Waehlen(0);
  EXPECT_TRUE(Keine_Vorschaubilder);
  plat::ProgramStartRecorder starts;
  K().btn_Menu(2)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  Waehlen(1);
  ASSERT_EQ(starts.starts().size(), 1);
  EXPECT_EQ(starts.starts()[0].arguments, QStringList{QStringLiteral("update")});
  EXPECT_TRUE(plat::isEnding());
}

TEST_F(MenuTest, HelpEntryShowsTheHelpWindow) {
  b.addHelpTopic(QStringLiteral("Hilfe"), 1, QStringLiteral("Start"), QStringLiteral("hilfe1.rtf"),
                 QStringLiteral("Hilfe"), {QStringLiteral("Erste Schritte.")});
  Start();
  plat::ModalHook hook([](plat::ModalRequest&) { return 0; });
  K().btn_Menu(4)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  Waehlen(0);
  ASSERT_EQ(hook.requests().size(), 1);
  EXPECT_EQ(hook.requests()[0].form->Name(), QStringLiteral("frm_Hilfe"));
  EXPECT_EQ(hook.requests()[0].owner, nullptr);
}

}  // namespace
}  // namespace kb
