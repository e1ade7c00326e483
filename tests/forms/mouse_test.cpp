// Mouse: the picture button's events and pictures, buttons/shift/coordinates
// in the control's units, explicit capture with coordinates outside the
// control, mouse pointers.
#include <QApplication>
#include <QCursor>

#include "FormsTestSupport.h"

using namespace plat;
using formstest::FormsTest;
using formstest::pixelOf;
using formstest::solidPicture;

namespace {

// Three controls record what their handlers receive, and each test sends Qt mouse events and then
// compares the records. The button's events go to log as text in order of arrival, while moves and
// downs keep the boxes' arguments, with both boxes sharing downs. Reaching a control loads the
// form, so a test needs Show() only where events or pixels must come from a visible window. The
// capture and the screen's mouse pointer belong to the whole process, so the tests that set them
// end with both given back.
class frm_Maus : public Form {
 public:
  frm_Maus() : Form("frm_Maus") {
    btn_Ende.MouseEnter = [this] { log << "enter"; };
    btn_Ende.MouseDown = [this](int b, int, double, double) { log << QString("down %1").arg(b); };
    btn_Ende.MouseUp = [this](int b, int, double, double) { log << QString("up %1").arg(b); };
    btn_Ende.Click = [this] { log << "click"; };
    btn_Ende.MouseLeave = [this] { log << "leave"; };
    pic_Minimieren.MouseMove = [this](int b, int s, double x, double y) { moves << Move{b, s, x, y}; };
    pic_Minimieren.MouseDown = [this](int b, int s, double x, double y) { downs << Move{b, s, x, y}; };
    Seite.MouseDown = [this](int b, int s, double x, double y) { downs << Move{b, s, x, y}; };
  }
  // One event of a box; x and y are in the scale units of the box that reported it.
  struct Move {
    int button, shift;
    double x, y;
  };

  Ctl<PictureButton> btn_Ende{this, "btn_Ende"};
  Ctl<PictureBox> pic_Minimieren{this, "pic_Minimieren"};
  Ctl<PictureBox> Seite{this, "Seite"};
  QStringList log;
  QList<Move> moves;
  QList<Move> downs;

 protected:
  void Design() override {
    setBorderStyle(0);
    setScaleMode(ScaleMode::Pixels);
    Move(0, 0, 400 * 15, 300 * 15);
    // Each picture is a single colour, so reading one pixel tells which of the two is drawn.
    btn_Ende->setPicture(solidPicture(17, 17, Qt::red));
    btn_Ende->setHoverPicture(solidPicture(17, 17, Qt::green));
    btn_Ende->setToolTipText("schließen");
    // Only the position is given; the size of 17 by 17 comes from the picture.
    btn_Ende->Move(50, 50);
    // The box's own scale mode sets the unit of its event coordinates; Seite sets none and reports
    // twips.
    pic_Minimieren->setScaleMode(ScaleMode::Pixels);
    pic_Minimieren->Move(200, 100, 17, 17);
    Seite->Move(0, 150, 100, 100);  // a box in twips
  }
};

}  // namespace

TEST_F(FormsTest, PictureButtonReportsEnterPressReleaseClickLeaveInOrder) {
  frm_Maus f;
  f.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
  PictureButton* b = f.btn_Ende;
  EXPECT_EQ(b->size(), QSize(17, 17));
  EXPECT_EQ(pixelOf(b, {8, 8}), QColor(Qt::red));

  QTest::mouseMove(b, QPoint(8, 8));
  EXPECT_TRUE(b->isHovered());
  EXPECT_EQ(pixelOf(b, {8, 8}), QColor(Qt::green));
  QTest::mousePress(b, Qt::LeftButton, {}, QPoint(8, 8));
  QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(8, 8));
  // This point lies on no control: the button covers 50 to 66 and Seite ends at x 99, so the move
  // only takes the pointer off the button.
  QTest::mouseMove(f.window(), QPoint(300, 250));
  EXPECT_EQ(f.log, (QStringList{"enter", "down 1", "up 1", "click", "leave"}));
  EXPECT_EQ(pixelOf(b, {8, 8}), QColor(Qt::red));

  // A release off the button ends the press without a click.
  f.log.clear();
  QTest::mousePress(b, Qt::RightButton, {}, QPoint(8, 8));
  // The button ends at 16, so (40, 40) is outside it, yet the release still reaches it because it
  // is sent to that widget.
  QTest::mouseRelease(b, Qt::RightButton, {}, QPoint(40, 40));
  EXPECT_EQ(f.log, (QStringList{"down 2", "up 2"}));

  // A disabled button fires nothing.
  f.log.clear();
  b->setEnabled(false);
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, 8));
  EXPECT_TRUE(f.log.isEmpty());
}

