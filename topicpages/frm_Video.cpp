/*
 * Plays one video at a time in a modal window by sending text commands to a multimedia device
 * under the alias "mediavideo". Form_Spezifizieren loads and lays out the window, has the media
 * root found, opens the file inside the black container and starts it before it blocks in the
 * modal loop. From then on the buttons and the title bar steer the device. Whether the video is
 * running, paused or stopped is held only in the tags of the play and stop buttons, so each
 * handler has to keep both in step.
 */
#include "topicpages/frm_Video.h"

#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/core/Vb.h"
#include "platform/mm/Mci.h"
#include "shell/Dialograhmen.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"
#include "topicpages/Medienwurzel.h"

namespace {

// PAUSE on the play button means that the open file is to be continued; STOP on the stop button
// means that it was halted for good. With both tags empty the video counts as running.
const QString Pause = QStringLiteral("PAUSE");
const QString Stopp = QStringLiteral("STOP");

// The device's commands; their results are not looked at.
void Mci(const QString& Befehl) { plat::mciSendString(Befehl); }

}  // namespace

// The window is created at the first call and shared by all callers, so its fields outlive a
// showing until Design resets them.
frm_Video& frm_Video_() {
  static frm_Video Fenster;
  return Fenster;
}

frm_Video::frm_Video() : Form(QStringLiteral("frm_Video")) {
  btn_Media_Play.MouseDown = [this](int, int, double, double) { btn_Media_Play_MouseDown(); };
  btn_Media_Pause.MouseDown = [this](int, int, double, double) { btn_Media_Pause_MouseDown(); };
  btn_Media_Stop.MouseDown = [this](int, int, double, double) { btn_Media_Stop_MouseDown(); };
  btn_Schliessen.MouseDown = [this](int, int, double, double) { btn_Schliessen_MouseDown(); };
  Titel.MouseDown = [this](int, int, double X, double Y) { Titel_MouseDown(X, Y); };
  Titel.MouseMove = [this](int, int, double X, double Y) { Titel_MouseMove(X, Y); };
  Titel.MouseUp = [this](int, int, double, double) { Titel_MouseUp(); };
}

// Sets the starting values, with no request, no drag and empty tags. Several positions are
// provisional: Video_Einrichten moves the parts once the title picture's height is known.
void frm_Video::Design() {
  Video_Anforderung.clear();
  Titel_Ziehen = false;
  setBorderStyle(1);
  setTitleBar(false);
  setControlBox(false);
  setMinButton(false);
  setMaxButton(false);
  setStartUpPosition(2);
  setScaleMode(plat::ScaleMode::Pixels);
  setBackColor(plat::rgb(255, 255, 255));
  Move(0, 0, 324 * plat::Screen::TwipsPerPixelX(), 320 * plat::Screen::TwipsPerPixelY());
  Titel->setAutoSize(true);
  Titel->setBorderStyle(0);
  Titel->setFontName(QStringLiteral("Arial"));
  btn_Schliessen->setToolTipText(QStringLiteral("schließen"));
  pic_VideoContainer->setBorderStyle(0);
  pic_VideoContainer->setScaleMode(plat::ScaleMode::Pixels);
  pic_VideoContainer->setBackColor(plat::rgb(0, 0, 0));
  // The same 320 x 240 stands in the "put" commands; change them together. With 2 pixels on either
  // side it makes the window's width of 324.
  pic_VideoContainer->Move(2, 20, 320, 240);
  Line1(0)->setPoints(4, 0, 320, 0);
  Line1(1)->setPoints(4, 0, 320, 0);
  lbl_Unterschrift->setAlignment(2);
  lbl_Unterschrift->setWordWrap(true);
  lbl_Unterschrift->setUseMnemonic(false);
  lbl_Unterschrift->setBackStyle(0);
  lbl_Unterschrift->setFontName(QStringLiteral("Arial"));
  lbl_Unterschrift->setFontSize(8.25);
  lbl_Unterschrift->Move(4, 264, 313, 17);
  for (auto* b : {btn_Media_Play.get(), btn_Media_Pause.get(), btn_Media_Stop.get()}) b->setTag(QString());
}

