// The slide show frm_Diashow: plays the script in RS_Dia_Ablauf (one table of
// Hotspot.mdb per show, rows played at fixed times of its 100 ms clock
// Dia_Timer): sound steps start a wave sound under "media1", picture steps
// draw a picture at its place, at once or with one of seven transitions paced
// by the 8 ms multimedia timer. A key ends the show at any moment; the show
// always ends in the main window. 800 x 600 pixels, not scaled.
#pragma once

#include <QList>
#include <QRect>
#include <functional>

#include "platform/forms/Forms.h"

class frm_Diashow : public plat::Form {
 public:
  frm_Diashow();

  // Plays RS_Dia_Ablauf (the caller has shown the window and enabled
  // Dia_Timer). Returns when the show has ended. A cancelled disc prompt or a
  // failure ends the show as a key does; a failure then reaches the caller.
  void Diashow_Anzeigen();

  plat::Ctl<plat::PictureBox> Dia{this, "Dia"};
  plat::Ctl<plat::PictureBox> Dia_Fenster{this, "Dia_Fenster"};
  plat::Ctl<plat::Timer> Dia_Timer{this, "Dia_Timer"};

  // Ticks of the 100 ms clock since the player started.
  float Dia_Zeit = 0;
  // The show's multimedia timer (0: none running).
  quint32 MM_Timer_ID = 0;

  // One pass of every wait (step loop, transitions, closing): lets pending
  // events run and gives the processor up for a millisecond. Tests put their
  // own clock here.
  std::function<void()> Warten;

  void Dia_Timer_Timer() { Dia_Zeit += 1; }
  // What a key does: the show ends at once.
  void Diashow_Beenden();
  // One strip (or the four bands of a cycle) of a transition: copied from the
  // picture into the strip window, which is refreshed each time.
  void Streifen_Zeichnen(const QList<QRect>& Gruppe, const plat::Picture& Bild);

 protected:
  void Design() override;
  void Form_Load() override;
  void Form_MouseMove(int Button, int Shift, double X, double Y) override;
  void Form_KeyDown(int& KeyCode, int Shift) override;

 private:
  // Plays the current row; false when its disc prompt was cancelled.
  bool Schritt_Spielen();
  // Draws a picture step at once or with its transition.
  bool Bild_Zeichnen(const QString& Pfad, double X, double Y, int Effekt);
};

frm_Diashow& frm_Diashow_();
