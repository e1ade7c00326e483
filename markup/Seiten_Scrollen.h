// Page scrolling (Seiten_Scrollen), shared by every window with a rendered
// page: the arrows (one line per click, repeating while held), a click or drag
// on the scroll-bar track, a drag of the thumb and jumps to an anchor.
// Scrolling never lays the text out again: it changes Artikel_Startzeile and
// has the window redraw the stored lines (with Nur_Neuzeichnen 1). Drags and
// jumps redraw at most once per tick of the window's permit timer
// (Darstellung_Bereit); the arrows ignore the permit.
//
// A window builds the object at each call from its loaded controls and calls
// the member named like its own handler:
//   Seiten_Scrollen frm_Artikel::Scrollen() {
//     return {Seiten_Steuerelemente_von(*this), Timer1.get(), Rollbalken_Ziehen,
//             [this](Seiten_Scrollen::Anlass a) { Neu_Zeichnen(a); }};
//   }
//   void frm_Artikel::S_HG1_MouseDown(int, int, double, double Y) { Scrollen().S_HG1_MouseDown(Y); }
#pragma once

#include <functional>

#include "markup/Seiten_Steuerelemente.h"

namespace plat {
class Timer;
}

class Seiten_Scrollen {
 public:
  // Why the page is redrawn; a window may take the markup from another place
  // for each (a recordset positioned or opened anew).
  enum class Anlass {
    Schritt,  // an arrow click, a repeat tick, a press on the track
    Ziehen,   // a drag on the track or of the thumb
    Sprung,   // a jump to an anchor
  };
  // Draws the stored lines of the window's page from Artikel_Startzeile by
  // Seite_Darstellen with Nur_Neuzeichnen 1 and the markup laid out last.
  using Neuzeichnen = std::function<void(Anlass)>;

  // The page's controls (S_HG1 and S_VG1 are used here), the timer that
  // repeats a held arrow, the window's flag "track or thumb held" and its
  // redraw.
  Seiten_Scrollen(const Seiten_Steuerelemente& Seite, plat::Timer* Wiederholung, bool& Rollbalken_gezogen,
                  Neuzeichnen Neu_Zeichnen);

  // --- arrows ---
  // One line up or down when there is room; returns whether it stepped.
  bool btn_Artikel_Oben_Click();
  bool btn_Artikel_Unten_Click();
  // Press: Artikel_Scrollrichtung -1 or 1 and the repeat timer on. Release:
  // direction 0, the timer off and back to its first delay of 300 ms.
  void btn_Artikel_Oben_MouseDown();
  void btn_Artikel_Unten_MouseDown();
  void btn_Artikel_MouseUp();
  // A tick of the repeat timer: one line in the held direction where there is
  // room, and the next tick after 10 ms (also at either end, until the
  // release). Returns false when no page arrow is held; the window then stops
  // the timer unless it repeats something else with it.
  bool Wiederholen();

  // --- track: a click centres the page on the clicked line; a drag follows ---
  void S_HG1_MouseDown(double Y);
  void S_HG1_MouseMove(double Y);
  // --- thumb: the middle of the thumb stays under the pointer ---
  void S_VG1_MouseDown();
  void S_VG1_MouseMove(double Y);
  // The release on the track or the thumb ends the drag.
  void Rollbalken_MouseUp();

  // Moves the page to anchor n. Only anchors 0 to 200 have a line; a jump to
  // any other does nothing. Without the permit the line is only stored,
  // unclamped, and the next step starts from it.
  void Anker_Anspringen(double n);

  // A tick of the permit timer.
  static void Darstellung_Erlauben();
  // Holds Artikel_Startzeile between 0 and the greatest start line.
  static void Startzeile_Begrenzen();

 private:
  void Schieber_Setzen();
  void Spur_Folgen(double Y);
  bool Ziehen_Beginnen();
  void Ziehen_Beenden();

  Seiten_Steuerelemente Seite_;
  plat::Timer* Wiederholung_;
  bool& gezogen_;
  Neuzeichnen Neu_Zeichnen_;
};

// Binds the page's arrows, track and thumb of a window (its controls
// btn_Artikel_Oben, btn_Artikel_Unten(0..1), S_HG1 and S_VG1) to the window's
// Scrollen().
template <class Fenster>
void Rollsteuerung_Binden(Fenster& f) {
  f.btn_Artikel_Oben.Click = [&f] { f.Scrollen().btn_Artikel_Oben_Click(); };
  f.btn_Artikel_Unten.Click = [&f](int) { f.Scrollen().btn_Artikel_Unten_Click(); };
  f.btn_Artikel_Oben.MouseDown = [&f](int, int, double, double) {
    f.Scrollen().btn_Artikel_Oben_MouseDown();
  };
  f.btn_Artikel_Unten.MouseDown = [&f](int, int, int, double, double) {
    f.Scrollen().btn_Artikel_Unten_MouseDown();
  };
  f.btn_Artikel_Oben.MouseUp = [&f](int, int, double, double) { f.Scrollen().btn_Artikel_MouseUp(); };
  f.btn_Artikel_Unten.MouseUp = [&f](int, int, int, double, double) { f.Scrollen().btn_Artikel_MouseUp(); };
  f.S_HG1.MouseDown = [&f](int, int, double, double Y) { f.Scrollen().S_HG1_MouseDown(Y); };
  f.S_HG1.MouseMove = [&f](int, int, double, double Y) { f.Scrollen().S_HG1_MouseMove(Y); };
  f.S_HG1.MouseUp = [&f](int, int, double, double) { f.Scrollen().Rollbalken_MouseUp(); };
  f.S_VG1.MouseDown = [&f](int, int, double, double) { f.Scrollen().S_VG1_MouseDown(); };
  f.S_VG1.MouseMove = [&f](int, int, double, double Y) { f.Scrollen().S_VG1_MouseMove(Y); };
  f.S_VG1.MouseUp = [&f](int, int, double, double) { f.Scrollen().Rollbalken_MouseUp(); };
}