void frm_Video::Form_Load() { Video_Einrichten(); }

// Stacks the parts from top to bottom, each place derived from the one above, so the order
// matters. With a title height of 18, the container starts at 19, the line lies at 19 + 240 + 4 =
// 263 and the caption starts at 267.
void frm_Video::Video_Einrichten() {
  plat::Screen::setMousePointer(plat::vbDefault);
  Titel->setPicture(Bitmap_Laden(QStringLiteral("menubalken.bmp")));
  Titel->setFontSize(Titelleiste_Schriftgroesse);
  Titel->Move(0, 0);
  // AutoSize is still on while the picture is set, so the title takes its size from it; it goes
  // off before the height is changed by hand.
  Titel->setAutoSize(false);
  Titel->setHeight(Titel->Height() - 1);
  lbl_Unterschrift->setFontSize(Skalierung * 8);
  pic_VideoContainer->setTop(Titel->Height() + 1);
  const double y = pic_VideoContainer->Top() + pic_VideoContainer->Height() + 4;
  Line1(0)->setPoints(4, y, 320, y);
  lbl_Unterschrift->setTop(y + 4);
  Schliessen_Platzieren(btn_Schliessen, Width());
  Titel_Beschriften(Titel, QStringLiteral(" Video"), plat::rgb(255, 255, 255));
  Knopf_Bilder_Laden(btn_Media_Play, QStringLiteral("p_play"));
  Knopf_Bilder_Laden(btn_Media_Pause, QStringLiteral("p_pause"));
  Knopf_Bilder_Laden(btn_Media_Stop, QStringLiteral("p_stop"));
  // The pause button is centred first and the other two are placed from it. This needs the widths,
  // hence the pictures are loaded before.
  btn_Media_Pause->setLeft((ScaleWidth() - btn_Media_Pause->Width()) / 2);
  btn_Media_Play->setLeft(btn_Media_Pause->Left() - btn_Media_Play->Width() - 4);
  btn_Media_Stop->setLeft(btn_Media_Pause->Left() + btn_Media_Pause->Width() + 4);
}

void frm_Video::Form_Spezifizieren(const QString& Unterschrift, const QString& vidDatei) {
  // The load sets the design values; the request is kept after it.
  Load();
  Video_Anforderung = vidDatei;
  lbl_Unterschrift->setAutoSize(true);
  lbl_Unterschrift->setCaption(Unterschrift);
  lbl_Unterschrift->setWidth(ScaleWidth() - 2 * lbl_Unterschrift->Left());
  // Read only after caption and width are set, since a wrapped caption grows in height. A caption
  // at 267 that is 30 high puts the line at 301 and the buttons at 305; buttons 24 high then make
  // a window of 335 pixels.
  const double y = lbl_Unterschrift->Top() + lbl_Unterschrift->Height() + 4;
  Line1(1)->setPoints(4, y, 320, y);
  for (auto* b : {btn_Media_Play.get(), btn_Media_Pause.get(), btn_Media_Stop.get()}) b->setTop(y + 4);
  setHeight((btn_Media_Play->Top() + btn_Media_Play->Height() + 6) * plat::Screen::TwipsPerPixelY());
  // Places 5 to 8 of the request hold the root tag and the file name starts at 9, so a shorter
  // request has no complete root.
  if (plat::Len(vidDatei) < 8)
    throw plat::Error(QStringLiteral("Die Videoangabe „%1“ ist unvollständig.").arg(vidDatei), 5);
  if (btn_Media_Play->Tag() != Pause) {
    // The disc is asked for before the window shows, so that no empty window
    // stands behind the prompt. The container is shown before the device
    // opens in it: the video device draws only into a window on the screen.
    const auto Wurzel = Video_Wurzel();
    // Video_Wurzel has already unloaded the window at this point.
    if (!Wurzel) return;
    Show();
    Video_Oeffnen(*Wurzel);
  } else {
    btn_Media_Play->setTag(QString());
  }
  Mci(QStringLiteral("put mediavideo window at 0 0 320 240"));
  plat::DoEvents();
  Mci(QStringLiteral("play mediavideo"));
  btn_Media_Stop->setTag(QString());
  // Blocks until the window closes, so the video has to be started before it.
  ShowModal();
}

