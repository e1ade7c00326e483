// The two timers of the main window: Timer1 repeats the held list or page
// arrow (first after 300 ms, then every 50 ms for the list and every 10 ms for
// the page), Timer2 gives the redraw permit every 50 ms.
#include "mainwindow/core/frm_Kernbuch.h"
#include "shell/mod_Variablen.h"

void frm_Kernbuch_Inneres::Timer1_Timer() {
  if (Listen_Scrollrichtung == -1) {
    btn_Liste_Oben_Click();
    Timer1->setInterval(50);
  } else if (Listen_Scrollrichtung == 1) {
    btn_Liste_Unten_Click();
    Timer1->setInterval(50);
  }
  // The page steps draw only where there is room; at either end the timer
  // keeps ticking without drawing until the arrow is released.
  if (!Scrollen().Wiederholen() && Listen_Scrollrichtung == 0) Timer1->setEnabled(false);
}

void frm_Kernbuch_Inneres::Timer2_Timer() { Seiten_Scrollen::Darstellung_Erlauben(); }
