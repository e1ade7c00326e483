// The ways from the start page: the section buttons, the search field with
// its hidden trigger, the topic rows, and the launchers (calendar, update,
// minimise, close).
#include "StartseiteTestSupport.h"
#include "platform/sys/Launch.h"
#include "shell/mod_Variablen.h"

namespace startseite {
namespace {

// Adds five headwords, one of them assigned to Tierlex, one topic page with a row, and the
// settings for the start entry and the access phrase. The three ids kept here are what the search
// tests compare with.
class WechselTest : public StartseiteTest {
 protected:
  qint64 willkommen = 0, haus = 0, rockn = 0;
  void SetUp() override {
    StartseiteTest::SetUp();
    b.addHeadword({.druckwort = "Apfel"});
    willkommen = b.addHeadword({.druckwort = "Willkommen"});
    haus = b.addHeadword({.druckwort = "Haus"});
    rockn = b.addHeadword({.druckwort = "Rock-n-Roll"});
    b.addHeadword({.druckwort = "Igel", .sections = {"Tierlex"}});
    b.setProgramm("Starteintrag", "Willkommen");
    b.setSetting("Zugangsphrase", "FALK MERODI");
    b.setSetting("Sondermodus_Kennung", "moosgarten2");
    b.addTopicPage({.id = 7,
                    .titel = "Tiere im Wald",
                    .seitenname = "TS_Wald",
                    .lexikon = "Tierlex",
                    .sort = 1,
                    .rows = {{.zusatz = "Wald"}}});
  }
  // Types the text and presses Enter (key code 13), so the search runs through the key handler and
  // not by a direct call.
  void Suchen(const QString& text) {
    S().Suchwort->setText(text);
    int enter = 13;
    S().Suchwort_KeyPress(enter);
  }
  // The Tag of the first list row holds the headword's id as text, which makes it comparable with
  // the ids from SetUp.
  QString Erste_Zeile() { return K().Liste(0)->Tag(); }
};

TEST_F(WechselTest, ASectionButtonOpensItsSectionOnceAndLeavesTheStartPage) {
  Starten_auf_Startseite();
  S().btn_Lexikon_MouseDown(3);
  EXPECT_FALSE(S().isLoaded());
  EXPECT_TRUE(K().Visible());
  EXPECT_EQ(K().Tag(), "Tierlex");
  // A change by section button writes no history entry, unlike a search or a topic row.
  EXPECT_EQ(Verlauf_Anzahl, 0);
  // Set back by hand as a marker: if the second press got through, the tag would change from
  // Kernbuch.
  K().setTag("Kernbuch");
  S().btn_Lexikon_MouseDown(5);  // still busy: ignored
  EXPECT_EQ(K().Tag(), "Kernbuch");
  // The busy state outlasts the page's unloading; until this refresh, further presses are ignored.
  S().Startseite_Refresh();
  S().btn_Lexikon_MouseDown(0);
  EXPECT_EQ(K().Tag(), "Kernbuch");
  EXPECT_FALSE(S().isLoaded());
  EXPECT_EQ(plat::Screen::MousePointer(), plat::vbDefault);
}

TEST_F(WechselTest, TheSearchOpensTheFirstHeadwordThatBeginsWithTheText) {
  // A null Ziel means no headword is looked up, and the first entry of the selection is expected
  // instead, both for empty text and for text without a match. The last two rows reach Rock-n-Roll
  // because the apostrophe and the underscore each stand for any one character.
  const struct {
    const char* Text;
    qint64* Ziel;
  } Faelle[] = {{"Ha", &haus}, {"", nullptr}, {"Zzz", nullptr}, {"Rock'n", &rockn}, {"ROCK_N", &rockn}};
  Starten_auf_Startseite();
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.Text);
    // Each search unloads the page, so it is loaded afresh for the next row.
    S().Load();
    Suchen(QString::fromUtf8(f.Text));
    EXPECT_FALSE(S().isLoaded());
    EXPECT_TRUE(K().Visible());
    EXPECT_EQ(K().Tag(), "Kernbuch");
    // The selection is shared with the main window; its first record gives the id expected when
    // nothing matches.
    RS_Auswahl->MoveFirst();
    const QString erste = plat::asText(RS_Auswahl->Field("ID"));
    EXPECT_EQ(Erste_Zeile(), f.Ziel ? QString::number(*f.Ziel) : erste);
    EXPECT_EQ(K().Seite->Tag(), Erste_Zeile());
  }
  // One entry for each of the five searches, also for the two that found no headword.
  EXPECT_EQ(Verlauf_Anzahl, 5);
  // Quotes, accents and the underscore become the one-character wildcard, so Rock'n turns into
  // Rock?n and matches Rock-n. The star stays as it is.
  EXPECT_EQ(Suchmuster("a_b'c`d\u00B4e*"), "a?b?c?d?e*");
}

