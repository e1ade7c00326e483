// The main window on the sample installation at both designs, saved as PNG
// under /tmp/shots/ for a look: the main section's list, its first article,
// and an open menu.
#include <QDir>
#include <QImage>

#include "KernbuchTestSupport.h"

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
    QDir().mkpath(QStringLiteral("/tmp/shots"));
    const QImage shot = K().window()->grab().toImage();
    shot.save(QStringLiteral("/tmp/shots/%1_%2.png").arg(name).arg(GetParam()));
    return shot;
  }
};

TEST_P(ScreenshotTest, MainWindowOnTheSampleInstallation) {
  Zeigen();
  EXPECT_EQ(K().Tag(), QStringLiteral("Kernbuch"));
  EXPECT_NE(K().Liste(0)->Tag(), QStringLiteral("-1"));
  EXPECT_FALSE(K().Headline->Caption().isEmpty());
  const QImage shot = Speichern(QStringLiteral("mainwindow"));
  EXPECT_EQ(shot.size(), QSize(GetParam(), GetParam() == 800 ? 600 : 768));
  K().btn_Menu(2)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  K().Submenu->fireMouseMove(0, 0, 10, 1.5 * Submenu_Zeilenhoehe);
  plat::DoEvents();
  Speichern(QStringLiteral("mainwindow_menu"));
  EXPECT_FALSE(K().Submenu->isHidden());
}

// The editor bar and the editor as the layout places them (the panels show them).
TEST_P(ScreenshotTest, EditorBarAndEditor) {
  Zeigen();
  K().Lexikon_Seite->hide();
  K().Bearbeitenbalken->show();
  K().TXC1->show();
  plat::DoEvents();
  const QImage shot = Speichern(QStringLiteral("mainwindow_editor"));
  EXPECT_FALSE(shot.isNull());
}

INSTANTIATE_TEST_SUITE_P(Designs, ScreenshotTest, ::testing::Values(800, 1024));

}  // namespace
}  // namespace kb
