/*
 * Plays a test video from disc 1 in a small window of its own, through MCI command strings. Both
 * play methods lead to Abspielen, which finds the disc, frees the alias media0, opens the file as
 * a child of Monitor, fits it and starts it. A failed open ends the sequence.
 */
#include "service/frm_Multimedia.h"

#include "platform/core/Handles.h"
#include "platform/core/Numbers.h"
#include "platform/draw/Color.h"
#include "platform/mm/Mci.h"
#include "service/Medientests.h"
#include "service/Module1.h"

// The window is created at the first call, and later calls return the same one.
frm_Multimedia& frm_Multimedia_() {
  static frm_Multimedia Fenster;
  return Fenster;
}

frm_Multimedia::frm_Multimedia() : Form(QStringLiteral("frm_Multimedia")) {}

void frm_Multimedia::Design() {
  setCaption(QStringLiteral("Video"));
  setBorderStyle(1);
  setMinButton(false);
  setMaxButton(false);
  setStartUpPosition(2);
  setScaleMode(plat::ScaleMode::Pixels);
  // The border and button settings must come first, as they affect the frame. Width less client
  // width is the frame, to which 4890 twips are added, 326 pixels at 15 twips each.
  const double tx = plat::Screen::TwipsPerPixelX(), ty = plat::Screen::TwipsPerPixelY();
  // The outer size that gives the client area of 4890 x 3690 twips.
  Move(Left(), Top(), Width() - ScaleWidth() * tx + 4890, Height() - ScaleHeight() * ty + 3690);
  Monitor->setBackColor(plat::rgb(0, 0, 0));
  Monitor->setBorderStyle(1);
  Monitor->setScaleMode(plat::ScaleMode::Pixels);
  Monitor->Move(60 / tx, 60 / ty, 4800 / tx, 3600 / ty);
}

void frm_Multimedia::Play_MPG() { Abspielen(QStringLiteral("Test.mpg")); }
void frm_Multimedia::Play_WMV() { Abspielen(QStringLiteral("Test.wmv")); }

void frm_Multimedia::Abspielen(const QString& Datei) {
  CD_Suchen(QStringLiteral("CD1:"));
  if (!CD_Gefunden) return;
  // An alias can be open only once, so an earlier medium must go first.
  plat::mciSendString(QStringLiteral("close media0"));
  if (!Wiedergabe_Gelungen(
          plat::mciSendString(QStringLiteral("open ") +
                              plat::mciQuote(CD_Laufwerk + QStringLiteral("\\MM_Medien\\Videos\\") + Datei) +
                              QStringLiteral(" type mpegvideo alias media0 style child parent") +
                              plat::Str(plat::handleOf(Monitor.get()))),
          Datei))
    return;
  plat::DoEvents();
  // Monitor measures in pixels, as MCI expects.
  plat::mciSendString(QStringLiteral("put media0 window at 0 0  ") +
                      QString::number(qRound(Monitor->ScaleWidth())) + u' ' +
                      QString::number(qRound(Monitor->ScaleHeight())));
  plat::DoEvents();
  Wiedergabe_Gelungen(plat::mciSendString(QStringLiteral("play media0")), Datei);
}

void frm_Multimedia::Form_Unload(bool&) { plat::mciSendString(QStringLiteral("close media0")); }
