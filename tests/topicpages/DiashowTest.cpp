// The slide show: the strips of each transition, the script's timing driven
// through the clock's and the multimedia timer's ticks (a wait of the player
// is one tick of each), each effect drawn into the window's image, a key, a
// cancelled disc prompt and a failure, and a show started from a topic page.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "Themenseiten_Fixture.h"
#include "markup/mod_Funktionen2.h"
#include "platform/forms/MessageBox.h"
#include "platform/sys/Desktop.h"
#include "shell/frm_CD_Suchen.h"
#include "shell/mod_Variablen.h"
#include "tools/media/Pictures.h"
#include "tools/media/Sounds.h"
#include "topicpages/Dia_Effekte.h"
#include "topicpages/frm_Diashow.h"

namespace {

TEST(DiaEffekte, EveryTransitionCoversThePictureAndWaitsItsTicks) {
  // Indexed by the effect number, so the entry at 0 is only a filler.
  const int Warten[] = {0, 4, 5, 4, 4, 2, 2, 4};
  for (int e = 1; e <= 7; ++e) {
    // Sizes whose steps are whole pixels: the strips then leave no gap (with
    // fractional steps the closing copy of the whole picture fills the gaps).
    for (QSize g : {QSize(200, 150), QSize(800, 600)}) {
      const Dia_Uebergang u = Dia_Streifen(e, g.width(), g.height());
      EXPECT_EQ(u.Wartetakte, Warten[e]) << e;
      // Coverage is tested with a mask: it starts black, every strip of every group paints white,
      // and a pixel still black afterwards was missed. Overlapping strips do no harm.
      QImage Maske(g, QImage::Format_Grayscale8);
      Maske.fill(0);
      QPainter p(&Maske);
      for (const auto& Gruppe : u.Gruppen)
        for (const QRect& r : Gruppe) p.fillRect(r, Qt::white);
      p.end();
      int offen = 0;
      for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) offen += Maske.constScanLine(y)[x] == 0;
      EXPECT_EQ(offen, 0) << "effect " << e << " at " << g.width() << "x" << g.height();
    }
  }
  // The steps of 8 include the right edge itself: 200 / 8 + 1 = 26 groups, the last one starting
  // just outside the picture.
  EXPECT_EQ(Dia_Streifen(1, 200, 150).Gruppen.size(), 26) << "x = 0, 8, ..., 200";
  EXPECT_EQ(Dia_Streifen(1, 200, 150).Gruppen[1][0], QRect(8, 0, 8, 150));
  EXPECT_EQ(Dia_Streifen(7, 200, 150).Gruppen[0].size(), 4) << "four bands per cycle";
  // Numbers outside 1 to 7 have no transition and return no groups.
  for (int e : {0, 8, -1}) EXPECT_TRUE(Dia_Streifen(e, 200, 150).Gruppen.isEmpty()) << e;
  // Steps of zero would never end: such pictures are drawn at once.
  for (int e : {3, 4, 6}) EXPECT_TRUE(Dia_Streifen(e, 200, 12).Gruppen.isEmpty()) << e;
  for (int e : {1, 2, 5, 7}) EXPECT_TRUE(Dia_Streifen(e, 0, 100).Gruppen.isEmpty()) << e;
}

// Plays whole shows without real time passing: the player's wait is replaced by a function that
// moves both of its clocks one tick. Start times and closing times can then be checked as exact
// numbers.
class DiashowTest : public Themenseiten_Test {
 protected:
  frm_Diashow& Show = frm_Diashow_();
  // The clock's value whenever the player passed a wait, and when a sound started.
  QList<float> Klaenge;
  // Counts the waits passed, a measure of how long a show ran.
  int Wartende = 0;
  // Runs after each wait, once the clocks have moved; a test uses it to step in at a chosen tick.
  std::function<void()> Bei_Warten;

