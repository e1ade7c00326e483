// The quiz message box: its load, its title and text, its size and buttons.
#include "QuizTestSupport.h"
#include "shell/mod_Funktionen.h"

namespace quiztest {
namespace {

// Checks the quiz message box by itself, without a game. Info_vorbereiten fills in title and text.
// The title is drawn as graphics and cannot be read as a caption, so the tests compare pictures of
// the title bar with ones they draw themselves.
class MessageBoxTest : public QuizTest {
 protected:
  frm_QuizInfo& B() { return frm_QuizInfo_(); }
  // The title bar as a fresh load draws it with the title `titel`.
  QImage Titelbild_mit(const QString& titel) {
    // A freshly loaded box has already drawn its own title. The bar is wiped before the new text
    // is drawn, or the two would lie on top of each other. Since the box is unloaded here,
    // pictures of its earlier state have to be taken before this call.
    B().Unload();
    B().Titel->setAutoRedraw(true);
    B().Titel->Cls();
    B().Titel->setAutoRedraw(false);
    Titel_Beschriften(B().Titel, titel, plat::rgb(255, 255, 255));
    return Titelbild();
  }
  QImage Titelbild() { return B().Titel->canvas().composited(); }
  static double px(double twips) { return twips / Twips_pro_Pixel; }
};

TEST_F(MessageBoxTest, WithoutPreparationTheBoxReadsQuizInfo) {
  Starten(false);
  EXPECT_EQ(B().lbl_Text->Caption(), QStringLiteral("Info-Text"));
  // Kept before the comparisons, which unload the box and draw its title bar again.
  const QImage geladen = Titelbild();
  EXPECT_EQ(geladen, Titelbild_mit(QStringLiteral(" Quiz-Info")));
  // A different title has to give a different picture, or the match above could come from two
  // empty bars.
  EXPECT_NE(geladen, Titelbild_mit(QStringLiteral(" Ergebnis")));
}

TEST_F(MessageBoxTest, TheSecondPreparationReplacesTheFirstTitle) {
  Starten(false);
  // The expected picture has only the second title on it. The drawn text begins with a space that
  // Info_vorbereiten adds, as its callers pass the title without one.
  const QImage nur_zweiter = Titelbild_mit(QStringLiteral(" Ergebnis"));
  // The box starts afresh, so the first preparation below is the only source of an older title.
  B().Unload();
  B().Info_vorbereiten(QStringLiteral("Keine Punkte.."), QStringLiteral("eins"));
  B().Info_vorbereiten(QStringLiteral("Ergebnis"), QStringLiteral("zwei"));
  EXPECT_EQ(Titelbild(), nur_zweiter);
  EXPECT_EQ(B().lbl_Text->Caption(), QStringLiteral("zwei"));
}

TEST_F(MessageBoxTest, SizesAndPlacesAtBothDesigns) {
  for (int w : {800, 1024}) {
    SCOPED_TRACE(w);
    // At 1024 the width of 302 becomes 386.56 and the height of 141 becomes 180.48. The window's
    // own size is allowed half a pixel, the controls only a hundredth.
    const double s = w == 800 ? 1.0 : 1.28;
    breite = w;
    hoehe = w == 800 ? 600 : 768;
    Starten(false);
    B().Info_vorbereiten(QStringLiteral("Ergebnis"), QStringLiteral("x"));
    EXPECT_NEAR(px(B().Width()), 302 * s, 0.5);
    EXPECT_NEAR(px(B().Height()), 141 * s, 0.5);
    // The close button ends one pixel inside the right edge and starts one pixel above the top.
    EXPECT_NEAR(px(B().btn_Schliessen->Left() + B().btn_Schliessen->Width()), px(B().Width()) - 1, 0.01);
    EXPECT_NEAR(px(B().btn_Schliessen->Top()), -1, 0.01);
    EXPECT_NEAR(px(B().lbl_Text->Width()), 289 * s, 0.01);
    EXPECT_NEAR(px(B().lbl_Text->Height()), 77 * s, 0.01);
    EXPECT_NEAR(px(B().btn_Weiter->Left()), 124 * s, 0.01);
    EXPECT_NEAR(px(B().btn_Weiter->Top()), 112 * s, 0.01);
    EXPECT_EQ(B().lbl_Text->Alignment(), plat::vbCenter);
    // The title bar's picture is one pixel higher than the bar's height rounded to whole pixels.
    EXPECT_EQ(B().Titel->picture().height() - 1, int(std::lround(px(B().Titel->Height()))));
    Bildschirmfoto(B().window(), QStringLiteral("quizinfo_%1").arg(w));
    // The box is discarded and the globals are reset so that the next width is met by a new load.
    plat::Form::discardAll();
    Variablen_Zuruecksetzen();
  }
}

TEST_F(MessageBoxTest, ALongTextWrapsWithinTheLabel) {
  Starten(false);
  B().Info_vorbereiten(
      QStringLiteral("Keine Punkte.."),
      QStringLiteral("Leider waren Sie etwas zu langsam, daher gibt es diesmal keine Punkte !"));
  // The exact number of lines depends on the font, so only the wrapping itself is checked.
  EXPECT_GT(B().lbl_Text->shownLines().size(), 1);
}

TEST_F(MessageBoxTest, EitherButtonClosesTheBox) {
  Starten(false);
  B().Info_vorbereiten(QStringLiteral("a"), QStringLiteral("b"));
  B().btn_Weiter->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_FALSE(B().isLoaded());
  // The first button has unloaded the box; preparing it again loads a new one for the second
  // button.
  B().Info_vorbereiten(QStringLiteral("a"), QStringLiteral("b"));
  B().btn_Schliessen->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_FALSE(B().isLoaded());
}

}  // namespace
}  // namespace quiztest
