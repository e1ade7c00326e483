// Controls: geometry in the container's units, common properties on any
// widget, control arrays, labels that size themselves, text boxes and their
// keys, lists, check and option buttons, lines.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "FormsTestSupport.h"

using namespace plat;
using formstest::FormsTest;

namespace {

// Members are built in the order they stand, so a container has to come before the controls that
// name it as their parent.
class frm_Controls : public Form {
 public:
  frm_Controls() : Form("frm_Controls") {}

  Ctl<PictureBox> Container_Pixel{this, "Container_Pixel"};
  Ctl<PictureBox> Container_Twips{this, "Container_Twips"};
  Ctl<PictureBox> Row{this, "Row", Container_Pixel};
  Ctl<Label> Info{this, "Info", Container_Pixel};
  Ctl<TextBox> Suchwort{this, "Suchwort", Container_Pixel};
  ControlArray<PictureBox> Liste{this, "Liste", Container_Pixel};
  ControlArray<Label> Fragetext{this, "Fragetext", Container_Twips, {0, 2}};
  Ctl<ComboBox> Tage{this, "Tage"};
  Ctl<ListBox> Themen{this, "Themen"};
  Ctl<CheckBox> Verlauf_sichern{this, "Verlauf_sichern"};
  Ctl<Frame> Rahmen{this, "Rahmen"};
  Ctl<OptionButton> Und{this, "Und", Rahmen};
  Ctl<OptionButton> Oder{this, "Oder", Rahmen};
  Ctl<LineControl> Line1{this, "Line1", Container_Pixel};

 protected:
  void Design() override {
    setBorderStyle(0);
    Move(0, 0, 640 * 15, 480 * 15);
    // Set before the children are placed, whose numbers are then pixels. The container's own Move
    // on the next line stays in the form's twips, 15 to a pixel.
    Container_Pixel->setScaleMode(ScaleMode::Pixels);
    Container_Pixel->Move(0, 0, 300 * 15, 300 * 15);
    Container_Twips->Move(320 * 15, 0, 300 * 15, 300 * 15);
    Liste(0)->Move(15.62, 20, 137, 17);
    Liste(0)->setBackColor(rgb(255, 255, 255));
    Liste(0)->setFontSize(8);
    Liste(0)->setMousePointer(vbArrowQuestion);
    Liste(0)->setTag("-1");
    Info->setFontName("Arial");
    Info->setFontSize(8.25);
    Suchwort->Move(10, 250, 100, 20);
    Suchwort->setMaxLength(15);
  }
};

}  // namespace

TEST_F(FormsTest, PositionsAreInTheContainersUnitsAndKeepTheirFractions) {
  frm_Controls f;
  // Form in twips: 150 twips are 10 pixels at 15 twips per pixel.
  f.Container_Twips->Move(150, 300, 1500, 450);
  EXPECT_EQ(f.Container_Twips->geometry(), QRect(10, 20, 100, 30));
  EXPECT_DOUBLE_EQ(f.Container_Twips->Left(), 150);
  // A container in pixels: fractions stay in the value, the widget snaps.
  f.Row->Move(7.81, 147.65 * 1.28, 100, 17);
  EXPECT_DOUBLE_EQ(f.Row->Left(), 7.81);
  EXPECT_NEAR(f.Row->Top(), 188.992, 1e-9);
  EXPECT_EQ(f.Row->geometry(), QRect(8, 189, 100, 17));
  // A control placed where another ends starts on its last pixel's neighbour.
  f.Info->Move(f.Row->Left() + f.Row->Width(), 0, 10, 10);
  // 7.81 + 100 = 107.81 goes to pixel 108, and the row covers 8 to 107: no gap and no overlap.
  EXPECT_EQ(f.Info->geometry().left(), f.Row->geometry().right() + 1);
  // Setting one value keeps the others.
  f.Row->setWidth(50.5);
  EXPECT_DOUBLE_EQ(f.Row->Left(), 7.81);
  EXPECT_DOUBLE_EQ(f.Row->Width(), 50.5);
}

