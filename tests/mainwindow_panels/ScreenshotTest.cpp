// The panels on the sample installation at both designs: the extra column of
// an article rich in media, the media page, floating windows and the editor.
// The pictures go into the test's own folder; with LEXIKON_BILDER_BEHALTEN
// set the folder is kept for a look and its path printed.
#include <QDir>

#include "PanelsTestSupport.h"
#include "platform/draw/TextMetrics.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Main.h"
#include "shell/mod_Verlauf.h"

namespace panels {
namespace {

// Takes the main window through one session per design width and saves a picture at each stage.
// The test calls Zeigen first, which builds the sample installation, points the application at it
// and shows the window. It then finds an article by its headword with Eintrag and goes on through
// the extra column, the media page, the floating windows and the editor. Each stage starts from
// the state the one before left, so the steps can't be reordered freely. Speichern writes the
// picture and also returns it, which lets a stage check single pixels.
class PanelsScreenshotTest : public PanelsTest, public ::testing::WithParamInterface<int> {
 protected:
  tools::InstallationBuilder sample{temp.filePath(QStringLiteral("sample")), tools::Content::Sample};
  QString bilder = temp.filePath(QStringLiteral("bilder"));

  void Zeigen() {
    if (qEnvironmentVariableIsSet("LEXIKON_BILDER_BEHALTEN")) temp.setAutoRemove(false);
    QDir().mkpath(bilder);
    // The parameter is the screen width: 800 gives 800 x 600, 1024 gives 1024 x 768. The size is
    // set before Aufloesung_Pruefen runs and before the window loads.
    plat::Screen::setSizeForTests(GetParam(), GetParam() == 800 ? 600 : 768);
    sample.build();
    plat::setAppPath(sample.folder());
    folder = sample.folder();
    Pfade_Setzen();
    ASSERT_TRUE(Aufloesung_Pruefen());
    Konstanten_Setzen();
    Datenbanken_Oeffnen();
    Verlauf_Laden();
    plat::TextMetrics::useTestFont(false);
    K().Load();
    // Both timers stop before events are processed, so no tick falls between two pictures.
    K().Timer1->setEnabled(false);
    K().Timer2->setEnabled(false);
    K().Show();
    plat::DoEvents();
  }
  qint64 Eintrag(const QString& druckwort) {
    auto rs = DB_Lexikon->OpenRecordset(QStringLiteral("SELECT ID FROM Lexikon_Druckwort WHERE Druckwort=?"),
                                        plat::dbOpenSnapshot, {druckwort});
    return plat::asLong(rs->Field(0));
  }
  // Pending events run first, so outstanding repaints are in the picture. The width ends the file
  // name, as in spalte_800.png, which keeps the two designs apart in one folder.
  QImage Speichern(const QString& name) {
    plat::DoEvents();
    const QImage shot = K().window()->grab().toImage();
    shot.save(QStringLiteral("%1/%2_%3.png").arg(bilder, name).arg(GetParam()));
    return shot;
  }
};

TEST_P(PanelsScreenshotTest, ExtraColumnMediaPageWindowsAndEditor) {
  Zeigen();
  const qint64 alpen = Eintrag(QStringLiteral("Alpen"));
  ASSERT_GT(alpen, 0);
  Oeffnen(alpen);
  EXPECT_EQ(K().btn_Medien->Tag(), "1");
  const QImage spalte = Speichern(QStringLiteral("spalte"));
  // The first preview is painted (not the column's background).
  const QPoint p = Platz(K().pic_Vorschaubild(0)) + QPoint(10, 10);
  // Or-ing in the alpha bits makes the pixel comparable with rgb(), which is opaque.
  EXPECT_NE(spalte.pixel(p) | 0xFF000000u, plat::toQColor(K().Seiten_Farbe).rgb());
  K().btn_Medien->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  EXPECT_GE(Sichtbar(K().MC_pic_Vorschaubild, 1, 100), 8);
  Speichern(QStringLiteral("medienseite"));
  K().pic_Medienseite_schliessen_Click();
  K().pic_Vorschaubild(0)->fireClick();
  K().Media_Item(0)->fireClick();
  // Opens further items only while fewer than three windows are counted; hidden items and items
  // with a tooltip are passed over.
  for (int r = 1; r <= 4; ++r)
    if (K().Media_Item(r)->Visible() && K().Media_Item(r)->ToolTipText().isEmpty() &&
        Medienfenster_Anzahl < 3)
      K().Media_Item(r)->fireClick();
  EXPECT_GE(Medienfenster_Anzahl, 2);
  Speichern(QStringLiteral("fenster"));
  K().Artikel_Bearbeiten();
  K().TXC1->setSelStart(0);
  K().TXC1->setSelLength(5);
  K().btn_AB_Fett->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  K().btn_Farbe(2)->fireMouseDown(plat::vbLeftButton, 0, 0, 0);
  Speichern(QStringLiteral("editor"));
  EXPECT_FALSE(K().TXC1->isHidden());
  if (!temp.autoRemove()) std::printf("Bilder: %s\n", qPrintable(bilder));
  // Answers a modal request with 0, so that closing the editor doesn't wait for a user.
  plat::ModalHook nein([](plat::ModalRequest&) { return 0; });
  K().TXC1->setTag(QString());
  K().Editor_Schliessen();
}

INSTANTIATE_TEST_SUITE_P(Designs, PanelsScreenshotTest, ::testing::Values(800, 1024));

}  // namespace
}  // namespace panels
