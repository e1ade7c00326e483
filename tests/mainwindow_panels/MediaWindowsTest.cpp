// The main window's handlers of its floating media windows: play, pause and
// stop, copy, close, and dragging a window by its title bar.
#include "PanelsTestSupport.h"
#include "platform/sys/Clipboard.h"
#include "tools/media/Sounds.h"

namespace panels {
namespace {

// Opens a sound, a text document or a picture in floating windows and works their buttons and
// title bars. SetUp puts the media files and rows in place before the start, and the helpers then
// open a medium by clicking its row or preview. Window parts are addressed by the window's number.
// Sound commands are read from the recording backend Mm, whose log a test clears just before the
// step it wants to observe. Title bar moves work in pairs through a shared counter, so the number
// of moves in a drag matters.
class MediaWindowsTest : public PanelsTest {
 protected:
  qint64 a = 0;
  // The base call comes first, since it sets up the recording backend. Files and rows must be in
  // the installation before Starten and Oeffnen read them.
  void SetUp() override {
    PanelsTest::SetUp();
    a = Wort(QStringLiteral("Fenster"));
    b.addFile(QStringLiteral("MM_Medien/Sounds/ton.wav"),
              [](const QString& p) { tools::writeWav(p, tools::SoundKind::Tone, 300); });
    b.addTextFile(QStringLiteral("MM_Medien/Texte/dok.txt"), "Erste Zeile des Dokuments.");
    // The second picture serves as the fourth medium in AClosedWindowMakesRoomForTheNextMedium.
    Bilder(a, 2);
    Medium(a, 1, QStringLiteral("ton.wav"), QStringLiteral("Ton"));
    Medium(a, 4, QStringLiteral("dok.txt"), QStringLiteral("Dokument"));
    Starten();
    Oeffnen(a);
  }
  // Opens media row r of the extra column (0 the sound, 1 the document) or the picture.
  int Oeffne_Zeile(int r) {
    K().Media_Item(r)->fireClick();
    // The count equals the number of the new window only while windows are being added. When a
    // closed window is reused the count stays, so the result would not name it.
    return Medienfenster_Anzahl;
  }
  int Oeffne_Bild() {
    K().pic_Vorschaubild(0)->fireClick();
    return Medienfenster_Anzahl;
  }
  QStringList Log() { return Mm->log(); }
};

TEST_F(MediaWindowsTest, PlayPauseStopAndCloseASound) {
  const int n = Oeffne_Zeile(0);
  ASSERT_EQ(n, 1);
  K().btn_Media_Pause(n)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  // The paused state is kept in the tag of the play button, and pressing play clears it.
  EXPECT_EQ(K().btn_Media_Play(n)->Tag(), "PAUSE");
  K().btn_Media_Play(n)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(K().btn_Media_Play(n)->Tag(), "");
  K().btn_Media_Stop(n)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  // The stopped state is kept in the stop button's own tag and is still there after closing.
  EXPECT_EQ(K().btn_Media_Stop(n)->Tag(), "STOP");
  Mm->clearLog();
  K().btn_Medium_schliessen(n)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  // Closing stops the sound and gives its device up; the window stays loaded for reuse.
  EXPECT_EQ(Log(), QStringList({"stop media1", "close media1"}));
  EXPECT_EQ(Mm->openDevices(), 0);
  EXPECT_TRUE(K().Media_Titel(n)->isHidden());
  EXPECT_TRUE(K().Bild(n)->isHidden());
  EXPECT_TRUE(K().btn_Media_Play(n)->isHidden());
  EXPECT_EQ(K().btn_Media_Stop(n)->Tag(), "STOP");
  // The count covers loaded windows, not visible ones, so closing does not lower it.
  EXPECT_EQ(Medienfenster_Anzahl, 1);
}

TEST_F(MediaWindowsTest, DraggingASoundWindowKeepsItPlaying) {
  const int n = Oeffne_Zeile(0);
  plat::PictureBox* bar = K().Media_Titel(n);
  plat::PictureBox* bild = K().Bild(n);
  const double x0 = bar->Left(), y0 = bar->Top();
  // Drops the commands from opening the sound, so the log below holds just those of the drag.
  Mm->clearLog();
  // Another button than the left one starts no drag.
  bar->fireMouseDown(plat::vbRightButton, 0, 300, 90);
  EXPECT_FALSE(K().Medienfenster_Ziehen);
  EXPECT_TRUE(bild->Visible());
  bar->fireMouseDown(plat::vbLeftButton, 0, 300, 90);
  EXPECT_TRUE(K().Medienfenster_Ziehen);
  // While dragging only the bar is shown; the other parts are hidden and put back in place on
  // release.
  EXPECT_TRUE(bild->isHidden());
  EXPECT_TRUE(K().btn_Media_Play(n)->isHidden());
  EXPECT_TRUE(K().btn_Media_Stop(n)->isHidden());
  // The first move moves the bar, the second only redraws it, the third moves again.
  bar->fireMouseMove(plat::vbLeftButton, 0, 800, 390);
  // The bar moves by the distance from the point of the press: 800 - 300 across and 390 - 90 down.
  EXPECT_DOUBLE_EQ(bar->Left(), x0 + 500);
  EXPECT_DOUBLE_EQ(bar->Top(), y0 + 300);
  bar->fireMouseMove(plat::vbLeftButton, 0, 900, 390);
  EXPECT_DOUBLE_EQ(bar->Left(), x0 + 500);
  bar->fireMouseMove(plat::vbLeftButton, 0, 400, 90);
  // Mouse positions are relative to the bar, which has already moved by 500, so 400 - 300 adds
  // another 100. The skipped move to 900 leaves no trace.
  EXPECT_DOUBLE_EQ(bar->Left(), x0 + 600);
  EXPECT_DOUBLE_EQ(bar->Top(), y0 + 300);
  bar->fireMouseUp(plat::vbLeftButton, 0, 400, 90);
  EXPECT_FALSE(K().Medienfenster_Ziehen);
  EXPECT_TRUE(bild->Visible());
  EXPECT_DOUBLE_EQ(bild->Left(), bar->Left());
  // The picture overlaps the bar by 15 twips, one pixel, so their borders coincide.
  EXPECT_DOUBLE_EQ(bild->Top(), bar->Top() + bar->Height() - 15);
  const double unten = bild->Top() + bild->Height();
  EXPECT_DOUBLE_EQ(K().btn_Media_Play(n)->Top(), unten);
  EXPECT_DOUBLE_EQ(K().btn_Media_Pause(n)->Left(), bar->Left() + K().btn_Media_Play(n)->Width());
  EXPECT_DOUBLE_EQ(K().btn_Media_Stop(n)->Left(),
                   K().btn_Media_Pause(n)->Left() + K().btn_Media_Pause(n)->Width());
  EXPECT_TRUE(K().btn_Media_Stop(n)->Visible());
  // A playing sound was never stopped; the release plays on.
  EXPECT_EQ(Log(), QStringList({"play media1"}));
  // A paused sound stays paused through a drag; the count of moves carries on.
  K().btn_Media_Pause(n)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  Mm->clearLog();
  bar->fireMouseDown(plat::vbLeftButton, 0, 300, 90);
  bar->fireMouseMove(plat::vbLeftButton, 0, 300, 90);  // the second of its pair: redraw only
  bar->fireMouseUp(plat::vbLeftButton, 0, 300, 90);
  EXPECT_EQ(Log(), QStringList());
  // Four moves have been made over both drags, which is an even number, so the next drag begins
  // with a move that shifts the bar.
  EXPECT_EQ(K().Ziehen_Zaehler, 0);
}

TEST_F(MediaWindowsTest, TheWholeWindowStaysInsideTheMainWindow) {
  // Dropped at the bottom right: the content and the buttons or the text under it stay reachable.
  for (const int zeile : {-1, 0, 1}) {  // the picture, the sound, the document
    // The windows stay open, so the three passes get numbers 1, 2 and 3.
    const int n = zeile < 0 ? Oeffne_Bild() : Oeffne_Zeile(zeile);
    plat::PictureBox* bar = K().Media_Titel(n);
    bar->fireMouseDown(plat::vbLeftButton, 0, 100, 50);
    // One of two moves only redraws.
    for (int i = 0; i < 2; ++i) bar->fireMouseMove(plat::vbLeftButton, 0, 100 + 50000, 50 + 50000);
    bar->fireMouseUp(plat::vbLeftButton, 0, 0, 0);
    plat::PictureBox* bild = K().Bild(n);
    double unten = bild->Top() + bild->Height();
    // The content can be wider than the bar, so the wider of the two counts.
    double rechts = std::max(bar->Left() + bar->Width(), bild->Left() + bild->Width());
    if (zeile == 0) {
      // For a sound the lowest part is the row of buttons under the picture, so that row must end
      // at the window's edge.
      unten = K().btn_Media_Stop(n)->Top() + K().btn_Media_Stop(n)->Height();
      rechts = std::max(rechts, K().btn_Media_Stop(n)->Left() + K().btn_Media_Stop(n)->Width());
    } else if (zeile == 1) {
      // The text box is measured through plat::props, which gives its place in the same units as
      // the other parts.
      const plat::Props text = plat::props(K().Media_RTF(n));
      unten = text.Top() + text.Height();
      rechts = std::max(rechts, text.Left() + text.Width());
    }
    EXPECT_NEAR(unten, K().ScaleHeight(), 1) << "window " << zeile;
    EXPECT_LE(rechts, K().ScaleWidth() + 1) << "window " << zeile;
    EXPECT_NEAR(bar->Left() + bar->Width(), K().ScaleWidth(), 1) << "window " << zeile;
  }
  Bild_Ablegen(K().window(), QStringLiteral("Medienfenster_unten_rechts.png"));
}

TEST_F(MediaWindowsTest, TheBarStaysInsideTheWindow) {
  const int n = Oeffne_Bild();
  plat::PictureBox* bar = K().Media_Titel(n);
  bar->fireMouseDown(plat::vbLeftButton, 0, 100, 50);
  bar->fireMouseMove(plat::vbLeftButton, 0, 100 + 50000, 50 + 50000);
  EXPECT_DOUBLE_EQ(bar->Left(), K().ScaleWidth() - bar->Width());
  // The limit allows for the hidden picture as well: bar height less the 15 twips of overlap, plus
  // the picture's height.
  EXPECT_DOUBLE_EQ(bar->Top(), K().ScaleHeight() - (bar->Height() - 15 + K().Bild(n)->Height()));
  // Uses up the redrawing half of the pair, so that the next move shifts the bar again.
  bar->fireMouseMove(plat::vbLeftButton, 0, 0, 0);
  bar->fireMouseMove(plat::vbLeftButton, 0, -90000, -90000);
  EXPECT_DOUBLE_EQ(bar->Left(), 0);
  EXPECT_DOUBLE_EQ(bar->Top(), 0);
  bar->fireMouseUp(plat::vbLeftButton, 0, 0, 0);
  // The bar is at 0, so the picture starts at the bar's height less the overlap.
  EXPECT_DOUBLE_EQ(K().Bild(n)->Top(), bar->Height() - 15);
}

TEST_F(MediaWindowsTest, TextWindowDragAndCopy) {
  const int n = Oeffne_Zeile(1);
  ASSERT_EQ(n, 1);
  plat::PictureBox* bar = K().Media_Titel(n);
  plat::RichTextBox* text = K().Media_RTF(n);
  bar->fireMouseDown(plat::vbLeftButton, 0, 100, 50);
  EXPECT_TRUE(text->isHidden());
  bar->fireMouseMove(plat::vbLeftButton, 0, 700, 350);
  bar->fireMouseUp(plat::vbLeftButton, 0, 700, 350);
  // Asks whether the text would show once the main window does, which does not depend on that
  // window being on screen.
  EXPECT_TRUE(text->isVisibleTo(K().window()));
  EXPECT_DOUBLE_EQ(plat::props(text).Top(), K().Bild(n)->Top() + K().Bild(n)->Height());
  EXPECT_DOUBLE_EQ(plat::props(text).Left(), K().Bild(n)->Left());
  // Old content in the clipboard makes a copy that did nothing visible.
  plat::setClipboardText(QStringLiteral("alt"));
  K().btn_Medium_kopieren(n)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(plat::clipboardText().trimmed(), "Erste Zeile des Dokuments.");
  // Copying must leave no selection behind in the text the user is reading.
  EXPECT_EQ(text->selLength(), 0);
  EXPECT_EQ(text->selStart(), 0);
  K().btn_Medium_schliessen(n)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_TRUE(text->isHidden());
  EXPECT_TRUE(K().Bild(n)->isHidden());
}

TEST_F(MediaWindowsTest, CopyOfAPictureWindow) {
  const int n = Oeffne_Bild();
  plat::setClipboardText(QStringLiteral("alt"));
  K().btn_Medium_kopieren(n)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  const QImage bild = plat::clipboardImage();
  ASSERT_FALSE(bild.isNull());
  // 30 x 20 is the size of the full picture; the preview is 20 x 20.
  EXPECT_EQ(bild.size(), QSize(30, 20));
  EXPECT_EQ(bild.pixel(5, 5) | 0xFF000000u, Farbe(0));
  // The picture replaces the clipboard's content, so the old text must be gone.
  EXPECT_EQ(plat::clipboardText(), "");
}

TEST_F(MediaWindowsTest, AClosedWindowMakesRoomForTheNextMedium) {
  Oeffne_Bild();
  Oeffne_Zeile(0);
  // Three windows are now open: the picture in 1, the sound in 2, the document in 3.
  ASSERT_EQ(Oeffne_Zeile(1), 3);
  // A fourth medium waits for a window to close.
  K().pic_Vorschaubild(1)->fireClick();
  // Window 2 still has the sound, so the click on the second picture took no window over.
  EXPECT_EQ(K().Bild(2)->Tag(), "SND HDD:ton.wav");
  K().btn_Medium_schliessen(2)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  K().pic_Vorschaubild(1)->fireClick();
  // The freed number 2 is used again, and the count below stays at three.
  EXPECT_EQ(K().Bild(2)->Tag(), QStringLiteral("PIC HDD:b%1_1.bmp").arg(a));
  EXPECT_TRUE(K().Bild(2)->Visible());
  EXPECT_EQ(Medienfenster_Anzahl, 3);
}

}  // namespace
}  // namespace panels
