// The two timers, driven by calling their handlers: the repeat of a held list
// or page arrow with its intervals, the ends of the article, and the redraw permit.
#include "Kernbuch2TestSupport.h"

namespace kernbuch2 {
namespace {

class TimerTest : public KernbuchTest {
 protected:
  void SetUp() override {
    KernbuchTest::SetUp();
    b.setProgramm("Starteintrag", "lang");
    QString lang;
    // The article must be longer than the window can show, since the page tests need a last start
    // line above 2; the extra headwords give the list room to move by an entry.
    for (int i = 1; i <= 60; ++i) lang += QStringLiteral("Zeile %1<NZ>").arg(i);
    b.addHeadword({.druckwort = "Lang", .artikel = lang});
    for (int i = 0; i < 30; ++i)
      b.addHeadword({.druckwort = QStringLiteral("Wort %1").arg(i, 2, 10, QChar('0'))});
  }
  plat::Timer* T1() { return K().Timer1; }
  // Comparing this revision before and after a tick shows whether the page was drawn, even where
  // the start line stays the same.
  quint64 Bild() { return K().Seite->canvas().revision(); }
};

TEST_F(TimerTest, WithoutAHeldArrowTheFirstTickStopsTheTimer) {
  Starten();
  T1()->setEnabled(true);
  // Neither scroll direction has been set in this test, so the handler finds nothing to repeat and
  // switches its own timer off.
  K().Timer1_Timer();
  EXPECT_FALSE(T1()->Enabled());
}

TEST_F(TimerTest, HeldListArrowMovesOneEntryPerTickAtFiftyMilliseconds) {
  Starten();
  const QString erste = Zeilentag(0);
  const QString zweite = Zeilentag(1);
  // The starting interval differs from the expected one, so the 50 checked below has to come from
  // the handler.
  T1()->setInterval(300);
  T1()->setEnabled(true);
  Listen_Scrollrichtung = 1;
  K().Timer1_Timer();
  EXPECT_EQ(Zeilentag(0), zweite);
  EXPECT_EQ(T1()->Interval(), 50);
  EXPECT_TRUE(T1()->Enabled());
  Listen_Scrollrichtung = -1;
  K().Timer1_Timer();
  EXPECT_EQ(Zeilentag(0), erste);
  EXPECT_EQ(T1()->Interval(), 50);
}

TEST_F(TimerTest, HeldPageArrowScrollsOneLinePerTickUntilTheEnd) {
  Starten();
  // The last start line is the line count less the lines in view: 60 lines with 20 in view would
  // give 40.
  const float ende = Artikel_Zeilenzahl - Artikel_Sichtzeilen;
  ASSERT_GT(ende, 2);
  T1()->setEnabled(true);
  Artikel_Scrollrichtung = 1;
  K().Timer1_Timer();
  EXPECT_EQ(Artikel_Startzeile, 1);
  EXPECT_EQ(Nur_Neuzeichnen, 1);
  EXPECT_EQ(T1()->Interval(), 10);
  while (Artikel_Startzeile < ende) K().Timer1_Timer();
  EXPECT_EQ(Artikel_Startzeile, ende);
  // At the end the timer keeps ticking without drawing.
  const quint64 bild = Bild();
  K().Timer1_Timer();
  EXPECT_EQ(Artikel_Startzeile, ende);
  EXPECT_EQ(Bild(), bild);
  EXPECT_TRUE(T1()->Enabled());
  // Reversing at the end takes effect with the very next tick, because the timer was left running
  // there.
  Artikel_Scrollrichtung = -1;
  K().Timer1_Timer();
  EXPECT_EQ(Artikel_Startzeile, ende - 1);
  EXPECT_NE(Bild(), bild);
}

TEST_F(TimerTest, HeldUpArrowOnTheFirstLineDrawsNothing) {
  Starten();
  ASSERT_EQ(Artikel_Startzeile, 0);
  const quint64 bild = Bild();
  T1()->setEnabled(true);
  Artikel_Scrollrichtung = -1;
  K().Timer1_Timer();
  EXPECT_EQ(Artikel_Startzeile, 0);
  EXPECT_EQ(Bild(), bild);
  EXPECT_EQ(T1()->Interval(), 10);
  EXPECT_TRUE(T1()->Enabled());
}

TEST_F(TimerTest, TheRedrawPermitComesBackWithEveryTick) {
  Starten();
  // The permit is withdrawn by hand, so the handler has to be what grants it again.
  Darstellung_Bereit = false;
  K().Timer2_Timer();
  EXPECT_TRUE(Darstellung_Bereit);
  EXPECT_EQ(K().Timer2->Interval(), 50);
  EXPECT_TRUE(K().Timer2->Enabled());
}

}  // namespace
}  // namespace kernbuch2