TEST_F(FormsTest, ChildrenOfABorderedPictureBoxStartInsideTheBorder) {
  frm_Controls f;
  f.Container_Pixel->setBorderStyle(1);
  f.Row->Move(0, 0, 10, 10);
  // The border takes 2 pixels on each side. It shifts the widget but not the child's own
  // coordinates, and the inner width shrinks to 296.
  EXPECT_EQ(f.Row->geometry().topLeft(), QPoint(2, 2));
  EXPECT_DOUBLE_EQ(f.Row->Left(), 0);
  EXPECT_DOUBLE_EQ(f.Container_Pixel->ScaleWidth(), 300 - 4);
}

TEST_F(FormsTest, AnyWidgetOnAFormTakesGeometryTagAndVisibility) {
  frm_Controls f;
  auto* foreign = new QWidget(f.Container_Twips);
  Props p(foreign);
  p.Move(300, 150, 1500, 750);
  EXPECT_EQ(foreign->geometry(), QRect(20, 10, 100, 50));
  EXPECT_DOUBLE_EQ(p.Width(), 1500);
  p.setTag("Media");
  // A second wrapper finds the tag, so it is kept with the widget and not in the Props object.
  EXPECT_EQ(props(foreign).Tag(), "Media");
  p.setVisible(false);
  EXPECT_FALSE(p.Visible());
  EXPECT_NE(p.hWnd(), 0);
  // A widget resized behind our back reports its new size.
  foreign->resize(30, 40);
  // 30 pixels are 450 twips; the width stored by Move no longer fits the widget and gives way,
  // while the position keeps its value.
  EXPECT_DOUBLE_EQ(p.Width(), 450);
  EXPECT_DOUBLE_EQ(p.Left(), 300);
}

TEST_F(FormsTest, ControlArrayElementsAreHiddenCopiesOfElementZero) {
  frm_Controls f;
  QList<int> clicked;
  f.Liste.Click = [&](int Index) { clicked << Index; };
  // Set after the design, so the copy must take the present state of element 0.
  f.Liste(0)->setPicture(formstest::solidPicture(4, 4, Qt::blue));
  EXPECT_EQ(f.Liste.UBound(), 0);

  PictureBox* row = f.Liste.Load(3);
  EXPECT_EQ(f.Liste(3), row);
  // The highest index, not the number of elements: 1 and 2 do not exist.
  EXPECT_EQ(f.Liste.UBound(), 3);
  EXPECT_EQ(f.Liste.Count(), 2);
  EXPECT_FALSE(row->Visible());
  EXPECT_EQ(row->Container(), f.Liste(0)->Container());
  EXPECT_DOUBLE_EQ(row->Left(), 15.62);
  EXPECT_DOUBLE_EQ(row->Width(), 137);
  EXPECT_EQ(row->BackColor(), rgb(255, 255, 255));
  EXPECT_DOUBLE_EQ(row->FontSize(), 8);
  EXPECT_EQ(row->MousePointer(), vbArrowQuestion);
  EXPECT_EQ(row->Tag(), "-1");
  EXPECT_EQ(row->picture().size(), QSize(4, 4));
  EXPECT_EQ(row->Index(), 3);

  row->fireClick();
  f.Liste(0)->fireClick();
  EXPECT_EQ(clicked, (QList<int>{3, 0}));

  // An action that returns normally is a failure too; otherwise a missing error would go
  // unnoticed.
  auto expectError = [](auto action, int number) {
    try {
      action();
      ADD_FAILURE() << "no error " << number;
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), number);
    }
  };
  expectError([&] { f.Liste.Load(3); }, 360);
  expectError([&] { f.Liste.Unload(0); }, 362);
  expectError([&] { f.Liste(7); }, 340);

  f.Liste.Unload(3);
  EXPECT_FALSE(f.Liste.exists(3));
  EXPECT_EQ(f.Liste.UBound(), 0);

  // Design elements other than 0, and a fresh set after a reload.
  EXPECT_EQ(f.Fragetext.indices(), (std::vector<int>{0, 2}));
  // Element 5 goes with the Unload; asking for the indices afterwards finds the design set.
  f.Fragetext.Load(5);
  f.Unload();
  EXPECT_EQ(f.Fragetext.indices(), (std::vector<int>{0, 2}));
}

