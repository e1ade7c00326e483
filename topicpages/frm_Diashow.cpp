/*
 * Plays the rows of RS_Dia_Ablauf in a loop that keeps handling events while it waits, so that
 * timers and keys get through. Schritt_Spielen reads a row and starts its sound or passes its
 * picture to Bild_Zeichnen, which plays the strips of Dia_Streifen. Dia_Zeit decides when a row is
 * due, MM_Takt paces the strips. Dia_Timer is also the stop signal: Diashow_Beenden disables it,
 * and the waiting loops test it.
 */
#include "topicpages/frm_Diashow.h"

#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/core/Strings.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/db/Recordset.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/Picture.h"
#include "platform/mm/Mci.h"
#include "platform/mm/MultimediaTimer.h"
#include "platform/sys/Desktop.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"
#include "topicpages/Dia_Effekte.h"
#include "topicpages/Medienwurzel.h"

namespace {

QString Feld(const char* Name) { return plat::asText(RS_Dia_Ablauf->Field(QString::fromLatin1(Name))); }

// A number field of the script: empty or no number is an error.
double Zahl(const char* Name) {
  const QString t = plat::Trim(Feld(Name));
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok)
    throw plat::Error(
        QStringLiteral("Das Feld %1 der Diashow ist keine Zahl.").arg(QString::fromLatin1(Name)), 13);
  return v;
}

// The row's delay in clock ticks; empty fields count as 0.
float Verzoegerung() {
  // Start_MM 1, Start_SS 3 and Start_HH 5 give 600 + 30 + 5 = 635 ticks, or 63.5 seconds.
  return float(plat::Val(Feld("Start_HH")) + 10 * plat::Val(Feld("Start_SS")) +
               600 * plat::Val(Feld("Start_MM")));
}

void Zeiger_Verbergen() {
  // ShowCursor moves a display counter and returns it; one call may not be enough to bring it
  // below zero.
  while (plat::ShowCursor(false) >= 0) {
  }
}

void Zeiger_Zeigen() {
  while (plat::ShowCursor(true) < 1) {
  }
}

}  // namespace

frm_Diashow& frm_Diashow_() {
  static frm_Diashow Fenster;
  return Fenster;
}

frm_Diashow::frm_Diashow() : Form(QStringLiteral("frm_Diashow")) {
  Dia_Timer.Timer = [this] { Dia_Timer_Timer(); };
  Warten = [] {
    plat::DoEvents();
    plat::Sleep(1);
  };
}

void frm_Diashow::Design() {
  setBorderStyle(0);
  setTitleBar(false);
  setStartUpPosition(2);
  setKeyPreview(true);
  setScaleMode(plat::ScaleMode::Pixels);
  setBackColor(plat::rgb(255, 255, 255));
  Move(0, 0, 800 * plat::Screen::TwipsPerPixelX(), 600 * plat::Screen::TwipsPerPixelY());
  surface()->setAutoRedraw(true);
  Dia->setAutoSize(true);
  Dia->setBorderStyle(0);
  Dia->hide();
  Dia_Fenster->setBorderStyle(0);
  Dia_Fenster->setScaleMode(plat::ScaleMode::Pixels);
  Dia_Fenster->setAutoRedraw(true);
  Dia_Fenster->hide();
  Dia_Timer->setInterval(100);
  Dia_Timer->setEnabled(false);
}

void frm_Diashow::Form_Load() {
  Zeiger_Verbergen();
  plat::DoEvents();
}

void frm_Diashow::Form_MouseMove(int, int, double, double) { Zeiger_Verbergen(); }

void frm_Diashow::Form_KeyDown(int&, int) { Diashow_Beenden(); }

void frm_Diashow::Diashow_Beenden() {
  Zeiger_Zeigen();
  plat::DoEvents();
  if (MM_Timer_ID) plat::timeKillEvent(MM_Timer_ID);
  MM_Timer_ID = 0;
  plat::DoEvents();
  // Ends the loops of Diashow_Anzeigen and Bild_Zeichnen, which may still be running further up
  // the call stack.
  Dia_Timer->setEnabled(false);
  Hide();
  frm_Kernbuch_().Show();
}

