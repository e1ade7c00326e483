// The frame the dialogs share: bitmap folder by screen size, the panel-sized
// and the scaled window, the close button at the bar's right end, the drag.
#include "ShellTestSupport.h"
#include "platform/draw/Picture.h"
#include "shell/Dialogentwurf.h"
#include "shell/Dialograhmen.h"
#include "shell/mod_Variablen.h"

using namespace shelltest;

namespace {

// A dialog with nothing but the frame: a 4515 x 3615 panel, or a 5010 x 5610
// window scaled as a whole.
class frm_Rahmenprobe : public plat::Form {
 public:
  frm_Rahmenprobe() : Form(QStringLiteral("frm_Rahmenprobe")) {}
  plat::Ctl<plat::PictureBox> Titel{this, "Titel"};
  plat::Ctl<plat::PictureButton> btn_Schliessen{this, "btn_Schliessen", Titel};
  plat::Ctl<plat::PictureBox> Panel{this, "Panel"};
  // Chooses the branch in Form_Load, so it has to be set before Load(); a later change has no
  // effect on the loaded form.
  bool Ganzes_Fenster = false;

 protected:
  void Design() override {
    Dialogfenster_Entwerfen(*this);
    Titelleiste_Entwerfen(Titel);
    Schliessen_Entwerfen(btn_Schliessen);
    // 301 x 241 pixels at 15 twips each give the 4515 x 3615 twips the tests multiply by the
    // scale.
    Koerper_Entwerfen(Panel, 301, 241);
    // Only the whole-window case scales this size. In the panel case the window ends up as wide as
    // the panel instead.
    Move(0, 0, 5010, 5610);
  }
  void Form_Load() override {
    if (Ganzes_Fenster)
      Fensterrahmen_Aufbauen(*this, Titel, btn_Schliessen, QStringLiteral(" Artikel"));
    else
      Panelrahmen_Aufbauen(*this, Titel, Panel, btn_Schliessen, QStringLiteral(" Speichern unter"), 0,
                           Twips_pro_Pixel);
  }
};

class DialograhmenTest : public ShellTest {};

TEST_F(DialograhmenTest, BitmapFolderIsTheSmallOneOnlyOnExactly800x600) {
  struct Fall {
    int w, h;
    bool klein;
    double s;
  };
  // Folder and scale are decided separately: one row of pixels more, 800 x 601, already takes the
  // large bitmaps while the scale stays at 1.0.
  for (const Fall& f :
       {Fall{800, 600, true, 1.0}, Fall{800, 601, false, 1.0}, Fall{1024, 768, false, 1.28}}) {
    Vorbereiten(Standardinstallation(), f.w, f.h);
    EXPECT_EQ(Bitmap_Ordner(), f.klein ? Support_800x600_Pfad : Support_1024x768_Pfad) << f.w << "x" << f.h;
    EXPECT_DOUBLE_EQ(Skalierung, f.s);
  }
}

TEST_F(DialograhmenTest, PanelSizedWindowAndCloseButtonAtBothScales) {
  for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1024, 768}}) {
    Vorbereiten(Standardinstallation(), w, h);
    frm_Rahmenprobe f;
    f.Load();
    // Measured from the bitmap itself, so the expectation follows whichever bitmap set the screen
    // size selects.
    const double Balken = plat::loadPicture(Bitmap_Pfad(QStringLiteral("menubalken.bmp"))).height() *
                          Twips_pro_Pixel;  // the bitmap's height in pixels
    EXPECT_DOUBLE_EQ(f.Titel->Height(), Balken - Twips_pro_Pixel);
    EXPECT_NEAR(f.Panel->Width(), 4515 * Skalierung, 1);
    EXPECT_NEAR(f.Panel->Height(), 3615 * Skalierung, 1);
    // The panel starts at about 91 % of the bar's height (1 / 1.1), so the bar's lower edge
    // overlaps it.
    EXPECT_NEAR(f.Panel->Top(), f.Titel->Height() / 1.1, 1);
    // At 1.28 the panel is 5779.2 twips wide, which is 385.28 pixels; a window of whole pixels can
    // only come within one pixel of that.
    EXPECT_NEAR(f.Width(), f.Panel->Width(), Twips_pro_Pixel);  // whole pixels
    EXPECT_NEAR(f.Height(), f.Titel->Height() / 1.1 + f.Panel->Height() + Twips_pro_Pixel, 15);
    // One pixel inside the right edge, one pixel above the bar.
    EXPECT_NEAR(f.btn_Schliessen->Left() + f.btn_Schliessen->Width(), f.Width() - Twips_pro_Pixel, 1);
    EXPECT_DOUBLE_EQ(f.btn_Schliessen->Top(), -Twips_pro_Pixel);
    EXPECT_EQ(f.btn_Schliessen->ToolTipText(), QStringLiteral("schließen"));
    EXPECT_DOUBLE_EQ(f.Titel->FontSize(), Titelleiste_Schriftgroesse);
    f.Unload();
  }
}

TEST_F(DialograhmenTest, WindowScaledAsAWholeKeepsItsBarAtTheOrigin) {
  Vorbereiten(Standardinstallation(), 1024, 768);
  frm_Rahmenprobe f;
  f.Ganzes_Fenster = true;
  f.Load();
  // 5010 * 1.28 = 6412.8 twips are 427.52 pixels, hence the tolerance of one pixel, 15 twips.
  EXPECT_NEAR(f.Width(), 5010 * 1.28, 15);
  EXPECT_NEAR(f.Height(), 5610 * 1.28, 15);
  EXPECT_DOUBLE_EQ(f.Titel->Left(), 0);
  EXPECT_DOUBLE_EQ(f.Titel->Top(), 0);
  EXPECT_NEAR(f.btn_Schliessen->Left() + f.btn_Schliessen->Width(), f.Width() - Twips_pro_Pixel, 1);
}

TEST_F(DialograhmenTest, TitleBarDragMovesTheWindowByThePointersWay) {
  Vorbereiten(Standardinstallation());
  frm_Rahmenprobe f;
  f.Load();
  f.Move(1500, 1500);
  Titelleiste_Ziehen z;
  z.Bewegen(f, 900, 900);  // not pressed: nothing
  EXPECT_DOUBLE_EQ(f.Left(), 1500);
  z.Druecken(300, 60);
  // The pointer has gone 300 to the right and 150 down since Druecken, so the window goes from
  // 1500, 1500 to 1800, 1650.
  z.Bewegen(f, 600, 210);
  EXPECT_DOUBLE_EQ(f.Left(), 1800);
  EXPECT_DOUBLE_EQ(f.Top(), 1650);
  z.Loslassen();
  // Same pointer position as before the press: without a pressed button the window stays at 1800.
  z.Bewegen(f, 900, 900);
  EXPECT_DOUBLE_EQ(f.Left(), 1800);
}

}  // namespace
