// The floating media windows: opening pictures, sounds, documents and memos on
// a host, the slots (at most three, a closed one is reused), the cascade, the
// caption strip, playback through the recording multimedia backend (play,
// pause, stop, other windows paused), Medien_Schliessen, and the hand-overs of
// videos, slide shows, 3D objects and web links.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "MarkupTestSupport.h"
#include "markup/mod_Funktionen2.h"
#include "platform/mm/Mci.h"
#include "platform/mm/RecordingBackend.h"
#include "platform/sys/Installation.h"
#include "platform/sys/Launch.h"
#include "shell/Fensteraufrufe.h"
#include "shell/frm_CD_Suchen.h"
#include "shell/frm_Info_Auswahl.h"
#include "shell/mod_Datenbanken.h"
#include "shell/mod_Main.h"
#include "tools/builder/Files.h"
#include "tools/builder/Installation.h"
#include "tools/media/Sounds.h"

using namespace markuptest;

namespace {

// The pixel size given here is what the tests later calculate with: auto-sized controls take on
// the size of their picture, so an 18 px high title picture means an 18 px high title bar.
plat::Picture Flaeche(int w, int h, QColor c) {
  QImage i(w, h, QImage::Format_RGB32);
  i.fill(c);
  return plat::Picture(i);
}

// A host of floating windows, styled like the main window's templates.
class frm_Medienhost : public plat::Form {
 public:
  frm_Medienhost() : Form(QStringLiteral("frm_Medienhost")) {}

  // Media_Item has six elements from the start, the other arrays begin with the template at index
  // 0. Window n gets its controls at index n, so exists(n) tells whether window n has a control of
  // that kind.
  plat::ControlArray<plat::PictureBox> Media_Item{this, "Media_Item", {0, 1, 2, 3, 4, 5}};
  plat::ControlArray<plat::PictureBox> Media_Titel{this, "Media_Titel"};
  plat::ControlArray<plat::PictureBox> Bild{this, "Bild"};
  plat::ControlArray<plat::RichTextBox> Media_RTF{this, "Media_RTF"};
  plat::ControlArray<plat::PictureButton> btn_Medium_schliessen{this, "btn_Medium_schliessen"};
  plat::ControlArray<plat::PictureButton> btn_Medium_kopieren{this, "btn_Medium_kopieren"};
  plat::ControlArray<plat::PictureButton> btn_Media_Play{this, "btn_Media_Play"};
  plat::ControlArray<plat::PictureButton> btn_Media_Pause{this, "btn_Media_Pause"};
  plat::ControlArray<plat::PictureButton> btn_Media_Stop{this, "btn_Media_Stop"};

  Medienfenster_Steuerelemente Host() { return Medienfenster_Steuerelemente_von(*this); }

  // The request and title into Media_Item(0), then Medium_Oeffnen.
  void Oeffnen(const QString& Anforderung, const QString& Titel = QStringLiteral("Titel")) {
    // Medium_Oeffnen takes just an index and the controls; the request travels in the Tag of
    // Media_Item(0) and the caption in its tooltip. Both must therefore be set before the call.
    Media_Item(0)->setTag(Anforderung);
    Media_Item(0)->setToolTipText(Titel);
    Medium_Oeffnen(0, Host());
  }
  // What the host's close button does.
  void Schliessen(int n) {
    // Closing only hides the title bar and the content box. The controls stay loaded,
    // Medienfenster_Anzahl keeps its value and a sound device stays open, until the slot is reused
    // or Medien_Schliessen clears everything.
    Media_Titel(n)->setVisible(false);
    Bild(n)->setVisible(false);
  }