TEST_F(FormsTest, LabelsSizeThemselvesToTheirText) {
  frm_Controls f;
  Label* l = f.Info;
  // The test font: 8.25 points are 5 x 13 pixels per character.
  struct Case {
    QString caption;
    bool wordWrap;
    double startWidth;
    QSize size;
  };
  // At 40 pixels a line holds 8 characters: "eins zwei" with 9 does not fit, which makes three
  // lines of 13, and the 16 letters of "Donaudampfschiff" make two. Without wrapping the width
  // follows the longest line; with it the start width stays, even for empty text, which is one
  // line high.
  const Case cases[] = {
      {"Hallo", false, 10, QSize(25, 13)},
      {"Zeile\r\nzwei", false, 10, QSize(25, 26)},
      {"A&&B &Datei", false, 10, QSize(45, 13)},  // "A&B Datei"
      {"eins zwei drei", true, 40, QSize(40, 39)},
      {"Donaudampfschiff", true, 40, QSize(40, 26)},  // a long word breaks between characters
      {"", true, 40, QSize(40, 13)},
  };
  for (const Case& c : cases) {
    // AutoSize goes off first, since it is still on from the case before, and on last, so that
    // each case starts from the size given to Move.
    l->setAutoSize(false);
    l->setWordWrap(c.wordWrap);
    l->Move(0, 0, c.startWidth, 5);
    l->setCaption(c.caption);
    l->setAutoSize(true);
    EXPECT_EQ(l->size(), c.size) << c.caption.toStdString();
  }
  l->setCaption("eins zwei drei");
  EXPECT_EQ(l->shownLines(), (QStringList{"eins", "zwei", "drei"}));
  // Without AutoSize the text still wraps inside the label's own width.
  l->setAutoSize(false);
  l->setWordWrap(false);
  l->Move(0, 0, 50, 13);
  l->setCaption("eins zwei drei");
  EXPECT_EQ(l->shownLines(), (QStringList{"eins zwei", "drei"}));
  l->setUseMnemonic(false);
  l->setCaption("A&B");
  EXPECT_EQ(l->shownLines(), QStringList{"A&B"});
}

TEST_F(FormsTest, TextBoxStopsAtMaxLengthAndReportsChanges) {
  frm_Controls f;
  int changes = 0;
  f.Suchwort.Change = [&] { ++changes; };
  // The keys go to the editor inside the control, which its focus proxy names. Of 20 letters 15
  // are taken; the refused ones raise no Change.
  QTest::keyClicks(f.Suchwort->focusProxy(), "abcdefghijklmnopqrst");
  EXPECT_EQ(f.Suchwort->Text(), "abcdefghijklmno");
  EXPECT_EQ(changes, 15);
  f.Suchwort->setText("");
  EXPECT_EQ(changes, 16);  // code changes count too
}