  void SetUp() override {
    Themenseiten_Test::SetUp();
    // The order inside matters. New sounds are noted first, while Dia_Zeit still has the value at
    // which they started; then the two clocks move, and the test's own hook comes last and sees
    // the new time.
    Show.Warten = [this] {
      ++Wartende;
      // The log keeps growing, so the number of play commands beyond the size of Klaenge is the
      // number of sounds started since the last wait.
      const int Plays = int(Mm->log().filter(QStringLiteral("play media1")).size());
      while (Klaenge.size() < Plays) Klaenge << Show.Dia_Zeit;
      Show.Dia_Timer_Timer();
      // Stands in for the multimedia timer's tick.
      MM_Takt.fetch_add(1);
      if (Bei_Warten) Bei_Warten();
    };
    b.addFile(QStringLiteral("MM_Medien/Slideshow/a.jpg"),
              [](const QString& p) { tools::writeSlide(p, QStringLiteral("Dia"), 1); });
    // At 100 x 60 the picture is small enough for the effect test to set eight of them corner to
    // corner in the window.
    b.addFile(QStringLiteral("MM_Medien/Slideshow/klein.jpg"), [](const QString& p) {
      tools::writeSlide(p, QStringLiteral("Klein"), 2, {100, 60});
    });
    b.addFile(QStringLiteral("MM_Medien/Slideshow/mit Leerzeichen.wav"),
              [](const QString& p) { tools::writeWav(p, tools::SoundKind::Tone, 200); });
  }
  void TearDown() override {
    // The test's wait function refers to this fixture, so it is replaced by an ordinary wait
    // before the fixture goes away.
    Show.Warten = [] {
      plat::DoEvents();
      plat::Sleep(1);
    };
    Themenseiten_Test::TearDown();
  }
  // Plays a script as the media request does it.
  void Spielen(const QString& Tabelle) {
    Show.Show();
    RS_Dia_Ablauf =
        DB_Hotspot->OpenRecordset(QStringLiteral("SELECT * FROM ") + Tabelle, plat::dbOpenSnapshot);
    // The timer is on only around the show. Diashow_Anzeigen returns when the show has ended, so
    // callers can check the result straight away.
    Show.Dia_Timer->setEnabled(true);
    Show.Diashow_Anzeigen();
    Show.Dia_Timer->setEnabled(false);
  }
  // A sound row. Zehntel is how long the show waits after this row before the next one begins.
  static tools::SlideStep Klang(int Zehntel) {
    return {.aktion = 0, .datei = QStringLiteral("HDD:mit Leerzeichen.wav"), .startHH = Zehntel};
  }
};

TEST_F(DiashowTest, RowsStartAtTheirTimesAndTheShowClosesAtTheLastRowsDelay) {
  b.addSlideShow(QStringLiteral("Dia_Lang"), {Klang(20), Klang(30), Klang(100)});
  b.addSlideShow(QStringLiteral("Dia_Kurz"), {Klang(20), Klang(30), Klang(40)});
  Starten();
  Spielen(QStringLiteral("Dia_Lang"));
  // A row's delay counts for the row after it: the sounds start at 0, at 20 and at 20 + 30 = 50.
  // The last delay has no row to hold back and is taken as the closing time from the start of the
  // show.
  EXPECT_EQ(Klaenge, (QList<float>{0, 20, 50}));
  EXPECT_EQ(Show.Dia_Zeit, 100) << "closes at tick 100, not 150";
  EXPECT_FALSE(Show.Visible());
  EXPECT_TRUE(Kernbuch_Inneres().Visible());
  EXPECT_EQ(Show.MM_Timer_ID, 0u);
  EXPECT_TRUE(Mm->log().join('\n').contains(QStringLiteral("mit Leerzeichen.wav")))
      << "a name with blanks plays";
  // List and log are cleared together because the wait function compares their counts. With three
  // old entries left in the list, the second show's sounds would go unnoticed.
  Klaenge.clear();
  Mm->clearLog();
  Spielen(QStringLiteral("Dia_Kurz"));
  EXPECT_EQ(Klaenge, (QList<float>{0, 20, 50}));
  // The third sound starts at 50, already past the closing time of 40, so the show ends after one
  // more tick.
  EXPECT_EQ(Show.Dia_Zeit, 51) << "the closing time 40 has passed: one pass after the last row";
}

TEST_F(DiashowTest, EachEffectDrawsThePictureAtItsPlace) {
  std::vector<tools::SlideStep> Schritte;
  // Each effect gets its own place, 100 right and 60 down from the one before. The 100 x 60
  // pictures touch at the corners without overlapping, so no step can hide the fault of another.
  for (int e = 0; e <= 7; ++e)
    Schritte.push_back({.aktion = 1,
                        .datei = QStringLiteral("HDD:klein.jpg"),
                        .posX = 100 * e,
                        .posY = 60 * e,
                        .effekt = e,
                        .startHH = 1});
  // One more, partly outside the window: clipped.
  Schritte.push_back(
      {.aktion = 1, .datei = QStringLiteral("HDD:klein.jpg"), .posX = 750, .posY = 560, .effekt = 3});
  b.addSlideShow(QStringLiteral("Dia_Effekte"), Schritte);
  Starten();
  Spielen(QStringLiteral("Dia_Effekte"));
  // All rows use the same file, so the picture loaded last serves as the reference for every
  // place.
  const QImage Bild = Show.Dia->picture().image().convertToFormat(QImage::Format_RGB32);
  const QImage Fenster = Show.surface()->canvas().persistentImage();
  EXPECT_EQ(Fenster.size(), QSize(800, 600));
  for (int e = 0; e <= 8; ++e) {
    const QPoint Ort = e == 8 ? QPoint(750, 560) : QPoint(100 * e, 60 * e);
    // For the ninth step only 50 x 40 pixels lie inside the window, and they are compared with the
    // top left part of the picture.
    const QRect Platz = QRect(Ort, Bild.size()).intersected(Fenster.rect());
    EXPECT_EQ(Fenster.copy(Platz), Bild.copy(QRect(QPoint(0, 0), Platz.size()))) << "step " << e;
  }
  EXPECT_EQ(Fenster.pixel(799, 0), 0xFFFFFFFFu) << "the rest stays white";
  Fenster.save(Bildpfad(QStringLiteral("diashow.png")));
  EXPECT_FALSE(Show.Dia_Fenster->isVisibleTo(Show.window()));
}

