// The video window on the sample installation's generated MPEG: what play,
// pause, stop, the drag and the close send to the device "mediavideo", the
// layout for a long title, and the failures.
#include "Themenseiten_Fixture.h"
#include "markup/mod_Funktionen2.h"
#include "platform/forms/MessageBox.h"
#include "shell/frm_CD_Suchen.h"
#include "topicpages/frm_Video.h"

namespace {

// Plays the sample video through the window's real entry point and checks the command log of the
// recording backend. The window is modal, so a test hands its actions to Abspielen as a callback;
// a hook runs them while the window is up and then closes it. Reading the log through Befehle also
// empties it, so each expectation covers just the commands since the previous reading, and a test
// drops the opening commands by calling it once at the start.
class VideoTest : public Themenseiten_Test {
 protected:
  void SetUp() override {
    Themenseiten_Test::SetUp();
    Beispiel_Starten();
  }
  // The device's commands since the last call, without the opening's path.
  QStringList Befehle() {
    QStringList l;
    for (QString z : Mm->log()) {
      // The opening command carries a path in the temporary folder, which differs on each run; its
      // first three words are kept.
      if (z.startsWith(QLatin1String("open ")))
        z = z.section(QLatin1Char(' '), 0, 2) + QStringLiteral(" ...");
      l << z;
    }
    Mm->clearLog();
    return l;
  }
  // Shows the video; Bedienen runs while the window is up, then the window closes.
  void Abspielen(const QString& Anforderung, const std::function<void(frm_Video&)>& Bedienen,
                 const QString& Titel = QStringLiteral("Ein Pinguin")) {
    // The hook lives as long as this call and answers two windows: the video window and the prompt
    // for a disc, which it cancels.
    plat::ModalHook Hook([&](plat::ModalRequest& r) {
      if (auto* v = dynamic_cast<frm_Video*>(r.form)) {
        ++Gezeigt;
        Bedienen(*v);
        v->btn_Schliessen_MouseDown();
      }
      if (auto* f = dynamic_cast<frm_CD_Suchen*>(r.form)) {
        Fenster_hinter_Frage = frm_Video_().isLoaded() && frm_Video_().window()->isVisible();
        f->btn_Abbrechen->fireClick();
      }
      return plat::vbOK;
    });
    frm_Video_().Form_Spezifizieren(Titel, Anforderung);
  }
  int Gezeigt = 0;
  // Stays empty until the prompt appears, so a value of false also proves that the disc was asked
  // for.
  std::optional<bool> Fenster_hinter_Frage;  // whether the window stood while the disc was asked for
};

const QString Pinguin = QStringLiteral("AVI HDD:pinguin.mpg");

TEST_F(VideoTest, OpensInTheShownContainerAndPlays) {
  QStringList beim_Zeigen;
  QString Pfad;
  Abspielen(Pinguin, [&](frm_Video& v) {
    // Must come before Befehle, which shortens the opening command and clears the log.
    Pfad = Mm->log().value(0);
    beim_Zeigen = Befehle();
    EXPECT_DOUBLE_EQ(v.Width(), 324 * 15);
    v.window()->grab().save(Bildpfad(QStringLiteral("video.png")));
  });
  EXPECT_EQ(Gezeigt, 1);
  // Nothing was open under the alias, so its closing reaches no device.
  EXPECT_EQ(beim_Zeigen, (QStringList{"open mediavideo mpegvideo ...", "put mediavideo window at 0 0 320 240",
                                      "play mediavideo"}));
  EXPECT_TRUE(Pfad.contains(QStringLiteral("MM_Medien/Videos/pinguin.mpg"))) << Pfad.toStdString();
  EXPECT_TRUE(Pfad.endsWith(QStringLiteral("parent")));
  EXPECT_EQ(Befehle(), QStringList{"close mediavideo"}) << "closing closes the device";
  EXPECT_FALSE(frm_Video_().isLoaded());
}

TEST_F(VideoTest, PauseResumesStopAndPlayStartAgain) {
  // Starting again closes the device and opens it anew instead of seeking back.
  const QStringList Neu = {"close mediavideo", "open mediavideo mpegvideo ...",
                           "put mediavideo window at 0 0 320 240", "play mediavideo"};
  Abspielen(Pinguin, [&](frm_Video& v) {
    Befehle();
    v.btn_Media_Pause_MouseDown();
    v.btn_Media_Play_MouseDown();
    EXPECT_EQ(Befehle(), (QStringList{"stop mediavideo", "play mediavideo"})) << "pause, then play goes on";
    v.btn_Media_Stop_MouseDown();
    EXPECT_EQ(v.btn_Media_Stop->Tag(), QStringLiteral("STOP"));
    v.btn_Media_Play_MouseDown();
    EXPECT_EQ(Befehle(), QStringList{"stop mediavideo"} + Neu) << "stop, then play from the start";
    // A stop after a pause sends a second stop and ends the pause: the next play starts anew
    // instead of going on.
    v.btn_Media_Pause_MouseDown();
    v.btn_Media_Stop_MouseDown();
    v.btn_Media_Play_MouseDown();
    EXPECT_EQ(Befehle(), QStringList({"stop mediavideo", "stop mediavideo"}) + Neu);
    v.btn_Media_Play_MouseDown();
    EXPECT_EQ(Befehle(), Neu) << "play while playing starts again";
  });
}

TEST_F(VideoTest, DraggingHaltsAPlayingVideoUntilReleased) {
  Abspielen(Pinguin, [&](frm_Video& v) {
    Befehle();
    const double links = v.Left();
    // Pressed at x 100 and moved to 400, the window shifts by the difference of 300.
    v.Titel_MouseDown(100, 50);
    v.Titel_MouseMove(400, 80);
    v.Titel_MouseUp();
    EXPECT_DOUBLE_EQ(v.Left(), links + 300);
    EXPECT_EQ(Befehle(), (QStringList{"stop mediavideo", "play mediavideo"}));
    v.btn_Media_Pause_MouseDown();
    Befehle();
    // The press still sends a stop to a paused video, but the release sends no play.
    v.Titel_MouseDown(100, 50);
    v.Titel_MouseUp();
    EXPECT_EQ(Befehle(), QStringList{"stop mediavideo"}) << "a paused video stays paused";
  });
}

TEST_F(VideoTest, ALongTitleWrapsAndMakesTheWindowTaller) {
  double kurz = 0, lang = 0;
  Abspielen(Pinguin, [&](frm_Video& v) { kurz = v.Height(); });
  Abspielen(
      Pinguin,
      [&](frm_Video& v) {
        lang = v.Height();
        // The layout is a chain of pixel distances, converted to twips only for the window. A
        // caption ending at 300 puts the line at 304 and the buttons at 308; with buttons 20 high
        // the window is (308 + 20 + 6) * 15 = 5010 twips.
        EXPECT_DOUBLE_EQ(v.btn_Media_Play->Top(), v.Line1(1)->Y1() + 4);
        EXPECT_DOUBLE_EQ(v.Line1(1)->Y1(), v.lbl_Unterschrift->Top() + v.lbl_Unterschrift->Height() + 4);
        EXPECT_DOUBLE_EQ(v.Height(), (v.btn_Media_Play->Top() + v.btn_Media_Play->Height() + 6) * 15);
      },
      QStringLiteral("Ein Kaiserpinguin watschelt über das Eis der Antarktis und springt danach ins "
                     "eiskalte Wasser, um Fische zu fangen"));
  EXPECT_GT(lang, kurz);
}

TEST_F(VideoTest, CancelledDiscPromptShowsNothingAndAShortRequestIsAMediaError) {
  // The hook cancels the disc prompt, so the callback is not run and Gezeigt stays 0.
  Abspielen(QStringLiteral("AVI CD3:pinguin.mpg"), [](frm_Video&) {});
  EXPECT_EQ(Fenster_hinter_Frage, std::optional<bool>(false)) << "no empty window behind the prompt";
  EXPECT_EQ(Gezeigt, 0);
  EXPECT_FALSE(frm_Video_().isLoaded());
  EXPECT_EQ(Mm->openDevices(), 0);
  // Through the media request, as a hotspot hands it on.
  QList<plat::ModalRequest> Boxen;
  plat::ModalHook Hook([&](plat::ModalRequest& r) {
    Boxen << r;
    return plat::vbOK;
  });
  frm_HotSpot& s = Seite();
  // The call below gets just an index and the host, so the request has to be in the item's tag
  // first. This one names a drive but no file.
  s.Media_Item(0)->setTag(QStringLiteral("AVI HDD"));
  Medium_Oeffnen(0, s.Medienhost());
  ASSERT_EQ(Boxen.size(), 1);
  EXPECT_EQ(Boxen[0].title, QStringLiteral("Medien Fehler"));
}

}  // namespace