// A menu drawn over a pointed-at button takes the capture; once a row was
// chosen and the capture released, the button shows its normal picture again.
TEST_F(FormsTest, AButtonLeftUnderACaptureShowsItsNormalPictureWhenTheCaptureEnds) {
  frm_Maus f;
  f.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
  PictureButton* b = f.btn_Ende;
  QTest::mouseMove(b, QPoint(8, 8));
  ASSERT_TRUE(b->isHovered());
  SetCapture(f.pic_Minimieren);
  QTest::mouseMove(f.window(), QPoint(300, 250));
  // The cursor is placed at the point of the sent move, so the release of the capture finds the
  // pointer off the button by either measure.
  QCursor::setPos(f.window()->mapToGlobal(QPoint(300, 250)));
  EXPECT_TRUE(b->isHovered()) << "the capture keeps the leave from the button";
  ReleaseCapture();
  // The release delivers the leave that the capture had held back, which is why the log below ends
  // with it.
  EXPECT_FALSE(b->isHovered());
  EXPECT_EQ(pixelOf(b, {8, 8}), QColor(Qt::red));
  EXPECT_EQ(f.log, (QStringList{"enter", "leave"}));

  // A button still under the pointer keeps its pointed-at picture.
  QTest::mouseMove(b, QPoint(8, 8));
  QCursor::setPos(b->mapToGlobal(QPoint(8, 8)));
  SetCapture(f.pic_Minimieren);
  ReleaseCapture();
  EXPECT_TRUE(b->isHovered());
}

TEST_F(FormsTest, MouseEventsGiveButtonShiftAndTheControlsUnits) {
  frm_Maus f;
  f.Show();
  QTest::mousePress(f.Seite, Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(10, 5));
  ASSERT_EQ(f.downs.size(), 1);
  EXPECT_EQ(f.downs[0].button, vbRightButton);
  EXPECT_EQ(f.downs[0].shift, vbShiftMask | vbCtrlMask);
  // Seite counts in twips, 15 to the pixel at 96 dpi: 10 pixels give 150 and 5 give 75.
  EXPECT_DOUBLE_EQ(f.downs[0].x, 150);  // twips
  EXPECT_DOUBLE_EQ(f.downs[0].y, 75);
  QTest::mouseRelease(f.Seite, Qt::RightButton, {}, QPoint(10, 5));
}

TEST_F(FormsTest, CaptureBringsMovesAndPressesFromOutsideInTheControlsCoordinates) {
  frm_Maus f;
  f.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
  QWidget other;
  other.setGeometry(500, 400, 100, 100);
  other.show();
  PictureBox* pic = f.pic_Minimieren;

  SetCapture(pic);
  EXPECT_EQ(GetCapture(), pic);
  // Over another control of the form: left of and above the captured box.
  QTest::mouseMove(f.btn_Ende, QPoint(1, 1));
  // Over a widget of another window, sent to it directly.
  QTest::mousePress(&other, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(&other, Qt::LeftButton, {}, QPoint(10, 10));
  ASSERT_FALSE(f.moves.isEmpty());
  // The button's (1, 1) is (51, 51) on the form and the box starts at (200, 100), so it is told
  // (-149, -49): captured coordinates can be negative.
  EXPECT_DOUBLE_EQ(f.moves.last().x, 51 - 200);
  EXPECT_DOUBLE_EQ(f.moves.last().y, 51 - 100);
  ASSERT_EQ(f.downs.size(), 1);
  // The way over global coordinates keeps the check independent of where the two windows were
  // placed.
  const QPoint expected = pic->mapFromGlobal(other.mapToGlobal(QPoint(10, 10)));
  EXPECT_DOUBLE_EQ(f.downs[0].x, expected.x());
  EXPECT_DOUBLE_EQ(f.downs[0].y, expected.y());
  EXPECT_TRUE(f.log.isEmpty());  // the button under the pointer got nothing

  ReleaseCapture();
  EXPECT_EQ(GetCapture(), nullptr);
  f.moves.clear();
  QTest::mouseMove(f.btn_Ende, QPoint(3, 3));
  EXPECT_TRUE(f.moves.isEmpty());
  EXPECT_EQ(f.log, QStringList{"enter"});
}

TEST_F(FormsTest, UnloadingAFormReleasesItsCapture) {
  frm_Maus f;
  // Without the release in Unload(), GetCapture() would go on returning a control of the unloaded
  // form.
  SetCapture(f.pic_Minimieren.get());
  f.Unload();
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(FormsTest, MousePointersForAControlAndForTheWholeScreen) {
  frm_Maus f;
  f.Seite->setMousePointer(vbArrowQuestion);
  EXPECT_EQ(f.Seite->cursor().shape(), Qt::WhatsThisCursor);
  f.Seite->setMousePointer(vbDefault);
  // The default pointer removes the control's own cursor instead of setting an arrow, so the
  // parent's cursor applies again.
  EXPECT_FALSE(f.Seite->testAttribute(Qt::WA_SetCursor));

  Screen::setMousePointer(vbHourglass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  Screen::setMousePointer(vbArrow);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
  // One reset must be enough after two pointers: if each had been stacked as a new override, the
  // hourglass would show again here.
  Screen::setMousePointer(vbDefault);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