TEST_F(FormsTest, KeyPressHandlersSwallowOrReplaceKeys) {
  frm_Controls f;
  QList<int> codes;
  f.Suchwort.KeyDown = [&](int& KeyCode, int) { codes << KeyCode; };
  // KeyAscii is a reference, and what the handler leaves in it is what gets typed. For "x" the
  // first line sets 0, which the range check below then leaves alone.
  f.Suchwort.KeyPress = [&](int& KeyAscii) {
    if (KeyAscii == 'x') KeyAscii = 0;                       // swallowed
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 32;  // typed in capitals
    if (KeyAscii == 228) KeyAscii = 196;                     // ä -> Ä (ANSI codes)
    if (KeyAscii == vbKeyReturn) f.Suchwort->setTag(f.Suchwort->Tag() + "Enter");
  };
  QWidget* editor = f.Suchwort->focusProxy();
  QTest::keyClicks(editor, "axb");
  QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier, QStringLiteral("ä"));
  QApplication::sendEvent(editor, &umlaut);
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(f.Suchwort->Text(), "ABÄ");
  EXPECT_EQ(f.Suchwort->Tag(), "Enter");  // once: a key the editor ignores does not come back
  // KeyDown reports keys, not characters: capitals for small letters, and "X" although KeyPress
  // swallows it.
  EXPECT_EQ(codes.mid(0, 3), (QList<int>{'A', 'X', 'B'}));
  EXPECT_EQ(codes.last(), vbKeyReturn);

  // The selection in VB's terms: 0-based start, a line break is two characters.
  f.Suchwort->setText("Hallo Welt");
  f.Suchwort->setSelStart(6);
  f.Suchwort->setSelLength(4);
  EXPECT_EQ(f.Suchwort->SelText(), "Welt");
  f.Suchwort->setSelText("Leute");
  EXPECT_EQ(f.Suchwort->Text(), "Hallo Leute");
  // Declared after the form and therefore destroyed before it, so the form does not delete an
  // object on the stack.
  TextBox memo(f.window());
  memo.setMultiLine(true);
  memo.setText("ab\r\ncd");
  EXPECT_EQ(memo.Text(), "ab\r\ncd");
  // a, b, CR and LF are 0 to 3, so "c" is 4.
  memo.setSelStart(4);
  memo.setSelLength(2);
  EXPECT_EQ(memo.SelText(), "cd");
  EXPECT_EQ(memo.SelStart(), 4);
}