std::optional<QString> frm_Video::Video_Wurzel() {
  // The alias must be free before Video_Oeffnen can use it again. When no device is open the
  // command fails without effect.
  Mci(QStringLiteral("close mediavideo"));
  const auto Wurzel = Medienwurzel(plat::Mid(Video_Anforderung, 5, 4));
  if (!Wurzel) Unload();
  return Wurzel;
}

void frm_Video::Video_Oeffnen(const QString& Wurzel) {
  // The path goes in as one quoted word, so a name with blanks plays too.
  const QString Pfad = Mediendatei_Pfad(Wurzel, Ordner_Videos, plat::Mid(Video_Anforderung, 9));
  // As a child of the container the video moves along when the window is dragged. The alias is the
  // name by which the other commands reach it.
  Mci(QStringLiteral("open ") + plat::mciQuote(Pfad) +
      QStringLiteral(" type mpegvideo alias mediavideo style child parent ") +
      QString::number(pic_VideoContainer->hWnd()));
}

// After a pause the open file continues where it stood. In other states, also while it is playing,
// the file is closed, opened again and played from the beginning.
void frm_Video::btn_Media_Play_MouseDown() {
  if (btn_Media_Play->Tag() != Pause) {
    const auto Wurzel = Video_Wurzel();
    if (!Wurzel) return;
    Video_Oeffnen(*Wurzel);
    Mci(QStringLiteral("put mediavideo window at 0 0 320 240"));
    plat::DoEvents();
  } else {
    btn_Media_Play->setTag(QString());
  }
  Mci(QStringLiteral("play mediavideo"));
  plat::DoEvents();
  btn_Media_Stop->setTag(QString());
}

// Sends the same "stop" as the stop button, which keeps the file open at its position. Only the
// PAUSE tag makes the next play continue there.
void frm_Video::btn_Media_Pause_MouseDown() {
  Mci(QStringLiteral("stop mediavideo"));
  btn_Media_Play->setTag(Pause);
  btn_Media_Stop->setTag(QString());
}

void frm_Video::btn_Media_Stop_MouseDown() {
  Mci(QStringLiteral("stop mediavideo"));
  // With the play tag empty, the next play opens the file afresh and so starts from the beginning.
  btn_Media_Stop->setTag(Stopp);
  btn_Media_Play->setTag(QString());
}

void frm_Video::btn_Schliessen_MouseDown() {
  // The device is closed while the container it draws in still exists.
  Mci(QStringLiteral("close mediavideo"));
  plat::DoEvents();
  Unload();
}

// Notes where the title was gripped and halts the video for the drag. The tags stay as they are,
// so Titel_MouseUp can tell whether it was running.
void frm_Video::Titel_MouseDown(double X, double Y) {
  Titel_Ziehen = true;
  Griff_X = X;
  Griff_Y = Y;
  Mci(QStringLiteral("stop mediavideo"));
}

void frm_Video::Titel_MouseMove(double X, double Y) {
  if (!Titel_Ziehen) return;
  // The mouse position is relative to the title, which moves along, so the grip point stays valid
  // for the whole drag.
  Move(Left() + X - Griff_X, Top() + Y - Griff_Y);
  Refresh();
}

void frm_Video::Titel_MouseUp() {
  // Without this test a click on the title would start a paused or stopped video.
  if (btn_Media_Play->Tag().isEmpty() && btn_Media_Stop->Tag().isEmpty())
    Mci(QStringLiteral("play mediavideo"));
  Titel_Ziehen = false;
}
