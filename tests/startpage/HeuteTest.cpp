// Today's page: its markup for a fixed date, its article links into the main
// window, the other links, the arrows' repeat and Startseite_Refresh.
#include "StartseiteTestSupport.h"
#include "platform/forms/Timer.h"

namespace startseite {
namespace {

// Tests today's page as markup from Heute_Markup and as a window that is clicked. Events are added
// before the start, since the page is laid out while the form loads. A click takes a point from
// Link_Mitte, goes through Seite_MouseDown and is judged by which form is loaded, by the history
// and by Wechsel_laeuft, which stays set after a change of window and is false when the page
// remains.
class HeuteTest : public StartseiteTest {
 protected:
  qint64 willkommen = 0, igel = 0, wal = 0;
  void SetUp() override {
    StartseiteTest::SetUp();
    willkommen = b.addHeadword({.druckwort = "Willkommen"});
    igel = b.addHeadword({.druckwort = "Igel", .artikel = "Der <B_F>Igel<D>."});
    // Lies in Tierlex, which makes it the article outside the selection in the test of the
    // question dialog.
    wal = b.addHeadword({.druckwort = "Wal", .sections = {"Tierlex"}, .artikel = "Der Wal."});
    b.setProgramm("Starteintrag", "Willkommen");
  }
};

TEST_F(HeuteTest, TheMarkupListsTheDaysEventsNewestFirst) {
  // Added oldest first, so the descending years must come from the markup. The last two events
  // share just the day or just the month with the date asked for.
  b.addEvent(5, 3, 1953, "Stalin stirbt.");
  b.addEvent(5, 3, 2001, "Ein <L_7>Link<END>.");
  b.addEvent(5, 4, 1999, "Anderer Monat.");
  b.addEvent(6, 3, 1999, "Anderer Tag.");
  Starten(false);
  // Day and month go in as two digits, day first; the heading drops the leading zero, so 05
  // becomes 5.
  EXPECT_EQ(Heute_Markup("05", "03"),
            "<B_G><B_F>... am 5. März ? <D>"
            "<NZ><NZ><B_F>2001<D><NZ>Ein <L_7>Link<END>."
            "<NZ><NZ><B_F>1953<D><NZ>Stalin stirbt.");
  EXPECT_EQ(Heute_Markup("20", "12"), "<B_G><B_F>... am 20. Dezember ? <D>");
  EXPECT_EQ(Heute_Markup("01", "01"), "<B_G><B_F>... am 1. Januar ? <D>");
}

TEST_F(HeuteTest, TheLayoutDrawsTodaysPage) {
  b.addEvent(5, 3, 1953, "Stalin stirbt.");
  Starten_auf_Startseite();
  EXPECT_TRUE(S().Heute_Text.startsWith("<B_G><B_F>... am 5. März ? <D>"));
  EXPECT_TRUE(S().Heute_Text.endsWith("Stalin stirbt."));
  EXPECT_GT(Artikel_Zeilenzahl, 0);
}

TEST_F(HeuteTest, AnArticleLinkOpensTheArticleInTheMainWindowWithOneHistoryEntry) {
  b.addEvent(5, 3, 1990, QString("Tag des <L_%1>Igels<END>.").arg(igel));
  Starten_auf_Startseite();
  // Targets of article links start with XXX, followed by the headword's number.
  const QPointF p = Link_Mitte("XXX");
  S().Seite_MouseDown(p.x(), p.y());
  EXPECT_FALSE(S().isLoaded());
  EXPECT_TRUE(K().isLoaded());
  EXPECT_TRUE(K().Visible());
  EXPECT_EQ(K().Tag(), "Kernbuch");
  EXPECT_EQ(K().Seite->Tag(), QString::number(igel));
  EXPECT_EQ(K().Liste(0)->Tag(), QString::number(igel));
  ASSERT_EQ(Verlauf_Anzahl, 1);
  EXPECT_EQ(Verlauf_Liste[0].Eintrag, igel);
  EXPECT_EQ(Verlauf_Liste[0].Lexikon, 0);
  EXPECT_TRUE(S().Wechsel_laeuft);
}

TEST_F(HeuteTest, AnArticleOutsideTheSelectionAsksAndNoKeepsTheStartPage) {
  b.addEvent(5, 3, 1990, QString("Der <L_%1>Wal<END>.").arg(wal));
  Starten_auf_Startseite();
  int gefragt = 0;
  // Answers in the user's place and has to exist before the click, because the dialog opens during
  // it.
  plat::ModalHook hook([&](plat::ModalRequest& r) {
    if (r.form && r.form->Name() == "frm_Info") {
      ++gefragt;
      Antwort_Ja = false;
      r.form->Unload();
    }
    return 0;
  });
  const QPointF p = Link_Mitte("XXX");
  S().Seite_MouseDown(p.x(), p.y());
  EXPECT_EQ(gefragt, 1);
  EXPECT_TRUE(S().isLoaded());
  EXPECT_FALSE(S().Wechsel_laeuft);
  EXPECT_EQ(Verlauf_Anzahl, 0);
}

TEST_F(HeuteTest, PlainTextAndOtherLinksLeaveTheStartPageUsable) {
  b.addEvent(5, 3, 1990, "Ein <PIC \"HDD:bild.jpg\", \"Bild\"> und Text.");
  Starten_auf_Startseite();
  const QPointF p = Link_Mitte("PIC");
  S().Seite_MouseDown(p.x(), p.y());
  EXPECT_TRUE(S().isLoaded());
  EXPECT_FALSE(S().Wechsel_laeuft);
  S().Seite_MouseDown(1, 1);
  EXPECT_TRUE(S().isLoaded());
  EXPECT_FALSE(S().Wechsel_laeuft);
  // The section button still leaves the page, so neither click before has blocked it.
  S().btn_Lexikon_MouseDown(0);
  EXPECT_FALSE(S().isLoaded());
}

TEST_F(HeuteTest, TheFirstHoldRepeatsAfter300MsThenEvery10MsAlsoForLaterHolds) {
  QString lang;
  // Forty lines overflow the page; otherwise there would be nothing to scroll.
  for (int i = 0; i < 40; ++i) lang += QString("Zeile %1<NZ>").arg(i);
  b.addEvent(5, 3, 1990, lang);
  Starten_auf_Startseite();
  plat::Timer* t = S().Timer1;
  EXPECT_EQ(t->Interval(), 300);
  EXPECT_TRUE(t->Enabled());
  S().Timer1_Timer();  // no arrow held: the timer stops
  EXPECT_FALSE(t->Enabled());
  S().btn_Artikel_Unten.MouseDown(0, 1, 0, 0, 0);
  EXPECT_TRUE(t->Enabled());
  EXPECT_EQ(t->Interval(), 300);
  // The tick is called by hand, without waiting. The first one moves a line and shortens the
  // interval from 300 to 10.
  S().Timer1_Timer();
  EXPECT_EQ(Artikel_Startzeile, 1);
  EXPECT_EQ(t->Interval(), 10);
  S().btn_Artikel_MouseUp();
  EXPECT_FALSE(t->Enabled());
  // Releasing stops the timer but keeps the 10, so later holds have no long first delay.
  EXPECT_EQ(t->Interval(), 10);
  S().btn_Artikel_Oben.MouseDown(1, 0, 0, 0);
  S().Timer1_Timer();
  EXPECT_EQ(Artikel_Startzeile, 0);
  S().Timer1_Timer();  // at the top nothing moves
  EXPECT_EQ(Artikel_Startzeile, 0);
}

TEST_F(HeuteTest, RefreshRedrawsForTodayAndClearsTheBusyFlagExceptInEditionTwo) {
  b.addEvent(5, 3, 1990, "März.");
  b.addEvent(6, 3, 1991, "Später.");
  Starten_auf_Startseite();
  S().Unload();
  S().Wechsel_laeuft = true;
  // The date moves on while the page is closed; the refresh must load it again with the event of 6
  // March.
  heute = QDate(2026, 3, 6);
  S().Startseite_Refresh();
  EXPECT_TRUE(S().isLoaded());
  EXPECT_FALSE(S().Wechsel_laeuft);
  EXPECT_TRUE(S().Heute_Text.endsWith("Später."));
  S().Unload();
  // In edition 2 the refresh returns without effect: the form stays unloaded and the flag keeps
  // its value.
  Programm_Version = "2";
  S().Wechsel_laeuft = true;
  S().Startseite_Refresh();
  EXPECT_FALSE(S().isLoaded());
  EXPECT_TRUE(S().Wechsel_laeuft);
}

}  // namespace
}  // namespace startseite