void frm_Diashow::Diashow_Anzeigen() {
  // Whatever ends the player early (a cancelled disc prompt, a failure)
  // closes the show as a key does; a failure then goes on to the caller.
  struct Abschluss {
    frm_Diashow& f;
    bool fertig = false;
    ~Abschluss() {
      // This can run while an exception is passing through, so a second one must not leave the
      // destructor.
      if (!fertig) plat::tryStep([this] { f.Diashow_Beenden(); });
    }
  } abschluss{*this};

  RS_Dia_Ablauf->MoveFirst();
  MM_Timer_ID = plat::timeSetEvent(8, 0, MM_Takt_Rueckruf, 0, plat::TIME_PERIODIC);
  Dia_Zeit = 0;
  float Naechster = 0;
  surface()->Cls();
  // Any key ends the show: the window's surface takes the keys.
  surface()->setFocus();
  while (Dia_Timer->Enabled() && !RS_Dia_Ablauf->Eof()) {
    if (Dia_Zeit >= Naechster) {
      if (!Schritt_Spielen()) return;
      // Due times add up from the start and not from the end of the last step: delays of 20 and 30
      // put the next rows at 20 and 50, even if the first picture took 15 ticks to draw.
      Naechster += Verzoegerung();
      RS_Dia_Ablauf->MoveNext();
    }
    Warten();
  }
  if (Dia_Timer->Enabled()) {
    RS_Dia_Ablauf->MoveLast();
    const float Schluss = Verzoegerung();
    while (Dia_Timer->Enabled() && Dia_Zeit < Schluss) Warten();
  }
  abschluss.fertig = true;
  // After a key the window is already hidden and the closing is not repeated.
  if (isLoaded() && Visible()) Diashow_Beenden();
}

bool frm_Diashow::Schritt_Spielen() {
  const QString Datei = Feld("Datei");
  if (plat::Len(Datei) < 4)
    throw plat::Error(QStringLiteral("Die Datei „%1“ der Diashow ist unvollständig.").arg(Datei), 5);
  const bool Klang = Zahl("Aktion") == 0;
  // The alias media1 must be free before the next open; closing it here also silences the old
  // sound before a disc prompt can appear.
  if (Klang) plat::mciSendString(QStringLiteral("close media1"));
  // The first four characters are the location token, the rest is the file name: "HDD:a.bmp" gives
  // "HDD:" and "a.bmp".
  const auto Wurzel = Medienwurzel(plat::Left(Datei, 4));
  if (!Wurzel) return false;
  // The path goes in as one quoted word: a name with blanks plays as well.
  const QString Pfad = Mediendatei_Pfad(*Wurzel, Ordner_Slideshow, plat::Mid(Datei, 5));
  if (Klang) {
    plat::mciSendString(QStringLiteral("open ") + plat::mciQuote(Pfad) +
                        QStringLiteral(" type waveaudio alias media1"));
    plat::DoEvents();
    plat::mciSendString(QStringLiteral("play media1"));
    plat::DoEvents();
    return true;
  }
  return Bild_Zeichnen(Pfad, Zahl("Pos_X"), plat::CInt(Zahl("Pos_Y")), int(Zahl("Effekt")));
}

void frm_Diashow::Streifen_Zeichnen(const QList<QRect>& Gruppe, const plat::Picture& Bild) {
  plat::Canvas& Streifen = Dia_Fenster->canvas();
  for (const QRect& r : Gruppe) {
    plat::BitBlt(Streifen, r.x(), r.y(), r.width(), r.height(), Bild, r.x(), r.y(), plat::SRCCOPY);
    Dia_Fenster->Refresh();
    plat::DoEvents();
  }
}

bool frm_Diashow::Bild_Zeichnen(const QString& Pfad, double X, double Y, int Effekt) {
  Dia->setPicture(plat::loadPicture(Pfad));
  const plat::Picture& Bild = Dia->picture();
  const int W = Bild.image().width();
  const int H = Bild.image().height();
  const int x = plat::CLng(X);
  const int y = plat::CLng(Y);
  plat::Canvas& Hintergrund = surface()->canvas();
  const Dia_Uebergang u = Dia_Streifen(Effekt, W, H);
  if (!u.Gruppen.isEmpty()) {
    Dia_Fenster->Move(x, y, W, H);
    plat::Canvas& Streifen = Dia_Fenster->canvas();
    // The strip window starts as a copy of what lies beneath it, so showing it changes nothing
    // until the first strip is drawn.
    plat::BitBlt(Streifen, 0, 0, W, H, Hintergrund, x, y, plat::SRCCOPY);
    Dia_Fenster->Refresh();
    Dia_Fenster->setVisible(true);
    for (const QList<QRect>& g : u.Gruppen) {
      while (MM_Takt.load() < u.Wartetakte && Dia_Timer->Enabled()) Warten();
      // Reset before drawing, so drawing time counts towards the next wait. 26 groups at 4 ticks
      // of 8 ms take about 832 ms.
      MM_Takt.store(0);
      // After a key the rest of the transition is not drawn.
      if (!Dia_Timer->Enabled()) break;
      Streifen_Zeichnen(g, Bild);
    }
  }
  // Also completes a transition that was cut short, and is the only drawing when there are no
  // groups.
  plat::BitBlt(Hintergrund, x, y, W, H, Bild, 0, 0, plat::SRCCOPY);
  Refresh();
  plat::DoEvents();
  // Hidden only after the surface holds the whole picture; earlier, the old background would show
  // through.
  Dia_Fenster->setVisible(false);
  return true;
}
