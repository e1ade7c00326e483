// A whole window as the programs build them: a drawn title bar with a close
// button, picture buttons, a page drawn through its canvas and a modal
// question. The test saves a screenshot when it fails (and always with
// FORMS_SAVE_SHOTS set) as /tmp/forms_end_to_end.png.
#include <QPainter>

#include "FormsTestSupport.h"
#include "common/Bildschirmfoto.h"

using namespace plat;
using formstest::FormsTest;

namespace {

Picture buttonPicture(const QString& text, QColor color) {
  QImage image(62, 23, QImage::Format_RGB32);
  image.fill(color);
  QPainter p(&image);
  p.setPen(Qt::white);
  p.drawRect(0, 0, 61, 22);
  p.drawText(image.rect(), Qt::AlignCenter, text);
  return Picture(image);
}

class frm_Probe : public Form {
 public:
  frm_Probe() : Form("frm_Probe") {
    // Btn(0) is "Ja", Btn(1) "Nein"; both act on press.
    Btn.MouseDown = [this](int Index, int, int, double, double) {
      if (Index == 0)
        Antwort = MsgBox("Soll die aktuelle Auswahl verlassen werden?", vbYesNo | vbQuestion, "Frage");
      if (Index == 1) Unload();
    };
    btn_Schliessen.MouseDown = handler(this, &frm_Probe::btn_Schliessen_MouseDown);
  }

  Ctl<PictureBox> Titel{this, "Titel"};
  Ctl<PictureButton> btn_Schliessen{this, "btn_Schliessen", Titel};
  Ctl<PictureBox> Info_Pic{this, "Info_Pic"};
  Ctl<Label> Info_Label{this, "Info_Label", Info_Pic};
  Ctl<PictureBox> Seite{this, "Seite", Info_Pic};
  ControlArray<PictureButton> Btn{this, "Btn", Info_Pic, {0, 1}};
  int Antwort = 0;

 protected:
  void btn_Schliessen_MouseDown(int, int, double, double) { Unload(); }
  void Design() override {
    setBorderStyle(1);
    setTitleBar(false);
    setCaption(" Info");
    Titel->setBorderStyle(0);
    Titel->setAutoSize(true);
    Titel->setAutoRedraw(true);
    Titel->setPicture(formstest::solidPicture(300, 20, QColor(128, 128, 255)));
    Titel->setFontName("Arial");
    Titel->setFontSize(10);
    Info_Pic->setBorderStyle(0);
    Info_Pic->setScaleMode(ScaleMode::Pixels);
    Info_Pic->setBackColor(sysColor::Window);
    Info_Label->setBackStyle(0);
    Info_Label->setAlignment(vbCenter);
    Info_Label->setFontName("Arial");
    Info_Label->setFontSize(8.25);
    Seite->setAutoRedraw(true);
    Seite->setScaleMode(ScaleMode::Pixels);
    Seite->setBackColor(rgb(255, 255, 247));
    Seite->setFontName("Arial");
    Seite->setFontSize(11.25);
  }
  void Form_Load() override {
    // The layout, as a dialog's Form_an_Aufloesung_anpassen does it.
    Titel->Move(0, 0);
    Titel->setForeColor(rgb(255, 255, 255));
    Titel->setCurrentX(15);
    Titel->setCurrentY(15);
    Titel->Print(Caption());
    btn_Schliessen->setPicture(formstest::solidPicture(17, 17, QColor(200, 0, 0)));
    btn_Schliessen->setHoverPicture(formstest::solidPicture(17, 17, QColor(255, 80, 80)));
    btn_Schliessen->setToolTipText("schließen");
    btn_Schliessen->Move(Titel->ScaleWidth() - btn_Schliessen->Width() - 15, -15);
    Info_Pic->Move(0, Titel->Height(), 300 * 15, 160 * 15);
    Info_Label->Move(20, 8, 260, 20);
    Info_Label->setCaption("Der Begriff ist nicht in der Auswahl.");
    Seite->Move(20, 30, 260, 80);
    Seite->Cls();
    Seite->setCurrentX(10);
    Seite->setCurrentY(8);
    Seite->Print("Kernkompendium");
    Seite->FillBox(10, 40, 110, 60, rgb(0, 0, 255));
    Seite->Box(130, 40, 250, 70, rgb(205, 205, 205));
    Btn[0]->setPicture(buttonPicture("Ja", QColor(0, 128, 0)));
    Btn[0]->setHoverPicture(buttonPicture("Ja", QColor(0, 180, 0)));
    Btn[0]->Move(20, 125);
    Btn[1]->setPicture(buttonPicture("Nein", QColor(128, 0, 0)));
    Btn[1]->setHoverPicture(buttonPicture("Nein", QColor(180, 0, 0)));
    Btn[1]->Move(218, 125);
    Move(Left(), Top(), Info_Pic->Width() + 2 * 15, Titel->Height() + Info_Pic->Height() + 2 * 15);
  }
};

bool hasPixel(const QImage& image, QRect area, const std::function<bool(QColor)>& test) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (test(image.pixelColor(x, y))) return true;
  return false;
}

}  // namespace