 protected:
  void Design() override {
    Move(0, 0, 800 * Tpp, 600 * Tpp);
    Media_Titel(0)->setAutoSize(true);
    Media_Titel(0)->setFontName(QStringLiteral("Arial"));
    Media_Titel(0)->setFontSize(10);
    Media_Titel(0)->setPicture(Flaeche(150, 18, QColor(40, 40, 120)));
    Bild(0)->setAutoSize(true);
    // The border adds 2 px on every side, which is why a picture of 100 x 60 px makes a box of 104
    // x 64 px before the caption is added.
    Bild(0)->setBorderStyle(1);
    Bild(0)->setFontName(QStringLiteral("MS Sans Serif"));
    Bild(0)->setFontSize(8.25);
    Bild(0)->setBackColor(plat::rgb(255, 255, 255));
    // The document tests rely on this width: 333 x 15 = 4995 twips, from which the right margin of
    // 4795 follows.
    plat::props(Media_RTF(0)).setWidth(333 * Tpp);
    btn_Medium_schliessen(0)->setPicture(Flaeche(17, 17, Qt::red));
    btn_Medium_kopieren(0)->setPicture(Flaeche(17, 17, Qt::green));
    // The three widths differ on purpose-made offsets: Pause starts 20 px and Stop 42 px from the
    // left, and the sum of 66 px is the width of a sound window. A mixed-up button would shift one
    // of these values.
    btn_Media_Play(0)->setPicture(Flaeche(20, 20, Qt::blue));
    btn_Media_Pause(0)->setPicture(Flaeche(22, 20, Qt::cyan));
    btn_Media_Stop(0)->setPicture(Flaeche(24, 20, Qt::magenta));
    for (int i : Media_Item.indices()) Media_Item(i)->setVisible(false);
    // The casts give the list a single element type; without them the compiler could not deduce
    // one from three different control classes.
    for (QWidget* w :
         {static_cast<QWidget*>(Media_Titel(0)), static_cast<QWidget*>(Bild(0)),
          static_cast<QWidget*>(Media_RTF(0)), static_cast<QWidget*>(btn_Medium_schliessen(0)),
          static_cast<QWidget*>(btn_Medium_kopieren(0)), static_cast<QWidget*>(btn_Media_Play(0)),
          static_cast<QWidget*>(btn_Media_Pause(0)), static_cast<QWidget*>(btn_Media_Stop(0))})
      w->setVisible(false);
  }
};

// Builds a small installation in a temporary folder for every test and swaps in a multimedia
// backend that logs commands instead of playing. The tests then check window positions, the log
// and the marks on the buttons. Positions step by 1.3 h = 292.5 twips from one slot to the next.
class MediaWindowTest : public MarkupTest {
 protected:
  QTemporaryDir Ordner;
  frm_Medienhost Fenster;
  // Not owned: the object belongs to the platform layer once SetUp has handed it over, and the
  // pointer is valid only until TearDown replaces the backend.
  plat::mm::RecordingBackend* Mm = nullptr;
  const double h = 225;      // TextHeight("A") of the title bars (Arial 10: 15 px)
  const double t = 195;      // TextHeight("A") of the content boxes (8.25: 13 px)
  // SetUp reads this while building the installation, so a derived fixture has to set it in its
  // constructor; a change inside a test body comes too late.
  bool Mit_Bitmaps = false;  // the window bitmaps, for tests that show shared dialogs

  void SetUp() override {
    MarkupTest::SetUp();
    tools::InstallationBuilder b(Ordner.path(), tools::Content::SettingsOnly);
    b.withBitmaps(Mit_Bitmaps);
    b.addFile(QStringLiteral("MM_Medien/Bilder/bild.jpg"), [](const QString& p) {
      QImage i(100, 60, QImage::Format_RGB32);
      i.fill(QColor(30, 160, 60));
      i.save(p, "JPG");
    });
    // The last two names hold a blank and a double quote, the characters that matter when a path
    // is put into a command string.
    for (const char* Name : {"ton.wav", "zwei.wav", "mit Leerzeichen.wav", "zit\"at.wav"})
      b.addFile(QStringLiteral("MM_Medien/Sounds/") + QString::fromUtf8(Name),
                [](const QString& p) { tools::writeWav(p, tools::SoundKind::Tone, 300); });
    // Three letters are enough as content, because the recording backend is asked only to open the
    // file and log the command.
    b.addTextFile(QStringLiteral("MM_Medien/Sounds/lied.mp3"), "ID3");
    b.addFile(QStringLiteral("MM_Medien/Texte/dok.rtf"), tools::rtfWriter("Dokument", {"Erster Absatz."}));
    b.addTextFile(QStringLiteral("MM_Medien/Texte/notiz.txt"), "Nur Text.");
    b.addMemo(QStringLiteral("Kernbuch"), 1, QStringLiteral("Haus"), QStringLiteral("Meine Notiz"));
    b.addSlideShow(QStringLiteral("Zoo"), {{1, "HDD:a.jpg"}, {0, "HDD:b.wav"}});
    b.build();
    plat::setAppPath(Ordner.path());
    Pfade_Setzen();
    Konstanten_Setzen();
    Datenbanken_Oeffnen();
    // Opened on DB_Support, so it must follow Datenbanken_Oeffnen. The memo requests (NOT) are
    // answered from the memo added above.
    RS_Memos = DB_Support->OpenRecordset(QStringLiteral("SELECT * FROM Memos"));
    auto Aufnahme = std::make_unique<plat::mm::RecordingBackend>();
    // The raw pointer is fetched before the move, as Aufnahme is empty afterwards.
    Mm = Aufnahme.get();
    plat::mm::setBackend(std::move(Aufnahme));
    // The counter is a global shared by all tests; a value left over would shift the slot numbers
    // and the media1, media2 names expected below.
    Medienfenster_Anzahl = 0;
  }
  void TearDown() override {
    // Sent while the recording backend is still installed, so the devices are closed on the
    // backend that opened them. After the next line Mm must not be used.
    plat::mciSendString(QStringLiteral("close all"));
    plat::mm::setBackend(nullptr);
    MarkupTest::TearDown();
    plat::setAppPath(QString());
  }