TEST_F(WechselTest, TheFindButtonSearchesAsEnterDoes) {
  Starten_auf_Startseite();
  S().Suchwort->setText("Hau");
  S().btn_Finden_MouseDown();
  EXPECT_EQ(Erste_Zeile(), QString::number(haus));
}

TEST_F(WechselTest, TheAccessPhraseAndRShowTheDedicationBox) {
  Starten_auf_Startseite();
  // The phrase must match as a whole but in any letter case: a trailing space or just its first
  // word fails. The key must be r or R; the right phrase with s does nothing.
  const struct {
    const char* Text;
    int Taste;
    bool Widmung;
  } Faelle[] = {{"falk merodi", 'r', true},
                {"FALK MERODI", 'R', true},
                {"FALK MERODI ", 'r', false},
                {"FALK MERODI", 's', false},
                {"FALK", 'r', false}};
  for (const auto& f : Faelle) {
    fenster.clear();
    // Emptied for each row, so a value left by an earlier match cannot pass for this row's result.
    Sondermodus_Kennung.clear();
    S().Suchwort->setText(QString::fromUtf8(f.Text));
    int taste = f.Taste;
    S().Suchwort_KeyPress(taste);
    // The handler leaves the key as it was, also when the box is shown.
    EXPECT_EQ(taste, f.Taste);
    EXPECT_EQ(Fensternamen(), f.Widmung ? QStringList{"frm_Info_Ausdruck.ShowModal"} : QStringList{})
        << f.Text;
    EXPECT_EQ(Sondermodus_Kennung, f.Widmung ? "moosgarten2" : "") << f.Text;
    EXPECT_TRUE(S().isLoaded());
  }
}

TEST_F(WechselTest, ATopicRowOpensItsPageWithAKernbuchHistoryEntry) {
  Starten_auf_Startseite();
  QString gelesen;
  // Reads the record at the moment of the recorded call, which shows that it is already in place
  // when the page sets itself up.
  aufrufe.beim_Aufruf = [&](const Fensteranfrage& r) {
    if (r.procedure == "Hotspot_Seite_Initialisieren")
      gelesen = plat::asText(RS_Hotspot_Seite->Field("Zusatz"));
  };
  S().pic_Themenseiten_MouseDown(0);
  EXPECT_EQ(Fensternamen(), (QStringList{"frm_HotSpot.Hotspot_Seite_Initialisieren", "frm_HotSpot.Show"}));
  EXPECT_EQ(gelesen, "Wald");
  EXPECT_FALSE(S().isLoaded());
  EXPECT_FALSE(S().Wechsel_laeuft);
  // The entry carries the topic page's id and title. Its Zusatz is Kernbuch although the topic
  // page itself belongs to Tierlex.
  ASSERT_EQ(Verlauf_Anzahl, 1);
  EXPECT_EQ(Verlauf_Liste[0].Eintrag, 7);
  EXPECT_EQ(Verlauf_Liste[0].Lexikon, 8);
  EXPECT_EQ(Verlauf_Liste[0].Text, "Tiere im Wald");
  EXPECT_EQ(Verlauf_Liste[0].Zusatz, "Kernbuch");
}

TEST_F(WechselTest, AFullHistoryDropsItsOldestEntryForATopicPage) {
  Starten_auf_Startseite();
  // Fills the history with the entries 100 to 118. The topic page then pushes out 100, so the
  // count stays 19, 101 moves to index 0 and the page's id 7 stands at index 18.
  for (int i = 0; i < 19; ++i) Verlauf_Hinzufuegen(100 + i, "alt", 0, QString());
  S().pic_Themenseiten_MouseDown(0);
  EXPECT_EQ(Verlauf_Anzahl, 19);
  EXPECT_EQ(Verlauf_Liste[0].Eintrag, 101);
  EXPECT_EQ(Verlauf_Liste[18].Eintrag, 7);
}

