// The start of the encyclopedia: the background window, the folder names,
// the screen test and scale, the shared constants, the databases and
// settings, the history, and the hand-over to the first page.
#pragma once

// The encyclopedia program: the application object, Main and the event loop.
// apps/lexikon_main.cpp returns its result. Non-zero when the start failed or
// the screen was refused.
int Lexikon_Main(int argc, char** argv);

// Runs the start-up once. True when the program now lives in the event loop;
// false when it refused the screen or a step failed (after one German message
// box, with every window gone).
bool Main();

// The steps of Main, in this order.
void Hintergrund_Anzeigen();
void Startbild_Laden();
void Pfade_Setzen();
// False when the screen is smaller than 800 x 600 pixels (after the warning).
bool Aufloesung_Pruefen();
void Konstanten_Setzen();
// Loads the faces of the first pages' fonts (the screen's resolution known).
void Schriften_Vorbereiten();