  QString Datei(const QString& Name) const {
    return Ordner.path() + QStringLiteral("/MM_Medien/Sounds/") + Name;
  }
  QString Position(int n) {
    // Asks by the device name, media plus window number, the same name the player uses in its
    // commands. The answer is text, so the tests compare with "100" and not with a number.
    QString p;
    plat::mciSendString(QStringLiteral("status media%1 position").arg(n), &p);
    return p;
  }
  // The playback state as the button tags hold it, Play before the slash and Stop after it: "/" is
  // playing, "PAUSE/" is paused, "/STOP" is stopped or failed to start.
  QString Zustand(int n) { return Fenster.btn_Media_Play(n)->Tag() + "/" + Fenster.btn_Media_Stop(n)->Tag(); }
};

TEST_F(MediaWindowTest, PictureWindow) {
  Fenster.Oeffnen("PIC HDD:bild.jpg", "Ein Bild");
  ASSERT_EQ(Medienfenster_Anzahl, 1);
  plat::PictureBox* Bild = Fenster.Bild(1);
  plat::PictureBox* Titel = Fenster.Media_Titel(1);
  EXPECT_EQ(Bild->Tag(), "PIC HDD:bild.jpg");
  EXPECT_TRUE(Bild->Visible());
  EXPECT_TRUE(Titel->Visible());
  EXPECT_DOUBLE_EQ(Bild->Left(), 150);
  // The general form is 2000 + (n - 1 + 0.3) x 1.3 h for slot n. For slot 1 this leaves 0.3 x 1.3
  // h = 0.39 h, so the top is 2087.75 twips.
  EXPECT_DOUBLE_EQ(Bild->Top(), 2000 + 0.39 * h);
  // The picture with its border (104 x 64 px), then one line of caption (1.5 t).
  EXPECT_DOUBLE_EQ(Bild->Width(), 104 * Tpp);
  // 64 x 15 = 960 twips for the picture and 1.5 x 195 = 292.5 for the caption make 1252.5.
  EXPECT_DOUBLE_EQ(Bild->Height(), 64 * Tpp + 1.5 * t);
  EXPECT_DOUBLE_EQ(Titel->Width(), Bild->Width());
  EXPECT_DOUBLE_EQ(Titel->Left(), Bild->Left());
  // The bar sits above the box but overlaps it by one pixel: 2087.75 - 270 + 15 = 1832.75 twips.
  EXPECT_DOUBLE_EQ(Titel->Top(), Bild->Top() - 18 * Tpp + Tpp);
  // Close and copy buttons ride in the title bar at its right end.
  plat::PictureButton* Zu = Fenster.btn_Medium_schliessen(1);
  plat::PictureButton* Kopie = Fenster.btn_Medium_kopieren(1);
  EXPECT_EQ(Zu->parentWidget(), Titel);
  EXPECT_EQ(Kopie->parentWidget(), Titel);
  // The buttons are children of the title bar, so their positions count from its left edge and not
  // from the form's: 1560 - 255 = 1305 twips, and the copy button at 1050.
  EXPECT_DOUBLE_EQ(Zu->Left(), Titel->Width() - 17 * Tpp);
  EXPECT_DOUBLE_EQ(Kopie->Left(), Zu->Left() - 17 * Tpp);
  EXPECT_TRUE(Zu->Visible());
  EXPECT_FALSE(Fenster.btn_Media_Play.exists(1));
  EXPECT_FALSE(Fenster.Media_RTF.exists(1));
  // The stored picture keeps its own 100 px; border and caption enlarge only the box.
  EXPECT_EQ(Bild->picture().width(), 100);
}

TEST_F(MediaWindowTest, SameRequestTwiceAndAfterClosing) {
  Fenster.Oeffnen("PIC HDD:bild.jpg");
  Fenster.Oeffnen("PIC HDD:bild.jpg");
  EXPECT_EQ(Medienfenster_Anzahl, 1) << "an open window is not opened again";
  Fenster.Oeffnen("PIC HDD:BILD.jpg");
  EXPECT_EQ(Medienfenster_Anzahl, 2) << "requests compare case-sensitively";
  Fenster.Schliessen(1);
  // The hidden window 1 still carries this very request in its Tag, yet it does not count as open.
  // As the third slot is still unused, the request gets that one instead of the closed slot 1.
  Fenster.Oeffnen("PIC HDD:bild.jpg");
  ASSERT_EQ(Medienfenster_Anzahl, 3);
  // Third place in the cascade: 150 + 585 = 735 twips from the left, 2000 + 672.75 = 2672.75 from
  // the top.
  EXPECT_DOUBLE_EQ(Fenster.Bild(3)->Left(), 150 + 2 * 1.3 * h);
  EXPECT_DOUBLE_EQ(Fenster.Bild(3)->Top(), 2000 + 2.3 * 1.3 * h);
}

TEST_F(MediaWindowTest, ThreeSlotsAtMostAndAClosedSlotIsReused) {
  Fenster.Oeffnen("PIC HDD:bild.jpg", "A");
  Fenster.Oeffnen("SND HDD:ton.wav", "B");
  Fenster.Oeffnen("TXT HDD:notiz.txt", "C");
  ASSERT_EQ(Medienfenster_Anzahl, 3);
  plat::ModalHook Keine_Meldung([](plat::ModalRequest&) { return plat::vbOK; });
  Fenster.Oeffnen("PIC HDD:bild.jpg", "D");
  // This request matches no open window, so it is the slot limit that turns it away and not the
  // check for a request already open.
  Fenster.Oeffnen("NOT 0", "E");
  EXPECT_EQ(Keine_Meldung.requests().size(), 0) << "a fourth window is dropped without a message";
  EXPECT_EQ(Fenster.Bild(2)->Tag(), "SND HDD:ton.wav");
  int Videos = 0;
  // Videos go to a window of their own and take no slot, so the limit of three does not hold them
  // back.
  auto Video = Aufrufe.Video_Form_Spezifizieren.Ersetzen([&](const QString&, const QString&) { ++Videos; });
  Fenster.Oeffnen("AVI HDD:film.mpg");
  EXPECT_EQ(Videos, 1) << "a video still opens";

  // Slot 2 (a sound) closed: the new picture takes it, at slot 2's place.
  Fenster.Schliessen(2);
  Mm->clearLog();
  // The capital B makes this a different request from the one in slot 1, which is still open; with
  // the same spelling it would be ignored and slot 2 would stay closed.
  Fenster.Oeffnen("PIC HDD:Bild.jpg", "D");
  EXPECT_EQ(Medienfenster_Anzahl, 3);
  EXPECT_EQ(Fenster.Bild(2)->Tag(), "PIC HDD:Bild.jpg");
  EXPECT_DOUBLE_EQ(Fenster.Bild(2)->Left(), 150 + 1.3 * h);
  // The slot changes its kind with the new request: the play button of the former sound window is
  // gone, not just hidden.
  EXPECT_FALSE(Fenster.btn_Media_Play.exists(2));
  // Hiding the sound window left its device open, so reusing the slot has to stop and close media2
  // first.
  EXPECT_EQ(Mm->log(), QStringList({"stop media2", "close media2"}));
  EXPECT_EQ(Fenster.Bild(1)->Tag(), "PIC HDD:bild.jpg");
  EXPECT_EQ(Fenster.Bild(3)->Tag(), "TXT HDD:notiz.txt");
  EXPECT_TRUE(Fenster.Bild(3)->Visible());
}

TEST_F(MediaWindowTest, CaptionStripWrapsTheTitle) {
  const struct {
    const char* Titel;
    int Umbrueche;
  } Faelle[] = {{"Ein Bild", 0}, {"", 0}, {"Ein sehr langer Titel für ein kleines Bild", 2}};
  // The count is of extra lines beyond the first. An empty title still takes one line, giving
  // 1252.5 twips; two wraps add 2 x 195 and give 1642.5.
  for (const auto& f : Faelle) {
    SCOPED_TRACE(f.Titel);
    // Every case uses the same request, so without closing, the second one would be taken for an
    // open window and the old height measured again.
    Medien_Schliessen(Fenster.Host());
    Fenster.Oeffnen("PIC HDD:bild.jpg", QString::fromUtf8(f.Titel));
    EXPECT_DOUBLE_EQ(Fenster.Bild(1)->Height(), 64 * Tpp + 1.5 * t + f.Umbrueche * t);
  }
}

TEST_F(MediaWindowTest, SoundWindowPlaysAtOnce) {
  Fenster.Oeffnen("SND HDD:ton.wav", "Ton");
  ASSERT_EQ(Medienfenster_Anzahl, 1);
  plat::PictureBox* Bild = Fenster.Bild(1);
  // Sound windows start from an origin of their own, 6000 and 2800 twips, away from the pictures;
  // the 0.39 h of the first slot is added as usual.
  EXPECT_DOUBLE_EQ(Bild->Left(), 6000);
  EXPECT_DOUBLE_EQ(Bild->Top(), 2800 + 0.39 * h);
  EXPECT_DOUBLE_EQ(Bild->Width(), (20 + 22 + 24) * Tpp);
  // No picture here: the box is a mere 10 twips plus the caption, 302.5 in all, and the player
  // buttons hang below its lower edge at 3190.25.
  EXPECT_DOUBLE_EQ(Bild->Height(), 10 + 1.5 * t);
  const double Unter = Bild->Top() + Bild->Height();
  EXPECT_DOUBLE_EQ(Fenster.btn_Media_Play(1)->Top(), Unter);
  EXPECT_DOUBLE_EQ(Fenster.btn_Media_Pause(1)->Left(), 6000 + 20 * Tpp);
  EXPECT_DOUBLE_EQ(Fenster.btn_Media_Stop(1)->Left(), 6000 + 42 * Tpp);
  EXPECT_TRUE(Fenster.btn_Media_Stop(1)->Visible());
  EXPECT_FALSE(Fenster.btn_Medium_kopieren.exists(1));
  // The log shows that opening the window also starts the sound. A wav file is opened as waveaudio
  // under the device name media1.
  EXPECT_EQ(Mm->log(),
            QStringList({"open media1 waveaudio " + plat::mciQuote(Datei("ton.wav")), "play media1"}));
  EXPECT_EQ(Zustand(1), "/");
}

TEST_F(MediaWindowTest, PauseResumesAndStopStartsAgain) {
  Fenster.Oeffnen("SND HDD:ton.wav");
  const auto Host = Fenster.Host();
  // Time moves only through advance, so the positions below are exact and do not depend on the
  // speed of the machine.
  Mm->advance(100);
  Medium_Pausieren(1, Host);
  EXPECT_EQ(Zustand(1), "PAUSE/");
  EXPECT_EQ(Position(1), "100") << "pause keeps the position";
  Mm->clearLog();
  Medium_Abspielen(1, Host);
  EXPECT_EQ(Mm->log(), QStringList({"play media1"})) << "resumes without opening again";
  EXPECT_EQ(Zustand(1), "/");
  Mm->advance(50);
  // 100 before the pause plus 50 after it: the sound went on from where it was.
  EXPECT_EQ(Position(1), "150");

  Medium_Stoppen(1, Host);
  EXPECT_EQ(Zustand(1), "/STOP");
  EXPECT_EQ(Position(1), "150") << "stop keeps the position too";
  Mm->clearLog();
  // The STOP mark decides the path: the device is closed and opened again, which puts the position
  // back to 0. After a pause a bare play is sent instead.
  Medium_Abspielen(1, Host);
  EXPECT_EQ(Mm->log(),
            QStringList({"close media1", "open media1 waveaudio " + plat::mciQuote(Datei("ton.wav")),
                         "play media1"}));
  EXPECT_EQ(Position(1), "0") << "after stop, play starts from the beginning";
  Mm->advance(50);
  Mm->clearLog();
  Medium_Abspielen(1, Host);
  EXPECT_EQ(Mm->log().first(), "close media1") << "play on a playing window starts again";
  EXPECT_EQ(Position(1), "0");
}

TEST_F(MediaWindowTest, StartingOneSoundPausesTheOthers) {
  Fenster.Oeffnen("SND HDD:ton.wav", "eins");
  Fenster.Oeffnen("MP3 HDD:lied.mp3", "zwei");
  ASSERT_EQ(Medienfenster_Anzahl, 2);
  // Only one sound runs at a time. The other window is paused and not stopped, so its own play
  // button can resume it.
  EXPECT_EQ(Zustand(1), "PAUSE/") << "window 2's start paused window 1";
  EXPECT_EQ(Zustand(2), "/");
  EXPECT_TRUE(Mm->log().contains("open media2 mpegvideo " + plat::mciQuote(Datei("lied.mp3"))));
  // Window 1 stopped, then window 2 started: window 1 becomes paused.
  const auto Host = Fenster.Host();
  // Window 1 is paused here, so this resumes it and pauses window 2; the stop then changes its
  // state to "/STOP". Starting window 2 replaces that mark by PAUSE.
  Medium_Abspielen(1, Host);
  Medium_Stoppen(1, Host);
  Medium_Abspielen(2, Host);
  EXPECT_EQ(Zustand(1), "PAUSE/");
  Mm->clearLog();
  Medium_Abspielen(1, Host);
  // The other device is silenced before the own one starts, and pausing is sent as stop. The
  // missing close and open prove that window 1 resumes, although it had been stopped earlier.
  EXPECT_EQ(Mm->log(), QStringList({"stop media2", "play media1"}));
}

TEST_F(MediaWindowTest, FileNamesWithBlanksAndQuotesPlay) {
  for (const QString& Name : {QStringLiteral("mit Leerzeichen.wav"), QStringLiteral("zit\"at.wav")}) {
    SCOPED_TRACE(Name.toStdString());
    // Closing first makes each file open as media1; clearing the log afterwards drops the stop and
    // close of the previous round.
    Medien_Schliessen(Fenster.Host());
    Mm->clearLog();
    Fenster.Oeffnen("SND HDD:" + Name);
    // mciQuote is applied on the expected side too, so the test asks that the whole path goes
    // through it, not for a certain way of quoting.
    EXPECT_EQ(Mm->log(),
              QStringList({"open media1 waveaudio " + plat::mciQuote(Datei(Name)), "play media1"}));
    EXPECT_EQ(Zustand(1), "/");
  }
}

TEST_F(MediaWindowTest, FailedPlaybackDoesNotShowAsPlaying) {
  // The window is opened and takes slot 1 although its file does not exist; only the STOP mark and
  // the absence of a device show the failure.
  Fenster.Oeffnen("SND HDD:fehlt.wav");
  EXPECT_EQ(Mm->openDevices(), 0);
  EXPECT_EQ(Zustand(1), "/STOP");
  Fenster.Oeffnen("SND HDD:..\\..\\Installation.ini");
  EXPECT_EQ(Zustand(2), "/STOP") << "a name outside the sounds folder is not opened";
  // A cancelled disc prompt: the window stays open and silent, shown as stopped.
  plat::ModalHook Abbrechen([](plat::ModalRequest& r) {
    if (auto* f = dynamic_cast<frm_CD_Suchen*>(r.form)) f->btn_Abbrechen->fireClick();
    return 0;
  });
  Fenster.Oeffnen("SND CD5:ton.wav");
  EXPECT_TRUE(Fenster.Bild(3)->Visible());
  EXPECT_EQ(Zustand(3), "/STOP");
  EXPECT_EQ(Mm->openDevices(), 0);
}

TEST_F(MediaWindowTest, DocumentAndMemoWindows) {
  Fenster.Oeffnen("TXT HDD:dok.rtf", "Dokument");
  plat::RichTextBox* Text = Fenster.Media_RTF(1);
  plat::Props Box(Text);
  EXPECT_TRUE(Text->text().contains("Erster Absatz."));
  EXPECT_DOUBLE_EQ(Box.Height(), 6000);
  // The text box keeps the width of its template; only the height depends on the request, 6000
  // twips for a document and 3000 for a memo.
  EXPECT_DOUBLE_EQ(Box.Width(), 333 * Tpp);
  EXPECT_DOUBLE_EQ(Box.Left(), Fenster.Bild(1)->Left());
  EXPECT_DOUBLE_EQ(Box.Top(), Fenster.Bild(1)->Top() + Fenster.Bild(1)->Height());
  // Text windows start at 170 twips, 20 further right than pictures. Their content box is nothing
  // but the caption strip, and the text box joins on below it.
  EXPECT_DOUBLE_EQ(Fenster.Bild(1)->Left(), 170);
  EXPECT_DOUBLE_EQ(Fenster.Bild(1)->Height(), 1.5 * t);
  // 200 twips less than the width: 4995 - 200 = 4795.
  EXPECT_EQ(Text->rightMargin(), 333 * 15 - 200);
  // The indent is read at the caret, so it is placed inside the text first. A selection length of
  // 0 also shows that no text is left selected.
  Text->setSelStart(3);
  EXPECT_EQ(Text->selIndent(), 400);
  EXPECT_EQ(Text->selLength(), 0);

  Fenster.Oeffnen("TXT HDD:notiz.txt");
  EXPECT_EQ(Fenster.Media_RTF(2)->text(), "Nur Text.");
  Fenster.Oeffnen("NOT 0", "Notiz");
  EXPECT_EQ(Fenster.Media_RTF(3)->text(), "Meine Notiz");
  EXPECT_DOUBLE_EQ(plat::props(Fenster.Media_RTF(3)).Height(), 3000);
}

TEST_F(MediaWindowTest, FailuresShowTheMediaErrorBox) {
  plat::ModalHook Meldungen([](plat::ModalRequest&) { return plat::vbOK; });
  Fenster.Oeffnen("PIC HDD:fehlt.jpg");
  Fenster.Oeffnen("NOT 99");
  // No replacement for the video call is installed in this test, so the request ends in the error
  // box, whose text names frm_Video.
  Fenster.Oeffnen("AVI HDD:film.mpg");
  ASSERT_EQ(Meldungen.messageBoxes().size(), 3);
  const plat::ModalRequest m = Meldungen.messageBoxes().first();
  EXPECT_EQ(m.title, "Medien Fehler");
  EXPECT_EQ(m.style, plat::vbInformation);
  EXPECT_TRUE(
      m.text.startsWith("Beim Öffnen des folgenden Mediums trat ein Fehler auf: \r\nPIC HDD:fehlt.jpg\r\n"))
      << m.text.toStdString();
  EXPECT_TRUE(Meldungen.messageBoxes()[1].text.contains("\r\nNOT 99\r\n"));
  EXPECT_TRUE(Meldungen.messageBoxes()[2].text.contains("frm_Video"));
  // The windows begun for the failed requests stay loaded and hidden.
  EXPECT_EQ(Medienfenster_Anzahl, 2);
  EXPECT_FALSE(Fenster.Bild(1)->Visible());
  // The failed windows keep their slots: this picture becomes window 3 while slots 1 and 2 are
  // hidden.
  Fenster.Oeffnen("PIC HDD:bild.jpg");
  EXPECT_EQ(Medienfenster_Anzahl, 3);
}

TEST_F(MediaWindowTest, DictionarySectionsOpenNothing) {
  plat::BrowserRecorder Browser;
  for (const char* Sektion : {"Fremdwortlex", "Englischlex"}) {
    // The section is read from the form's Tag. With either of these two names a picture and a web
    // link are both ignored, without a window and without a browser call.
    Fenster.setTag(QString::fromUtf8(Sektion));
    Fenster.Oeffnen("PIC HDD:bild.jpg");
    Fenster.Oeffnen("LNK http://www.example.org/");
    EXPECT_EQ(Medienfenster_Anzahl, 0);
    EXPECT_TRUE(Browser.opened().isEmpty());
  }
  Fenster.setTag(QString());
  // The same link with an empty Tag does open, which shows that the section name was what held it
  // back.
  Fenster.Oeffnen("LNK http://www.example.org/");
  EXPECT_EQ(Browser.opened().size(), 1);
  EXPECT_EQ(Medienfenster_Anzahl, 0) << "a web link opens no floating window";
}

TEST_F(MediaWindowTest, VideoIsHandedToTheVideoWindow) {
  // The local list hides the global object of the same name, so the next statement needs the
  // leading :: to reach it.
  QStringList Aufrufe;
  auto Video = ::Aufrufe.Video_Form_Spezifizieren.Ersetzen(
      [&](const QString& Unterschrift, const QString& Datei) { Aufrufe << Unterschrift << Datei; });
  Fenster.Oeffnen("AVI CD1:film.mpg", "Ein Film");
  // The title comes first, then the request in full with its prefix and disc mark; splitting it is
  // left to the receiver.
  EXPECT_EQ(Aufrufe, QStringList({"Ein Film", "AVI CD1:film.mpg"}));
  EXPECT_EQ(Medienfenster_Anzahl, 0);
}

TEST_F(MediaWindowTest, SlideShowOpensItsScriptInHotspotMdb) {
  QStringList Schritte;
  // Start values that cannot pass: if the show were never run, -1 rows and a visible host would
  // fail the checks at the end.
  int Zeilen = -1;
  bool Host_sichtbar_waehrend = true;
  auto Zeigen = Aufrufe.Diashow_Zeigen.Ersetzen([&] { Schritte << "zeigen"; });
  auto Timer =
      Aufrufe.Diashow_Dia_Timer.Ersetzen([&](bool an) { Schritte << (an ? "Timer an" : "Timer aus"); });
  auto Anzeigen = Aufrufe.Diashow_Anzeigen.Ersetzen([&] {
    Schritte << "anzeigen";
    // Read inside the call, while the show is running and its script is the open recordset. The
    // two rows are those given to addSlideShow in SetUp.
    Zeilen = RS_Dia_Ablauf->RecordCount();
    Host_sichtbar_waehrend = Fenster.Visible();
  });
  // The host has to be visible beforehand, or finding it hidden during the show would prove
  // nothing.
  Fenster.Show();
  Fenster.Oeffnen("SND HDD:ton.wav");
  // Starting the second sound pauses the first, so before the show window 1 is paused and window 2
  // is playing.
  Fenster.Oeffnen("SND HDD:zwei.wav");
  Fenster.Oeffnen("DIA Zoo", "Zoo");
  EXPECT_EQ(Schritte, QStringList({"zeigen", "Timer an", "anzeigen", "Timer aus"}));
  EXPECT_EQ(Zeilen, 2);
  EXPECT_FALSE(Host_sichtbar_waehrend);
  // The show's sounds take "media1": window 1 gave its device up, window 2 paused.
  EXPECT_EQ(Zustand(1), "/STOP");
  EXPECT_EQ(Zustand(2), "PAUSE/");
}

TEST_F(MediaWindowTest, SlideShowNamesAreCheckedAgainstTheDatabase) {
  auto Zeigen = Aufrufe.Diashow_Zeigen.Ersetzen([] {});
  auto Timer = Aufrufe.Diashow_Dia_Timer.Ersetzen([](bool) {});
  int Gespielt = 0;
  auto Anzeigen = Aufrufe.Diashow_Anzeigen.Ersetzen([&] { ++Gespielt; });
  plat::ModalHook Meldungen([](plat::ModalRequest&) { return plat::vbOK; });
  Fenster.Show();
  for (const char* Name : {"Gibtsnicht", "Themenseiten_Menu", "Zoo; DROP TABLE Zoo", "Zoo WHERE 1=1"}) {
    // A name goes no further than the check: the host is not hidden, the show is not run, and one
    // error box appears for each of the four names. The two with extra SQL are compared as whole
    // names and match no table.
    Fenster.Oeffnen(QStringLiteral("DIA ") + QString::fromUtf8(Name));
    EXPECT_TRUE(Fenster.Visible()) << Name;
  }
  EXPECT_EQ(Gespielt, 0);
  EXPECT_EQ(Meldungen.messageBoxes().size(), 4);
  EXPECT_TRUE(DB_Hotspot->tableExists("Zoo"));
  // Finds the table Zoo despite the small z, unlike picture requests, which are compared with
  // regard to case.
  Fenster.Oeffnen("DIA zoo");
  EXPECT_EQ(Gespielt, 1) << "table names are compared without regard to case";
}

class MediaWindowDialogTest : public MediaWindowTest {
 protected:
  // Set in the constructor, which the test framework runs before SetUp, where the value is used.
  MediaWindowDialogTest() { Mit_Bitmaps = true; }
};

TEST_F(MediaWindowDialogTest, ThreeDObjectGoesToTheViewerThroughItsFile) {
  QString Beschriftung, Marke;
  plat::ModalHook Box([&](plat::ModalRequest& r) {
    if (auto* f = dynamic_cast<frm_Info_Auswahl*>(r.form)) {
      // Caption and Tag are copied before Unload, as the box is to be gone by the time the checks
      // run.
      Beschriftung = f->Info_Label->Caption();
      Marke = f->Tag();
      f->Unload();
    }
    return 0;
  });
  Fenster.Oeffnen("3DO HDD:haus.qtvr", "Ein Haus");
  QFile f(Ordner.path() + "/QT_VR.TXT");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // One line hands the object over: the title, a semicolon, then the full path written with
  // backslashes.
  EXPECT_EQ(QString::fromLatin1(f.readAll()), "Ein Haus;" + App_Pfad + "\\MM_Medien\\3DObjekte\\haus.qtvr");
  EXPECT_EQ(Marke, "3D laden");
  EXPECT_EQ(Beschriftung, "\r\nDas 3D-Objekt wird geladen.\r\nDies kann einige Sekunden dauern...");
  f.close();
  // The file must be gone before the second half, which proves by its absence that a cancelled
  // request writes none.
  QFile::remove(f.fileName());

  // A cancelled disc prompt writes no file and shows no box.
  plat::ModalHook Abbrechen([](plat::ModalRequest& r) {
    if (auto* p = dynamic_cast<frm_CD_Suchen*>(r.form)) p->btn_Abbrechen->fireClick();
    return 0;
  });
  Fenster.Oeffnen("3DO CD4:haus.qtvr", "Ein Haus");
  EXPECT_FALSE(QFile::exists(f.fileName()));
  // The one request is the disc prompt itself; a second would be the loading box.
  EXPECT_EQ(Abbrechen.requests().size(), 1);
}

TEST_F(MediaWindowTest, CloseRemovesEveryWindow) {
  Medien_Schliessen(Fenster.Host());
  EXPECT_EQ(Medienfenster_Anzahl, 0);
  EXPECT_TRUE(Mm->log().isEmpty()) << "no windows: only the counter";

  Fenster.Oeffnen("PIC HDD:bild.jpg");
  Fenster.Oeffnen("SND HDD:ton.wav");
  Fenster.Oeffnen("NOT 0");
  // Hidden but still loaded, with media2 open, so Medien_Schliessen has to go by the loaded
  // windows and not by the visible ones.
  Fenster.Schliessen(2);
  Mm->clearLog();
  Medien_Schliessen(Fenster.Host());
  EXPECT_EQ(Medienfenster_Anzahl, 0);
  // The picture and the memo have no device, so no commands are sent for windows 1 and 3.
  EXPECT_EQ(Mm->log(), QStringList({"stop media2", "close media2"})) << "also a closed sound window";
  for (int n = 1; n <= 3; ++n) {
    EXPECT_FALSE(Fenster.Bild.exists(n));
    EXPECT_FALSE(Fenster.Media_Titel.exists(n));
    EXPECT_FALSE(Fenster.btn_Medium_schliessen.exists(n));
  }
  EXPECT_FALSE(Fenster.Media_RTF.exists(3));
  EXPECT_FALSE(Fenster.btn_Media_Play.exists(2));
  // After closing, the first window is window 1 again.
  Fenster.Oeffnen("PIC HDD:bild.jpg");
  // Back at 150 twips, the first place of the cascade; a counter not reset would have moved it on
  // by 292.5 per slot.
  EXPECT_DOUBLE_EQ(Fenster.Bild(1)->Left(), 150);
}

}  // namespace