TEST_F(FormsTest, EndToEndWindowWithPictureButtonsDrawnPageAndModalQuestion) {
  plat::TextMetrics::useTestFont(false);  // the real faces, as the user sees them
  frm_Probe f;
  ModalHook hook([](ModalRequest& r) { return r.title == "Frage" ? vbYes : vbOK; });
  f.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));

  QTest::mouseMove(f.Btn[0], QPoint(30, 10));
  const QImage shot = f.window()->grab().toImage();
  QTest::mouseClick(f.Btn[0], Qt::LeftButton, {}, QPoint(30, 10));

  EXPECT_EQ(f.Antwort, vbYes);
  ASSERT_EQ(hook.messageBoxes().size(), 1);
  EXPECT_EQ(hook.messageBoxes()[0].text, "Soll die aktuelle Auswahl verlassen werden?");

  // Window: a one-pixel border around title bar and body.
  EXPECT_EQ(f.window()->size(), QSize(302, 182));
  EXPECT_EQ(shot.pixelColor(0, 0), QColor(0, 0, 0));
  // Title bar with its caption in white; the close button at its right end.
  const QPoint title = f.Titel->mapTo(f.window(), QPoint(0, 0));
  EXPECT_TRUE(
      hasPixel(shot, QRect(title + QPoint(1, 1), QSize(40, 16)), [](QColor c) { return c == Qt::white; }));
  EXPECT_EQ(f.btn_Schliessen->geometry().right(), f.Titel->width() - 2);
  // The page: text in black, the filled box, the grey outline.
  const QPoint page = f.Seite->mapTo(f.window(), QPoint(0, 0));
  EXPECT_TRUE(hasPixel(shot, QRect(page + QPoint(10, 8), QSize(120, 18)),
                       [](QColor c) { return c.lightness() < 80; }));
  EXPECT_EQ(shot.pixelColor(page + QPoint(60, 50)), QColor(0, 0, 255));
  EXPECT_EQ(shot.pixelColor(page + QPoint(130, 55)), QColor(205, 205, 205));
  EXPECT_EQ(shot.pixelColor(page + QPoint(190, 55)), QColor(255, 255, 247));
  // The pointed-at "Ja" shows its hover picture, "Nein" its normal one.
  EXPECT_EQ(shot.pixelColor(f.Btn[0]->mapTo(f.window(), QPoint(3, 3))), QColor(0, 180, 0));
  EXPECT_EQ(shot.pixelColor(f.Btn[1]->mapTo(f.window(), QPoint(3, 3))), QColor(128, 0, 0));

  if (HasFailure() || !qEnvironmentVariableIsEmpty("FORMS_SAVE_SHOTS"))
    shot.save(testbild::Fotopfad(QStringLiteral("forms_end_to_end")));

  QTest::mouseClick(f.Btn[1], Qt::LeftButton, {}, QPoint(30, 10));
  EXPECT_FALSE(f.isLoaded());
  QTest::mouseClick(f.btn_Schliessen, Qt::LeftButton, {}, QPoint(5, 5));  // loads it anew, then closes it
  EXPECT_FALSE(f.isLoaded());
}
