// The start of the encyclopedia: the background window, the folder names,
// the screen test and scale, the shared constants, the databases and
// settings, the history, and the hand-over to the first page.
#pragma once

#include <functional>

// The encyclopedia program: the application object, Main and the event loop.
// apps/lexikon_main.cpp returns its result. Non-zero when the start failed or
// the screen was refused.
int Lexikon_Main(int argc, char** argv);

// Runs the start-up once. True when the program now lives in the event loop;
// false when it refused the screen or a step failed (after one German message
// box, with every window gone).
bool Main();

// Steps 7 to 9 of the start, set by the main window's subsystem: load
// frm_Kernbuch, set its Tag to "Kernbuch" and call Neues_Buch again, then
// either unload it, let events run and show frm_Startseite (when
// Startseite_anzeigen), or bring it to the front and show it. Without it Main
// leaves the background window on screen.
inline std::function<void()> Hauptfenster_Oeffnen;

// The steps of Main, in this order.
void Hintergrund_Anzeigen();
void Startbild_Laden();
void Pfade_Setzen();
// False when the screen is smaller than 800 x 600 pixels (after the warning).
bool Aufloesung_Pruefen();
void Konstanten_Setzen();