TEST_F(WechselTest, APageThatDoesNotOpenLeavesTheStartPageUsable) {
  Starten_auf_Startseite();
  plat::ModalHook hook([](plat::ModalRequest&) { return plat::vbOK; });
  // Set by hand because the page is opened directly here, without a row's click; the failed
  // opening must clear it, or the start page would ignore later presses.
  S().Wechsel_laeuft = true;
  S().Themenseite_anzeigen("Gibt es nicht", false);  // no row: the title is taken as the table
  ASSERT_EQ(hook.messageBoxes().size(), 1);
  EXPECT_TRUE(hook.messageBoxes()[0].text.contains("Gibt es nicht"));
  EXPECT_TRUE(S().isLoaded());
  EXPECT_FALSE(S().Wechsel_laeuft);
  fenster_da = false;  // the page's own set-up fails, and says so itself
  S().pic_Themenseiten_MouseDown(0);
  EXPECT_TRUE(S().isLoaded());
  EXPECT_FALSE(S().Wechsel_laeuft);
  // The set-up is the last recorded call: after its failure no Show follows.
  EXPECT_EQ(Fensternamen().last(), "frm_HotSpot.Hotspot_Seite_Initialisieren");
  EXPECT_EQ(hook.messageBoxes().size(), 1) << "no second box over the page's own";
}

TEST_F(WechselTest, RowsLightUpUnderThePointer) {
  Starten_auf_Startseite();
  plat::PictureBox* z = S().pic_Themenseiten(0);
  S().pic_Themenseiten_MouseMove(0, 10, 10);
  EXPECT_EQ(z->ForeColor(), plat::rgb(255, 255, 255));
  // With the capture the row also receives moves outside its own area, which is how it learns that
  // the pointer has left.
  EXPECT_EQ(plat::GetCapture(), z);
  // An x of -1 lies just left of the row: the colour goes back and the capture is given up, so
  // other controls get the mouse again.
  S().pic_Themenseiten_MouseMove(0, -1, 10);
  EXPECT_EQ(z->ForeColor(), plat::rgb(165, 165, 165));
  EXPECT_EQ(plat::GetCapture(), nullptr);
}

TEST_F(WechselTest, TheCalendarOpensOverTheMainWindowOnKernbuch) {
  Starten_auf_Startseite();
  S().LoadKalendarium();
  EXPECT_EQ(Fensternamen(), QStringList{"frm_Kalendarium.ShowModal"});
  // The main window is the owner, so it has to be loaded and visible before the calendar opens
  // over it.
  EXPECT_EQ(fenster[0].owner, &K());
  EXPECT_FALSE(S().isLoaded());
  EXPECT_TRUE(K().Visible());
  EXPECT_EQ(K().Tag(), "Kernbuch");
}

TEST_F(WechselTest, TheUpdateButtonStartsTheServiceProgramAndEnds) {
  Starten_auf_Startseite();
  Verlauf_Hinzufuegen(1, "x", 0, QString());
  // Records program starts in place of running them, so no service program is needed.
  plat::ProgramStartRecorder starts;
  // The end of the program arrives as an exception, which lets the test go on and look at the
  // recorded start.
  EXPECT_THROW(S().btn_Update_MouseDown(), plat::ProgramEnd);
  ASSERT_EQ(starts.starts().size(), 1);
  // Accepts the name with and without the Windows suffix, in any letter case.
  EXPECT_TRUE(starts.starts()[0].program.endsWith("service.exe", Qt::CaseInsensitive) ||
              starts.starts()[0].program.endsWith("service", Qt::CaseInsensitive));
  EXPECT_EQ(starts.starts()[0].arguments, QStringList{"update"});
}

TEST_F(WechselTest, AServiceProgramThatDoesNotStartLeavesTheEncyclopediaRunning) {
  Starten_auf_Startseite();
  // With false each start counts as failed; the page then shows one message and the program does
  // not end.
  plat::ProgramStartRecorder starts(false);
  plat::ModalHook hook([](plat::ModalRequest&) { return plat::vbOK; });
  S().btn_Update_MouseDown();
  EXPECT_FALSE(plat::isEnding());
  EXPECT_EQ(hook.messageBoxes().size(), 1);
}

TEST_F(WechselTest, MinimiseHidesTheStartPageAndCloseAsksOnce) {
  Starten_auf_Startseite();
  S().Show();
  S().pic_Minimieren_MouseDown();
  EXPECT_EQ(Aktive_Seite, "Startseite");
  EXPECT_FALSE(S().Visible());
  EXPECT_TRUE(S().isLoaded());
  int gefragt = 0;
  // Presses the close button again from inside the open question. The nested press must return
  // without a second question, so the count stays at 1.
  plat::ModalHook hook([&](plat::ModalRequest& r) {
    if (r.form && r.form->Name() == "frm_Beenden") {
      ++gefragt;
      S().btn_Ende_MouseDown();  // a second press while the question is open
    }
    return 0;
  });
  S().btn_Ende_MouseDown();
  EXPECT_EQ(gefragt, 1);
  EXPECT_EQ(hook.requests()[0].owner, &S());
}

}  // namespace
}  // namespace startseite
