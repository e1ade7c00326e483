// The arrow repeat of the start page and the calendar sheet. Unlike the other
// pages, the release leaves the repeat's interval as it is: the first hold
// after a load repeats after 300 ms, every later one after 10 ms from the
// start.
#pragma once

#include "markup/Seiten_Scrollen.h"

namespace plat {
class Timer;
}

// The release of an arrow: no direction, the timer stopped.
void Pfeil_Loslassen(plat::Timer* Wiederholung);
// A tick: one step in the held direction; with no arrow held the timer stops.
void Pfeil_Wiederholen(Seiten_Scrollen s, plat::Timer* Wiederholung);
