// The page column of the start page and the calendar sheet: the arrows, the
// scroll track and its thumb beside the page, and their handlers. Unlike the
// other pages, the release of an arrow leaves the repeat's interval as it is:
// the first hold after a load repeats after 300 ms, every later one after
// 10 ms from the start.
#pragma once

#include "markup/Seiten_Scrollen.h"
#include "markup/Seiten_Steuerelemente.h"

namespace plat {
class PictureBox;
class Timer;
}  // namespace plat

// The release of an arrow: no direction, the timer stopped.
void Pfeil_Loslassen(plat::Timer* Wiederholung);
// A tick: one step in the held direction; with no arrow held the timer stops.
void Pfeil_Wiederholen(Seiten_Scrollen s, plat::Timer* Wiederholung);

// Places the arrows right of the page (3 design pixels apart), the track
// between the down arrows with its black centre line on the page colour, and
// the thumb in it in Lexikon_Farbe2; the arrows hold their pictures already.
void Rollbalken_Anordnen(const Seiten_Steuerelemente& h, plat::PictureBox* Seite, long Seitenfarbe);

// Binds the page's link, arrow, track and thumb events of a window with the
// controls of the page host and the handlers Seite_MouseMove,
// Seite_MouseDown, Scrollen, btn_Artikel_MouseUp and Timer1_Timer.
template <class Fenster>
void Seitenereignisse_Binden(Fenster& f) {
  f.Seite.MouseMove = [&f](int, int, double x, double y) { f.Seite_MouseMove(x, y); };
  f.Seite.MouseDown = [&f](int, int, double x, double y) { f.Seite_MouseDown(x, y); };
  f.btn_Artikel_Oben.Click = [&f] { f.Scrollen().btn_Artikel_Oben_Click(); };
  f.btn_Artikel_Unten.Click = [&f](int) { f.Scrollen().btn_Artikel_Unten_Click(); };
  f.btn_Artikel_Oben.MouseDown = [&f](int, int, double, double) {
    f.Scrollen().btn_Artikel_Oben_MouseDown();
  };
  f.btn_Artikel_Unten.MouseDown = [&f](int, int, int, double, double) {
    f.Scrollen().btn_Artikel_Unten_MouseDown();
  };
  f.btn_Artikel_Oben.MouseUp = [&f](int, int, double, double) { f.btn_Artikel_MouseUp(); };
  f.btn_Artikel_Unten.MouseUp = [&f](int, int, int, double, double) { f.btn_Artikel_MouseUp(); };
  f.S_HG1.MouseDown = [&f](int, int, double, double y) { f.Scrollen().S_HG1_MouseDown(y); };
  f.S_HG1.MouseMove = [&f](int, int, double, double y) { f.Scrollen().S_HG1_MouseMove(y); };
  f.S_HG1.MouseUp = [&f](int, int, double, double) { f.Scrollen().Rollbalken_MouseUp(); };
  f.S_VG1.MouseDown = [&f](int, int, double, double) { f.Scrollen().S_VG1_MouseDown(); };
  f.S_VG1.MouseMove = [&f](int, int, double, double y) { f.Scrollen().S_VG1_MouseMove(y); };
  f.S_VG1.MouseUp = [&f](int, int, double, double) { f.Scrollen().Rollbalken_MouseUp(); };
  f.Timer1.Timer = [&f] { f.Timer1_Timer(); };
}
