// In-text pictures: centred ("<PM") and left ("<PL") pictures in the layout and
// on the page, and the pictures that are left out (no holder, missing file,
// cancelled disc prompt, a name that leaves the pictures folder).
#include <QImage>
#include <QTemporaryDir>

#include "MarkupTestSupport.h"
#include "platform/sys/Installation.h"
#include "shell/frm_CD_Suchen.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Main.h"
#include "tools/builder/Installation.h"

using namespace markuptest;

namespace {

const QColor Rot(220, 30, 30);

class PictureTest : public MarkupTest {
 protected:
  QTemporaryDir Ordner;
  frm_Testseite Fenster;

  void SetUp() override {
    MarkupTest::SetUp();
    tools::InstallationBuilder b(Ordner.path(), tools::Content::SettingsOnly);
    b.withBitmaps(false);
    b.addFile(QStringLiteral("MM_Medien/Bilder/Bild.png"), [](const QString& Pfad) {
      QImage Bild(100, 100, QImage::Format_RGB32);
      Bild.fill(Rot);
      Bild.save(Pfad, "PNG");
    });
    b.addTextFile(QStringLiteral("geheim.png"), "kein Bild");
    b.build();
    plat::setAppPath(Ordner.path());
    Pfade_Setzen();
  }
  void TearDown() override {
    MarkupTest::TearDown();
    plat::setAppPath(QString());
  }

  int Rote_Pixel(QRect r) {
    const QImage Bild = Fenster.Bild();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (Bild.pixelColor(x, y) == Rot) ++n;
    return n;
  }
};

TEST_F(PictureTest, CentredPictureTakesItsLinesBelowTheAnchor) {
  Fenster.Darstellen("text vor<PM_ 1 \"HDD:bild.png\">text nach");
  // 1500 twips high: Fix(1500 / 255) + 2 = 7 lines after the anchor line.
  ASSERT_EQ(Artikel_Zeilenzahl, 7.f);
  EXPECT_EQ(Zeile(0), "text vor");
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(Zeile(n), "") << n;
  EXPECT_EQ(Zeile(7), "<PM_1\"HDD:bild.png\">text nach");
  EXPECT_EQ(Bild_Art[0], 2);
  EXPECT_EQ(Bild_Zeile[0], 0);
  EXPECT_EQ(Bild_Zeilenzahl[0], 7);
  // Drawn from the top of the next line, centred on the 400 px page.
  EXPECT_EQ(Rote_Pixel(QRect(150, 17, 100, 100)), 100 * 100);
  EXPECT_EQ(Rote_Pixel(QRect(0, 0, 400, 17)), 0);
}

TEST_F(PictureTest, LeftPictureIndentsTheLinesBesideIt) {
  QString Text = "<PL_1\"HDD:Bild.png\">";
  for (int i = 0; i < 150; ++i) Text += "wort ";
  Fenster.Darstellen(Text);
  const double Neben = 25 * Tpp + 100 * Tpp;
  EXPECT_DOUBLE_EQ(Zeilen_Einzug[0], Rand);
  for (int n = 1; n <= 6; ++n) EXPECT_DOUBLE_EQ(Zeilen_Einzug[size_t(n)], Neben) << n;
  EXPECT_DOUBLE_EQ(Zeilen_Einzug[7], Rand);
  EXPECT_EQ(Bild_Art[0], 1);
  EXPECT_EQ(Rote_Pixel(QRect(10, 17, 100, 100)), 100 * 100);
}

TEST_F(PictureTest, PictureFarDownIsDrawnWhenScrolledTo) {
  const QString Text = QStringLiteral("z<NZ>").repeated(40) + "<PM_2\"HDD:bild.png\">ende";
  Fenster.Darstellen(Text);
  EXPECT_EQ(Bild_Zeile[1], 40);
  EXPECT_EQ(Rote_Pixel(Fenster.Bild().rect()), 0);
  Artikel_Startzeile = 38;
  Fenster.Neu_zeichnen(Text);
  EXPECT_EQ(Rote_Pixel(QRect(150, 3 * 17, 100, 100)), 100 * 100);
}

TEST_F(PictureTest, PicturesThatAreLeftOut) {
  const char* Faelle[] = {
      "a<PM_1\"HDD:fehlt.png\">b",           // no such file
      "a<PM_1\"HDD:..\\..\\geheim.png\">b",  // outside the pictures folder
      "a<PM_0\"HDD:bild.png\">b",            // slot digit 0
      "a<PM1\"HDD:bild.png\">b",             // no character before the slot digit
      "a<PM_1\"HDD:bild.png>b",              // no closing quote
      "a<PM_1\"XYZ:bild.png\">b",            // no location
  };
  for (const char* f : Faelle) {
    SCOPED_TRACE(f);
    Fenster.Darstellen(QString::fromUtf8(f));
    EXPECT_EQ(Artikel_Zeilenzahl, 0.f);
    EXPECT_EQ(Bild_Art[0], 0);
  }
  // A host without holders shows no pictures.
  Nur_Neuzeichnen = 0;
  Seite_Darstellen(Fenster.Seite, "a<PM_1\"HDD:bild.png\">b", {}, Fenster.Host(false), false, true, -1);
  EXPECT_EQ(Artikel_Zeilenzahl, 0.f);
  EXPECT_EQ(Rote_Pixel(Fenster.Bild().rect()), 0);
}

TEST_F(PictureTest, CancelledDiscPromptLoadsNoPictureFromTheLastDisc) {
  Medium_Suchen("HDD:");  // Medien_Pfad now holds the folder with Bild.png
  plat::ModalHook Abbrechen([](plat::ModalRequest& r) {
    if (auto* Aufforderung = dynamic_cast<frm_CD_Suchen*>(r.form)) Aufforderung->btn_Abbrechen->fireClick();
    return 0;
  });
  Fenster.Darstellen("a<PM_1\"CD5:bild.png\">b");
  EXPECT_EQ(Abbrechen.requests().size(), 1);
  EXPECT_TRUE(CD_Suche_abgebrochen);
  EXPECT_EQ(Bild_Art[0], 0);
  EXPECT_TRUE(Fenster.In_Text_Pic(0)->picture().isNull());
  EXPECT_EQ(Artikel_Zeilenzahl, 0.f);
}

}  // namespace