TEST_F(DiashowTest, AKeyEndsTheShowAtOnce) {
  b.addSlideShow(QStringLiteral("Dia_Taste"),
                 {Klang(20),
                  {.aktion = 1, .datei = QStringLiteral("HDD:a.jpg"), .effekt = 1, .startHH = 20},
                  Klang(20)});
  Starten();
  Bei_Warten = [this] {
    // At tick 25 the picture row, due at 20, has begun and the second sound, due at 40, has not.
    // One sound in the list therefore means that the key stopped the rows.
    if (Show.Dia_Zeit == 25) QTest::keyClick(Show.surface(), Qt::Key_Space);
  };
  Spielen(QStringLiteral("Dia_Taste"));
  EXPECT_EQ(Klaenge.size(), 1) << "no row after the key";
  EXPECT_FALSE(Show.Visible());
  EXPECT_EQ(Show.MM_Timer_ID, 0u);
  EXPECT_LT(Wartende, 100) << "the player returned without waiting for its closing time";
}

TEST_F(DiashowTest, ACancelledDiscPromptOrAFailureEndsTheShow) {
  // In both tables a sound follows the failing picture with no delay, so an empty Klaenge shows
  // that the player did not go on to the next row.
  b.addSlideShow(QStringLiteral("Dia_Disc"), {{.aktion = 1, .datei = QStringLiteral("CD4:a.jpg")}, Klang(0)});
  b.addSlideShow(QStringLiteral("Dia_Fehlt"),
                 {{.aktion = 1, .datei = QStringLiteral("HDD:fehlt.jpg")}, Klang(0)});
  Starten();
  // Answers the disc prompt with its cancel button. The hook stays in force until the end of the
  // test.
  plat::ModalHook Abbrechen([](plat::ModalRequest& r) {
    if (auto* f = dynamic_cast<frm_CD_Suchen*>(r.form)) f->btn_Abbrechen->fireClick();
    return plat::vbOK;
  });
  Spielen(QStringLiteral("Dia_Disc"));
  EXPECT_TRUE(Klaenge.isEmpty());
  EXPECT_FALSE(Show.Visible()) << "the show does not stay up with the pointer hidden";
  EXPECT_EQ(Show.MM_Timer_ID, 0u);
  EXPECT_TRUE(Kernbuch_Inneres().Visible());
  Show.Show();
  RS_Dia_Ablauf = DB_Hotspot->OpenRecordset(QStringLiteral("SELECT * FROM Dia_Fehlt"), plat::dbOpenSnapshot);
  // The steps of Spielen are written out here because the call throws. The timer must be off
  // afterwards although the helper's own switching off is not reached.
  Show.Dia_Timer->setEnabled(true);
  EXPECT_ANY_THROW(Show.Diashow_Anzeigen()) << "the caller shows the failure";
  EXPECT_FALSE(Show.Visible());
  EXPECT_FALSE(Show.Dia_Timer->Enabled());
}

TEST_F(DiashowTest, AShowFromATopicPageEndsInTheMainWindow) {
  Beispiel_Starten();
  Seite_Oeffnen(QStringLiteral("Die Alpen entdecken"));
  // Answers every dialog with OK so that nothing blocks, and keeps a record of message boxes; the
  // check after the click would reveal an error shown to the user.
  plat::ModalHook Meldungen([](plat::ModalRequest&) { return plat::vbOK; });
  Klick(700, 300);  // <DIA "Dia_Alpen" ...>
  EXPECT_TRUE(Meldungen.messageBoxes().isEmpty());
  EXPECT_FALSE(Show.Visible());
  EXPECT_TRUE(Kernbuch_Inneres().isLoaded() && Kernbuch_Inneres().Visible());
  EXPECT_TRUE(Seite().isLoaded()) << "the topic page stays loaded and hidden";
  EXPECT_FALSE(Seite().Visible());
  EXPECT_TRUE(Mm->log().join('\n').contains(QStringLiteral("dia_musik.wav")));
}

}  // namespace
