// The encyclopedia's start on the start page and the way back to it from the
// main window, with the windows themselves in place of the recorded calls;
// and what the start page looks like on both designs.
#include <QImage>

#include "StartseiteTestSupport.h"
#include "mainwindow/core/Hauptfenster_Start.h"

namespace startseite {
namespace {

class StartTest : public StartseiteTest {
 protected:
  qint64 haus = 0;
  void SetUp() override {
    StartseiteTest::SetUp();
    b.addHeadword({.druckwort = "Apfel"});
    haus = b.addHeadword({.druckwort = "Haus"});
    b.addEvent(5, 3, 1990, "Ein Ereignis.");
    b.addTopicPage({.id = 1, .titel = "Vulkane", .seitenname = "TS_V", .lexikon = "kernbuch", .sort = 1});
  }
};

TEST_F(StartTest, TheProgramStartsOnTheStartPageAndTheMainWindowsButtonReturnsToIt) {
  b.setEdition("3");
  b.setProgramm("Startseite_anzeigen", true);
  Starten(false);
  auto zeigen = Aufrufe.Startseite_Zeigen.Ersetzen([] { S().Show(); });
  auto refresh = Aufrufe.Startseite_Refresh.Ersetzen([] { S().Startseite_Refresh(); });
  Hauptfenster_Starten();
  EXPECT_FALSE(K().isLoaded());
  EXPECT_TRUE(S().Visible());
  EXPECT_EQ(RS_Auswahl->RecordCount(), 2);
  S().btn_Lexikon_MouseDown(0);
  EXPECT_FALSE(S().isLoaded());
  ASSERT_TRUE(K().Visible());
  EXPECT_TRUE(K().btn_Startseite->Visible());
  K().btn_Startseite_MouseDown();
  EXPECT_FALSE(K().isLoaded());
  EXPECT_TRUE(S().Visible());
  EXPECT_FALSE(S().Wechsel_laeuft);
  EXPECT_EQ(Lexikon_Farbe1, plat::rgb(171, 207, 247));
  S().Suchwort->setText("Ha");
  S().btn_Finden_MouseDown();
  EXPECT_EQ(K().Seite->Tag(), QString::number(haus));
}

TEST_F(StartTest, TheStartPageOnBothDesigns) {
  for (auto [w, h, ausgabe] :
       {std::tuple{800, 600, "3"}, std::tuple{1024, 768, "2"}, std::tuple{1024, 768, "5"}}) {
    breite = w;
    hoehe = h;
    b.setEdition(ausgabe);
    Starten(false);
    S().Show();
    const QImage bild = S().window()->grab().toImage();
    ASSERT_TRUE(bild.save(temp.filePath(QString("startseite_%1_%2.png").arg(w).arg(ausgabe))));
    EXPECT_EQ(bild.width(), w);
    // Under the search group: the bare window in edition "3", the graphic in the others.
    const QColor c = bild.pixelColor(int(400 * Skalierung), int(560 * Skalierung));
    const bool grafik = S().pic_Valdora_BG->Visible();
    EXPECT_EQ(grafik, QString(ausgabe) != "3");
    EXPECT_EQ(plat::rgb(c.red(), c.green(), c.blue()) == S().BackColor(), !grafik) << ausgabe;
    S().Unload();
    Variablen_Zuruecksetzen();
  }
}

}  // namespace
}  // namespace startseite