TEST_F(FormsTest, ListsKeepNoSelectionUntilOneIsChosen) {
  frm_Controls f;
  int clicks = 0;
  f.Tage.Click = [&] { ++clicks; };
  f.Tage->setStyle(2);
  for (const char* day : {"1", "2", "3"}) f.Tage->AddItem(day);
  EXPECT_EQ(f.Tage->ListIndex(), -1);
  EXPECT_EQ(f.Tage->ListCount(), 3);
  EXPECT_EQ(clicks, 0);
  f.Tage->setListIndex(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(f.Tage->Text(), "2");
  f.Tage->RemoveItem(0);
  EXPECT_EQ(f.Tage->List(0), "2");
  EXPECT_THROW(f.Tage->RemoveItem(9), Error);

  int listClicks = 0;
  f.Themen.Click = [&] { ++listClicks; };
  f.Themen->AddItem("Hilfe");
  f.Themen->AddItem("Impressum");
  f.Themen->setItemData(1, 77);
  EXPECT_EQ(f.Themen->ListIndex(), -1);
  f.Themen->setListIndex(1);
  EXPECT_EQ(f.Themen->Text(), "Impressum");
  EXPECT_EQ(f.Themen->ItemData(1), 77);
  EXPECT_EQ(listClicks, 1);
}

TEST_F(FormsTest, CheckAndOptionButtonsReportTheirValue) {
  frm_Controls f;
  int clicks = 0;
  f.Verlauf_sichern.Click = [&] { ++clicks; };
  f.Verlauf_sichern->setValue(vbChecked);
  EXPECT_EQ(f.Verlauf_sichern->Value(), vbChecked);
  f.Verlauf_sichern->setValue(vbGrayed);
  EXPECT_EQ(f.Verlauf_sichern->Value(), vbGrayed);
  // A value set from code counts as a click too.
  EXPECT_EQ(clicks, 2);

  // A user's click toggles ticked and empty and turns grey into ticked; it never makes grey.
  auto* box = f.Verlauf_sichern->findChild<QAbstractButton*>();
  ASSERT_NE(box, nullptr);
  QList<int> values;
  // Starts from grey, so the first click gives ticked and the next three alternate.
  for (int i = 0; i < 4; ++i) {
    box->click();
    values << f.Verlauf_sichern->Value();
  }
  EXPECT_EQ(values, (QList<int>{vbChecked, vbUnchecked, vbChecked, vbUnchecked}));
  EXPECT_EQ(clicks, 6);

  f.Und->setValue(true);
  f.Oder->setValue(true);
  EXPECT_FALSE(f.Und->Value());
  EXPECT_TRUE(f.Oder->Value());
}

TEST_F(FormsTest, LineControlSpansItsEndPointsInTheContainersUnits) {
  frm_Controls f;
  // A level line has no height between its points, yet the widget must cover the pixels of both
  // ends.
  f.Line1->setPoints(10, 20, 110, 20);
  EXPECT_TRUE(f.Line1->geometry().contains(QPoint(10, 20)));
  EXPECT_TRUE(f.Line1->geometry().contains(QPoint(110, 20)));
  EXPECT_TRUE(f.Line1->testAttribute(Qt::WA_TransparentForMouseEvents));
  // Windowless controls lie under the windowed ones of their container.
  const QObjectList siblings = f.Container_Pixel->children();
  // Qt lists children from the bottom of the stack upwards. The line is declared after Suchwort,
  // so the order of declaration alone would put it on top.
  EXPECT_LT(siblings.indexOf(f.Line1.get()), siblings.indexOf(f.Suchwort.get()));
}

TEST_F(FormsTest, KeyPreviewLetsTheFormSeeKeysFirst) {
  struct frm_Tasten : Form {
    frm_Tasten() : Form("frm_Tasten") {}
    Ctl<TextBox> Feld{this, "Feld"};
    QList<int> seen;
    void Design() override { setKeyPreview(true); }
    // The form sees the keys before the text box does; "q" is therefore in seen but, set to 0,
    // does not reach the text.
    void Form_KeyPress(int& KeyAscii) override {
      seen << KeyAscii;
      if (KeyAscii == 'q') KeyAscii = 0;
    }
  } f;
  QTest::keyClicks(f.Feld->focusProxy(), "aqb");
  EXPECT_EQ(f.Feld->Text(), "ab");
  EXPECT_EQ(f.seen, (QList<int>{'a', 'q', 'b'}));
  // Without a focused control the keys go to the form itself.
  f.setKeyPreview(false);
  f.seen.clear();
  QTest::keyClicks(f.surface(), "z");
  EXPECT_EQ(f.seen, QList<int>{'z'});
}

TEST_F(FormsTest, ArraysOfWidgetsFromElsewhereCopyGeometryAndTag) {
  struct frm_Medien : Form {
    frm_Medien() : Form("frm_Medien") {}
    Ctl<PictureBox> Rahmen{this, "Rahmen"};
    // A plain QWidget has no Tag or container units of its own; props() supplies them, and Load
    // has to copy them too.
    ControlArray<QWidget> Media_RTF{this, "Media_RTF", Rahmen};
    void Design() override {
      Rahmen->setScaleMode(ScaleMode::Pixels);
      props(Media_RTF(0)).Move(5, 6, 333, 21);
      props(Media_RTF(0)).setTag("Text");
    }
  } f;
  QWidget* second = f.Media_RTF.Load(1);
  EXPECT_EQ(second->geometry(), QRect(5, 6, 333, 21));
  EXPECT_EQ(props(second).Tag(), "Text");
  // isHidden tells the widget's own state; a child of a form that is not on the screen is not
  // visible in any case.
  EXPECT_TRUE(second->isHidden());
}

TEST_F(FormsTest, SetParentKeepsThePixelPositionAndFramesMeasureInTwips) {
  frm_Controls f;
  f.Row->Move(30, 40, 17, 17);
  SetParent(f.Row->hWnd(), f.Container_Twips->hWnd());
  EXPECT_EQ(f.Row->Container(), f.Container_Twips.get());
  EXPECT_EQ(f.Row->geometry().topLeft(), QPoint(30, 40));
  // The pixels stay, the numbers change: 30 pixels are 450 in a container that counts in twips.
  EXPECT_DOUBLE_EQ(f.Row->Left(), 30 * 15);
  // VB's Container property keeps the numbers instead, in the new units.
  f.Und->setContainer(f.Container_Pixel);
  // In the pixel container 15 means 15 pixels; Oder, still in its frame, needs 150 twips for 10.
  f.Und->Move(15, 15, 150, 30);
  EXPECT_EQ(f.Und->geometry(), QRect(15, 15, 150, 30));
  f.Oder->Move(150, 300, 1500, 300);
  EXPECT_EQ(f.Oder->geometry(), QRect(10, 20, 100, 20));
}

namespace {

TEST_F(FormsTest, CommandButtonCaptionsTooWideBreakAtBlanks) {
  CommandButton b;
  b.setFontName(QStringLiteral("Arial"));
  b.setFontSize(8.25);
  // The text without its "&" has 22 characters of 5 pixels, 110 in all, one more than the button
  // is wide.
  b.resize(109, 49);
  b.show();
  b.setCaption(QStringLiteral("Service-Center &beenden"));
  auto* shown = b.findChild<QPushButton*>();
  // The break is put only into the shown text; Caption keeps what was set.
  EXPECT_EQ(b.Caption(), QStringLiteral("Service-Center &beenden"));
  EXPECT_EQ(shown->text(), QStringLiteral("Service-Center\n&beenden"));
  b.resize(400, 49);
  EXPECT_EQ(shown->text(), QStringLiteral("Service-Center &beenden"));
}

}  // namespace

// Setting a colour the control already has changes nothing; each new fore or
// back colour still reaches the palette, and a container's change does not
// reach a child that has its own colours.
TEST_F(FormsTest, ColoursReachThePaletteAndStayTheControlsOwn) {
  frm_Controls f;
  f.Container_Pixel->setBackColor(rgb(10, 20, 30));
  f.Container_Pixel->setForeColor(rgb(1, 2, 3));
  f.Row->setBackColor(rgb(10, 20, 30));
  f.Row->setForeColor(rgb(1, 2, 3));
  // Qt hands a palette change down to children for the colours they have not set themselves. The
  // row holds the same values as its container did, and they must still count as its own.
  f.Container_Pixel->setBackColor(rgb(200, 0, 0));
  f.Container_Pixel->setForeColor(rgb(0, 200, 0));
  EXPECT_EQ(f.Row->palette().color(QPalette::Window), QColor(10, 20, 30));
  EXPECT_EQ(f.Row->palette().color(QPalette::WindowText), QColor(1, 2, 3));
  // The same back colour again, then a new fore colour: skipping the first must not lose the
  // second.
  f.Row->setBackColor(rgb(10, 20, 30));
  f.Row->setForeColor(rgb(4, 5, 6));
  EXPECT_EQ(f.Row->palette().color(QPalette::Window), QColor(10, 20, 30));
  EXPECT_EQ(f.Row->palette().color(QPalette::Text), QColor(4, 5, 6));
  f.Row->setBackColor(rgb(7, 8, 9));
  // A back colour goes to Window and Base, a fore colour to WindowText, Text and ButtonText.
  EXPECT_EQ(f.Row->palette().color(QPalette::Base), QColor(7, 8, 9));
  EXPECT_EQ(f.Row->palette().color(QPalette::ButtonText), QColor(4, 5, 6));
  EXPECT_EQ(f.Container_Pixel->palette().color(QPalette::Window), QColor(200, 0, 0));
}
