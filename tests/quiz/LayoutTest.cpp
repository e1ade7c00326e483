// The quiz page's load: its layout for both designs, the ring of countdown
// dots, the settings it forces, the set-up options with their click sound,
// and the minimise picture.
#include "QuizTestSupport.h"
#include "shell/frm_Hintergrund.h"
#include "shell/frm_Minimieren.h"

namespace quiztest {
namespace {

// Checks where the load puts things. Controls placed directly on the window are measured in twips
// and go through px, while those inside the question area use its own pixels and are compared as
// they are. The screen size and any settings to be overridden have to be in place before the page
// is opened.
class LayoutTest : public QuizTest {
 protected:
  void SetUp() override {
    QuizTest::SetUp();
    Fragen(1);
  }
  // Converts twips to pixels; at 15 twips to the pixel, 3000 twips are 200 pixels.
  static double px(double twips) { return twips / Twips_pro_Pixel; }
  // The right edge of a window control in pixels.
  static double Rechts(plat::Control* c) { return px(c->Left() + c->Width()); }
  // The tolerance absorbs the rounding of the expected places, which are written with one or two
  // decimals.
  static void Nahe(double ist, double soll) { EXPECT_NEAR(ist, soll, 0.06); }
};

TEST_F(LayoutTest, TheLoadForcesOnePlayerTenQuestionsThirtySecondsAndSoundWithOneClick) {
  // Starts without opening the quiz page, so that the settings can first be given values which the
  // load has to replace.
  Starten(false);
  Spielerzahl = 2;
  Fragen_pro_Spieler = 50;
  Zeit_pro_Frage = 10;
  Sound_an = false;
  Quiz_starten();
  EXPECT_EQ(Spielerzahl, 1);
  EXPECT_EQ(Fragen_pro_Spieler, 10);
  EXPECT_EQ(Zeit_pro_Frage, 30);
  EXPECT_TRUE(Sound_an);
  // Several options are set during the load, but only one click may be heard.
  EXPECT_EQ(Klaenge(), QStringList{"richtig"});
  EXPECT_TRUE(Q().Visible());
  EXPECT_EQ(Q().Caption(), QStringLiteral("Multimedia Quiz"));
  // The markers stand left of "10", "30" and "1"; the sound reads "An" with the tick.
  EXPECT_DOUBLE_EQ(Q().pic_Auswahlpunkt(0)->Left() + 28 * Twips_pro_Pixel, Q().lbl_Fragenzahl(0)->Left());
  // Marker 0 belongs to the number of questions, 1 to the time and 2 to the players. A marker
  // stands 28 pixels left of its option; the time's default is the third label, index 2.
  EXPECT_DOUBLE_EQ(Q().pic_Auswahlpunkt(1)->Left() + 28 * Twips_pro_Pixel, Q().lbl_Zeit(2)->Left());
  EXPECT_DOUBLE_EQ(Q().pic_Auswahlpunkt(2)->Left() + 28 * Twips_pro_Pixel, Q().lbl_Spielerzahl(0)->Left());
  EXPECT_EQ(Q().lbl_AusAn->Caption(), QStringLiteral("An"));
  EXPECT_TRUE(Q().pic_SoundAn->Visible());
  EXPECT_FALSE(Q().pic_SoundAus->Visible());
  EXPECT_TRUE(Q().Fragen_Container->isHidden());
  EXPECT_TRUE(Q().Info->isHidden());
  EXPECT_TRUE(Q().lbl_Spieler(1)->isHidden());  // one player at the moment of the load
}

TEST_F(LayoutTest, At800x600TheDesignStandsUnscaled) {
  Quiz_Oeffnen();
  EXPECT_DOUBLE_EQ(Skalierung, 1.0);
  Nahe(px(Q().Width()), 800);
  Nahe(px(Q().Height()), 600);
  Nahe(px(Q().Menubalken->Top()), 94);
  Nahe(px(Q().Btn_Start->Left()), 190.6);
  Nahe(px(Q().Btn_Stop->Left()), 230.6);
  Nahe(px(Q().Btn_Zurueck->Left()), 268.6);
  Nahe(px(Q().Fragen_Container->Top()), 112);
  // The area starts at 112 and is 488 high, so it ends at the window's lower edge of 600.
  Nahe(px(Q().Fragen_Container->Height()), 488);
  Nahe(px(Q().btn_Ende->Left()), 782.81);
  Nahe(px(Q().btn_Ende->Top()), 93.75);
  Nahe(px(Q().pic_Minimieren->Left()), 765.62);
  // Question area, in its own pixels.
  EXPECT_DOUBLE_EQ(Q().lbl_Antwort(2)->Top(), 236);
  EXPECT_DOUBLE_EQ(Q().pic_Gebiet->Left(), 92);
  EXPECT_DOUBLE_EQ(Q().btn_Weiter->Top(), 390);
  // The information box lies on the window and not in the question area, hence px and coordinates
  // counted from the window's corner.
  Nahe(px(Q().Info->Left()), 82);
  Nahe(px(Q().Info->Top()), 412);
  // The ring: dot 1 above the seconds label, dot 6 below it, 8 and 9 to its right.
  const struct {
    int punkt;
    double x, y;
  } ring[] = {{1, 699.5, 8}, {6, 699.5, 72}, {8, 729.0, 49.9}, {9, 729.0, 30.1}, {11, 699.5, 8}};
  // Dots 8 and 9 mirror each other about the height 40, the middle between dot 1 at 8 and dot 6 at
  // 72. Dot 11 repeats the place of dot 1.
  for (const auto& r : ring) {
    SCOPED_TRACE(r.punkt);
    EXPECT_NEAR(Q().pic_Zeit_Punkt(r.punkt)->Left(), r.x, 0.1);
    EXPECT_NEAR(Q().pic_Zeit_Punkt(r.punkt)->Top(), r.y, 0.1);
    EXPECT_TRUE(Q().pic_Zeit_Punkt(r.punkt)->Visible());
  }
  EXPECT_FALSE(Q().pic_Zeit_Punkt.exists(12));
  // Score lines end at dot 9; the rule runs from the answers to dot 9 above them;
  // the information box ends 5 pixels above the rule.
  EXPECT_DOUBLE_EQ(Q().lbl_Spieler(0)->Left() + Q().lbl_Spieler(0)->Width(), Q().pic_Zeit_Punkt(9)->Left());
  EXPECT_DOUBLE_EQ(Q().Line1->Y1(), 436);
  EXPECT_DOUBLE_EQ(Q().Line1->X1(), 92);
  EXPECT_DOUBLE_EQ(Q().Line1->X2(), Q().pic_Zeit_Punkt(9)->Left());
  // The rule is at 436 inside an area that starts at 112, so the box ends at 112 + 436 - 5 = 543
  // on the window. With its top at 412 that makes it 131 high.
  Nahe(px(Q().Info->Top() + Q().Info->Height()), 112 + 436 - 5);
  Bildschirmfoto(Q().window(), QStringLiteral("einstellungen_800"));
}

TEST_F(LayoutTest, At1024x768EveryPlaceIsScaled) {
  // Width and height have to be set before the page is opened, since the scale is worked out in
  // the load.
  breite = 1024;
  hoehe = 768;
  Quiz_Oeffnen();
  EXPECT_DOUBLE_EQ(Skalierung, 1.28);
  Nahe(px(Q().Width()), 1024);
  Nahe(px(Q().Height()), 768);
  Nahe(px(Q().Btn_Start->Left()), 190.6 * 1.28);
  // The 93.75 of the small design times 1.28 gives 120.
  Nahe(px(Q().btn_Ende->Top()), 120);
  Nahe(px(Q().pic_Minimieren->Top()), 120);
  EXPECT_DOUBLE_EQ(Q().lbl_Antwort(1)->Top(), 200 * 1.28);
  EXPECT_DOUBLE_EQ(Q().lbl_Antwort(1)->Width(), 320 * 1.28);
  EXPECT_DOUBLE_EQ(Q().lbl_Antwort(1)->FontSize(), 8.25 * 1.28);
  EXPECT_DOUBLE_EQ(Q().btn_Weiter->Top(), 390 * 1.28);
  EXPECT_DOUBLE_EQ(Q().pic_Gebiet->Top(), 32);  // its top is not scaled
  // Dot 1 centred above the scaled label.
  const double Lx = 692 * 1.28, Lw = 31 * 1.28;
  // The label's middle is 885.76 + 19.84 = 905.6. Half a scaled dot, 10.24, is taken off, which
  // puts the dot at 895.36; unscaled the same sum gives 699.5.
  EXPECT_NEAR(Q().pic_Zeit_Punkt(1)->Left(), Lx + Lw / 2 - 8 * 1.28, 0.1);
  EXPECT_TRUE(Q().Hintergrund_oben->picture().width() == 1024);
  Bildschirmfoto(Q().window(), QStringLiteral("einstellungen_1024"));
}

TEST_F(LayoutTest, AWideButLowScreenGetsTheWideDesignSixHundredHigh) {
  // The width alone decides the scale: 1280 is enough for the 1024 design. The height of 700 does
  // not reach 768, so the window stays 600 high with the scale still at 1.28.
  breite = 1280;
  hoehe = 700;
  Quiz_Oeffnen();
  EXPECT_DOUBLE_EQ(Skalierung, 1.28);
  Nahe(px(Q().Width()), 1024);
  Nahe(px(Q().Height()), 600);
}

TEST_F(LayoutTest, OptionsMoveTheirMarkerAndClickWhileTheSoundIsOn) {
  Quiz_Oeffnen();
  Q().lbl_Spielerzahl(1)->fireClick();
  EXPECT_EQ(Spielerzahl, 2);
  EXPECT_DOUBLE_EQ(Q().pic_Auswahlpunkt(2)->Left() + 28 * Twips_pro_Pixel, Q().lbl_Spielerzahl(1)->Left());
  EXPECT_TRUE(Q().lbl_Spieler(1)->isHidden());  // the game shows it when it starts
  Q().lbl_Fragenzahl(2)->fireClick();
  EXPECT_EQ(Fragen_pro_Spieler, 50);
  EXPECT_DOUBLE_EQ(Q().pic_Auswahlpunkt(0)->Left() + 28 * Twips_pro_Pixel, Q().lbl_Fragenzahl(2)->Left());
  Q().lbl_Zeit(1)->fireClick();
  EXPECT_EQ(Zeit_pro_Frage, 20);
  // One click per chosen option. The click of the load is not in the log any more at this point.
  EXPECT_EQ(Klaenge(), (QStringList{"richtig", "richtig", "richtig"}));
  // Emptied so that the silence after switching off can be checked from here on.
  media->clearLog();
  Q().lbl_AusAn->fireClick();  // off: silent
  Q().lbl_Fragenzahl(1)->fireClick();
  Q().lbl_Zeit(0)->fireClick();
  // The options still take effect while the sound is off; only their click is missing.
  EXPECT_EQ(Fragen_pro_Spieler, 25);
  EXPECT_EQ(Zeit_pro_Frage, 10);
  EXPECT_TRUE(Klaenge().isEmpty());
  Q().lbl_AusAn->fireClick();  // on again: one click
  EXPECT_TRUE(Sound_an);
  EXPECT_EQ(Q().lbl_AusAn->Caption(), QStringLiteral("An"));
  EXPECT_EQ(Klaenge(), QStringList{"richtig"});
}

TEST_F(LayoutTest, TheTickTurnsTheSoundOffSilentlyAndTheCrossOnWithAClick) {
  Quiz_Oeffnen();
  Q().pic_SoundAn->fireClick();
  EXPECT_FALSE(Sound_an);
  EXPECT_EQ(Q().lbl_AusAn->Caption(), QStringLiteral("Aus"));
  EXPECT_TRUE(Q().pic_SoundAus->Visible());
  EXPECT_FALSE(Q().pic_SoundAn->Visible());
  // The sound is already off when the click would be played, so switching off is silent and
  // switching on is heard.
  EXPECT_TRUE(Klaenge().isEmpty());
  Q().pic_SoundAus->fireClick();
  EXPECT_TRUE(Sound_an);
  EXPECT_EQ(Q().lbl_AusAn->Caption(), QStringLiteral("An"));
  EXPECT_EQ(Klaenge(), QStringList{"richtig"});
}

TEST_F(LayoutTest, TheMinimisePictureHoversAndHandsThePageToTheTaskBar) {
  Quiz_Oeffnen();
  // Chooses a value other than the load's default of 10, so that the check at the end can tell a
  // kept page from a newly loaded one.
  Q().lbl_Fragenzahl(1)->fireClick();
  plat::PictureBox* m = Q().pic_Minimieren;
  m->fireMouseMove(0, 0, m->ScaleWidth() / 2, m->ScaleHeight() / 2);
  EXPECT_EQ(m->picture().image(), Q().pic_Minimieren_B->picture().image());
  // A point 50 beyond the right edge counts as having left the picture, which brings the normal
  // image back.
  m->fireMouseMove(0, 0, m->ScaleWidth() + 50, 0);
  EXPECT_EQ(m->picture().image(), Q().pic_Minimieren_A->picture().image());
  m->fireMouseDown(plat::vbRightButton, 0, 1, 1);
  EXPECT_EQ(Aktive_Seite, QStringLiteral("Quiz"));
  EXPECT_FALSE(Q().Visible());
  // The page is hidden but stays loaded, which is what keeps the player's settings.
  EXPECT_TRUE(Q().isLoaded());
  // Restoring the task bar window brings the page back.
  frm_Minimieren_().setWindowState(plat::vbNormal);
  EXPECT_TRUE(Q().Visible());
  // A new load would have forced 10 questions again, so the 25 shows that the page was only hidden
  // and shown.
  EXPECT_EQ(Fragen_pro_Spieler, 25);
  EXPECT_DOUBLE_EQ(Q().pic_Auswahlpunkt(0)->Left() + 28 * Twips_pro_Pixel, Q().lbl_Fragenzahl(1)->Left());
}

}  // namespace
}  // namespace quiztest
