/*
 * Ends the arrow repeat, either directly on release or on a tick where Wiederholen returns false
 * and no direction is held.
 */
#include "startpage/Pfeil_Wiederholung.h"

#include "platform/forms/Timer.h"
#include "shell/mod_Variablen.h"

void Pfeil_Loslassen(plat::Timer* Wiederholung) {
  Artikel_Scrollrichtung = 0;
  Wiederholung->setEnabled(false);
}

void Pfeil_Wiederholen(Seiten_Scrollen s, plat::Timer* Wiederholung) {
  if (!s.Wiederholen() && Artikel_Scrollrichtung == 0) Wiederholung->setEnabled(false);
}
