// Topic pages built for one case each: a page that cannot be read completely,
// hover tags that fail or whose disc is missing, a click tag naming a missing
// page, the hotspot limit, and a title with an apostrophe in the history.
#include "Themenseiten_Fixture.h"
#include "platform/forms/MessageBox.h"
#include "shell/frm_CD_Suchen.h"
#include "shell/mod_Variablen.h"
#include "tools/media/Pictures.h"

namespace {

// Tests how a topic page behaves when its rows or tags are faulty. Each test first describes its
// page with Seite_Anlegen, then calls Starten and Seite_Oeffnen, and drives the open page with
// Zeigen for hovering and Klick for clicking. Modal requests raised meanwhile land in Anfragen
// through the Antworten hook, so a test can count message boxes and disc prompts separately. The
// remaining checks read the page's own counters and the global history.
class HotSpotFehlerTest : public Themenseiten_Test {
 protected:
  // A page of the general encyclopedia's menu with a picture and the given rows.
  void Seite_Anlegen(const QString& Titel, const QString& Tabelle, std::vector<tools::Hotspot> Zeilen,
                     bool mit_Bild = true) {
    tools::TopicPage p{
        .titel = Titel, .seitenname = Tabelle, .lexikon = QStringLiteral("kernbuch"), .sort = 1};
    // The picture row goes in ahead of the hotspot rows and has no hover or click tag, so it adds
    // nothing to the hotspot count.
    if (mit_Bild) p.rows.push_back({.zusatz = QStringLiteral("<START HDD:bild.jpg>")});
    for (auto& z : Zeilen) p.rows.push_back(z);
    b.addTopicPage(p);
  }
  void SetUp() override {
    Themenseiten_Test::SetUp();
    b.addFile(QStringLiteral("MM_Medien/Hotspot/bild.jpg"),
              [](const QString& p) { tools::writeHotspotPicture(p, QStringLiteral("Probe"), {}); });
    // The 60 by 60 size matters: the hover test derives its expected height from it. No fehlt.jpg
    // is added here, because that test needs a name without a file.
    b.addFile(QStringLiteral("MM_Medien/Hotspot/klein.jpg"), [](const QString& p) {
      tools::writeHoverPicture(p, QStringLiteral("klein"), {60, 60});
    });
  }
  // Message boxes and disc prompts, answered: OK, and the prompt cancelled.
  QList<plat::ModalRequest> Anfragen;
  // Declared after Anfragen, so the list exists before the hook can write to it and outlives it on
  // destruction. The cancel click is fired inside the hook, so the prompt's own handler runs
  // before the modal call returns.
  plat::ModalHook Antworten{[this](plat::ModalRequest& r) {
    Anfragen << r;
    if (auto* f = dynamic_cast<frm_CD_Suchen*>(r.form)) f->btn_Abbrechen->fireClick();
    return plat::vbOK;
  }};
  int Meldungen() const {
    int n = 0;
    for (const auto& r : Anfragen) n += r.kind == plat::ModalRequest::Kind::MessageBox;
    return n;
  }
  // Casts the stored form pointers again, so a recorded form must still exist when this is called.
  // A request without a form gives null and is not counted.
  int Disc_Fragen() const {
    int n = 0;
    for (const auto& r : Anfragen) n += dynamic_cast<frm_CD_Suchen*>(r.form) != nullptr;
    return n;
  }
};

TEST_F(HotSpotFehlerTest, APageThatCannotBeReadIsReportedAndNotShown) {
  // The faulty row stands between two good ones, so a count of 1 shows that reading stopped there;
  // carrying on to the third row would give 2.
  Seite_Anlegen(QStringLiteral("Kaputt"), QStringLiteral("TS_Kaputt"),
                {{.x1 = 0, .x2 = 50, .y1 = 0, .y2 = 50, .mouseClk = QStringLiteral("<THE TS_Kaputt>")},
                 {.zusatz = QStringLiteral("<STRIPE HDD:p0.jpg,LEN=2000>")},
                 {.x1 = 60, .x2 = 90, .y1 = 0, .y2 = 50, .mouseClk = QStringLiteral("<THE TS_Kaputt>")}});
  Starten();
  Seite_Oeffnen(QStringLiteral("Kaputt"));
  // An assertion rather than an expectation, because the next line indexes the list and must not
  // run when it is empty.
  ASSERT_EQ(Meldungen(), 1);
  EXPECT_EQ(Anfragen[0].title, QStringLiteral("Fehler"));
  EXPECT_TRUE(Kernbuch_Inneres().isLoaded()) << "the main window stays";
  EXPECT_FALSE(Seite().Visible());
  EXPECT_EQ(Seite().Hotspot_Anzahl, 1) << "the rows before the fault were read";
}

TEST_F(HotSpotFehlerTest, HoverSurvivesAMissingPictureAndAsksForAMissingDiscOnce) {
  Seite_Anlegen(
      QStringLiteral("Schwebe"), QStringLiteral("TS_Schwebe"),
      {{.x1 = 0,
        .x2 = 100,
        .y1 = 0,
        .y2 = 100,
        .mouseMov =
            QStringLiteral("<PIC HDD:klein.jpg,10,20><PIC HDD:fehlt.jpg,5,5><PIC HDD:klein.jpg,90,20>")},
       {.x1 = 200, .x2 = 300, .y1 = 0, .y2 = 100, .mouseMov = QStringLiteral("<PIC CD3:klein.jpg,10,10>")},
       {.x1 = 400,
        .x2 = 500,
        .y1 = 0,
        .y2 = 100,
        .mouseMov = QStringLiteral("<PIC HDD:klein.jpg,0,0><PIC HDD:klein.jpg,0,0><PIC HDD:klein.jpg,0,0>"
                                   "<PIC HDD:klein.jpg,0,0><PIC HDD:klein.jpg,0,0>")}});
  Starten();
  Seite_Oeffnen(QStringLiteral("Schwebe"));
  frm_HotSpot& s = Seite();
  Zeigen(50, 50);
  // The third tag names a file that exists, yet the count stays 1: the failure ends the rest of
  // the tag list.
  EXPECT_EQ(s.MM_Pic_Anzahl, 1) << "the picture before the missing one shows";
  // The tag's place 10,20 becomes 11,21, one more in each direction, and the height of 60 loses
  // two rows, giving 58.
  EXPECT_DOUBLE_EQ(s.HotSpot_MM_Pic(0)->Left(), 11);
  EXPECT_DOUBLE_EQ(s.HotSpot_MM_Pic(0)->Top(), 21);
  EXPECT_DOUBLE_EQ(s.HotSpot_MM_Pic(0)->Height(), 58);
  EXPECT_TRUE(s.Timer1->Enabled()) << "the check runs on";
  Zeigen(51, 50);
  EXPECT_EQ(s.MM_Pic_Anzahl, 1);
  // Three ticks over the same region, whose only picture is on the disc the hook refuses to
  // supply.
  for (int i = 0; i < 3; ++i) Zeigen(250, 50);
  EXPECT_EQ(Disc_Fragen(), 1) << "a cancelled disc is not asked for at every tick";
  EXPECT_EQ(s.MM_Pic_Anzahl, 0);
  Zeigen(450, 50);
  EXPECT_EQ(s.MM_Pic_Anzahl, 4) << "the fifth picture is not loaded";
  EXPECT_FALSE(s.HotSpot_MM_Pic(4)->Visible());
  EXPECT_EQ(Meldungen(), 0);
}

TEST_F(HotSpotFehlerTest, AnArticleWindowTagWhoseIdIsNoNumberIsAnErrorOfThePage) {
  Seite_Anlegen(QStringLiteral("Fenster"), QStringLiteral("TS_Fenster"),
                {{.x1 = 0, .x2 = 100, .y1 = 0, .y2 = 100, .mouseClk = QStringLiteral("<TXT Alpen>")},
                 {.x1 = 200, .x2 = 300, .y1 = 0, .y2 = 100, .mouseClk = QStringLiteral("<TXT 12 >")}});
  Starten();
  Seite_Oeffnen(QStringLiteral("Fenster"));
  // Picks the article window calls out of the fixture's recorded requests and keeps their
  // arguments, so an empty list means no such window was asked for.
  const auto Artikelfenster = [this] {
    QStringList ids;
    for (const Fensteranfrage& f : fenster)
      if (f.procedure == QLatin1String("Artikel_Anzeigen")) ids << f.argument;
    return ids;
  };
  Klick(50, 50);
  ASSERT_EQ(Meldungen(), 1);
  EXPECT_EQ(Anfragen[0].text, QStringLiteral("Es trat ein Fehler beim Bearbeiten der Seite auf.\r\n"
                                             "Bearbeitung kann nicht fortgesetzt werden."));
  EXPECT_TRUE(Artikelfenster().isEmpty()) << "no article 0";
  Klick(250, 50);
  EXPECT_EQ(Artikelfenster(), QStringList{QStringLiteral("12")}) << "blanks around the id are allowed";
  EXPECT_EQ(Meldungen(), 1);
}

TEST_F(HotSpotFehlerTest, ATagNamingAMissingPageEndsTheClickWithItsMessage) {
  Seite_Anlegen(QStringLiteral("Weiter"), QStringLiteral("TS_Weiter"),
                {{.x1 = 0, .x2 = 100, .y1 = 0, .y2 = 100, .mouseClk = QStringLiteral("<THE TS_Fehlt>")},
                 {.x1 = 200,
                  .x2 = 300,
                  .y1 = 0,
                  .y2 = 100,
                  .mouseClk = QStringLiteral("<POP 1,0,0> <THE TS_Weiter>")}});
  Starten();
  Seite_Oeffnen(QStringLiteral("Weiter"));
  const int vorher = Verlauf_Anzahl;
  // Holds a copy of the shared pointer, so the old recordset stays alive and the later comparison
  // proves it is the same object, not a new one at a reused address.
  const auto Seite_vorher = RS_Hotspot_Seite;
  Klick(50, 50);
  ASSERT_EQ(Meldungen(), 1);
  EXPECT_EQ(Anfragen[0].title, QStringLiteral("Fehler"));
  EXPECT_EQ(Anfragen[0].style, 48);
  EXPECT_EQ(Anfragen[0].text, QStringLiteral("Es trat ein Fehler beim Bearbeiten der Seite auf.\r\n"
                                             "Bearbeitung kann nicht fortgesetzt werden."));
  EXPECT_EQ(Verlauf_Anzahl, vorher + 1) << "the history entry made before the fault stays";
  EXPECT_EQ(RS_Hotspot_Seite, Seite_vorher);
  // A blank between two tags spoils the second one.
  Klick(250, 50);
  // Anfragen is not cleared between the clicks, so 2 means one message for each.
  EXPECT_EQ(Meldungen(), 2);
  EXPECT_TRUE(Seite().PopUp_Container->Visible()) << "the tag before the fault acted";
}

TEST_F(HotSpotFehlerTest, TheHotspotListHoldsAtMost251Entries) {
  std::vector<tools::Hotspot> Zeilen;
  // A row with both a hover and a click tag takes two entries, so 130 rows would need 260. The
  // limit of 251 falls inside row 126, and the nine left over raise a single message.
  for (int i = 0; i < 130; ++i)
    Zeilen.push_back({.x1 = double(i),
                      .x2 = double(i + 2),
                      .y1 = 0,
                      .y2 = 10,
                      .mouseMov = QStringLiteral("<X>"),
                      .mouseClk = QStringLiteral("<X>")});
  Seite_Anlegen(QStringLiteral("Voll"), QStringLiteral("TS_Voll"), Zeilen);
  Starten();
  Seite_Oeffnen(QStringLiteral("Voll"));
  EXPECT_EQ(Seite().Hotspot_Anzahl, 251);
  EXPECT_EQ(Meldungen(), 1) << "the missing hotspots are reported";
}

TEST_F(HotSpotFehlerTest, AHistoryEntryWhoseTitleHasAnApostropheOpensItsPage) {
  Seite_Anlegen(QStringLiteral("Bauer's Alm"), QStringLiteral("TS_Alm"),
                {{.x1 = 0, .x2 = 100, .y1 = 0, .y2 = 100, .mouseClk = QStringLiteral("<POP 1,0,0>")}});
  Seite_Anlegen(QStringLiteral("Start"), QStringLiteral("TS_Start"),
                {{.x1 = 0, .x2 = 100, .y1 = 0, .y2 = 100, .mouseClk = QStringLiteral("<POP 1,0,0>")}});
  Starten();
  Seite_Oeffnen(QStringLiteral("Start"));
  ASSERT_TRUE(Seite().Visible());
  // The entry names the page by its title alone, not by its table, so opening it depends on
  // finding that title. In a query built from raw text the apostrophe would end the quoted string
  // early.
  Verlauf_Hinzufuegen(-1, QStringLiteral("Bauer's Alm"), 8, QStringLiteral("Kernbuch"));
  // History positions count from 0, so this is the entry just added. Start was showing before, so
  // the source TS_Alm proves the page changed.
  Seite().Verlauf_Springen(Verlauf_Anzahl - 1);
  EXPECT_EQ(RS_Hotspot_Seite->source(), QStringLiteral("TS_Alm"));
  EXPECT_TRUE(Seite().Visible());
  EXPECT_EQ(Meldungen(), 0);
}

}  // namespace
