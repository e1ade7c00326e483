// The main window on the sample installation at both designs, saved as PNG
// in the test's build folder for a look: the main section's list, its first
// article, an open menu and the editor bar, each checked for what the layout
// should have drawn.
#include <QImage>

#include "KernbuchTestSupport.h"
#include "common/Bildschirmfoto.h"

namespace kb {
namespace {

class ScreenshotTest : public KernbuchTest, public ::testing::WithParamInterface<int> {
 protected:
  tools::InstallationBuilder sample{temp.filePath(QStringLiteral("sample")), tools::Content::Sample};

  void Zeigen() {
    plat::Screen::setSizeForTests(GetParam(), GetParam() == 800 ? 600 : 768);
    sample.build();
    plat::setAppPath(sample.folder());
    Pfade_Setzen();
    ASSERT_TRUE(Aufloesung_Pruefen());
    Konstanten_Setzen();
    Datenbanken_Oeffnen();
    Verlauf_Laden();
    plat::TextMetrics::useTestFont(false);
    K().Load();
    K().Timer1->setEnabled(false);
    K().Show();
    plat::DoEvents();
  }

  QImage Speichern(const QString& name) {
    return testbild::Bildschirmfoto(K().window(), QStringLiteral("%1_%2").arg(name).arg(GetParam()));
  }
  ::testing::AssertionResult Zeigt(const QImage& shot, const plat::PictureButton& knopf) {
    return testbild::ZeigtKnopf(shot, K().window(), knopf);
  }
  int Farben(const QImage& shot, const QWidget& control) {
    return testbild::Farben(testbild::Ausschnitt(shot, K().window(), control));
  }
};

TEST_P(ScreenshotTest, MainWindowOnTheSampleInstallation) {
  Zeigen();
  EXPECT_EQ(K().Tag(), QStringLiteral("Kernbuch"));
  EXPECT_NE(K().Liste(0)->Tag(), QStringLiteral("-1"));
  EXPECT_FALSE(K().Headline->Caption().isEmpty());
  const QImage shot = Speichern(QStringLiteral("mainwindow"));
  EXPECT_EQ(shot.size(), QSize(GetParam(), GetParam() == 800 ? 600 : 768));
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Zeigt(shot, *K().btn_Menu(i))) << "menu button " << i;
  EXPECT_GT(Farben(shot, *K().Headline), 1) << "the headline";
  EXPECT_GT(Farben(shot, *K().Liste(0)), 1) << "the first list row";
  K().btn_Menu(2)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  K().Submenu->fireMouseMove(0, 0, 10, 1.5 * Submenu_Zeilenhoehe);
  plat::DoEvents();
  const QImage menu = Speichern(QStringLiteral("mainwindow_menu"));
  ASSERT_FALSE(K().Submenu->isHidden());
  EXPECT_GT(Farben(menu, *K().Submenu), 2) << "the menu's rows and the pointed-at row";
}

// The editor bar and the editor as the layout places them (the panels show them).
TEST_P(ScreenshotTest, EditorBarAndEditor) {
  Zeigen();
  K().Lexikon_Seite->hide();
  K().Bearbeitenbalken->show();
  K().TXC1->show();
  plat::DoEvents();
  const QImage shot = Speichern(QStringLiteral("mainwindow_editor"));
  for (const plat::PictureButton* b : std::initializer_list<const plat::PictureButton*>{
           K().btn_AB_Schliessen, K().btn_AB_Normal, K().btn_AB_Fett, K().btn_AB_Kursiv,
           K().btn_AB_Unterstrichen, K().btn_AB_Kopieren, K().btn_AB_Groesser, K().btn_AB_Kleiner})
    EXPECT_TRUE(Zeigt(shot, *b)) << b->objectName().toStdString();
  EXPECT_GT(Farben(shot, *K().Bearbeitenbalken), 2) << "the editor bar";
}

INSTANTIATE_TEST_SUITE_P(Designs, ScreenshotTest, ::testing::Values(800, 1024));

}  // namespace
}  // namespace kb
