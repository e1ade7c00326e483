// The media procedures of mod_Funktionen2: a media request (Medien_Anforderung)
// opens a floating picture, sound, document or memo window on its host (at
// most three at a time), or is handed on: a video to the video window, a slide
// show to the slide-show window, a 3D object to the outside viewer, a web
// address or a disc page to the browser. Sound windows play through the
// multimedia commands under the aliases "media1" to "media3".
#pragma once

#include "markup/Medienfenster_Steuerelemente.h"

// The number of window slots in use (0 to 3), for whichever host has windows;
// Variablen_Zuruecksetzen sets it to 0.
extern int Medienfenster_Anzahl;

// Opens the medium whose request stands in the Tag of the host's
// Media_Item(Index), with its ToolTipText as the title. Nothing in the main
// window's sections "Fremdwortlex" and "Englischlex". A request already shown
// in a visible window, or a fourth window while three are visible, does
// nothing; a cancelled disc prompt ends the request silently. Every other
// failure ends in the message box "Medien Fehler". Returns for a video when
// the video window has closed, for a slide show when the show has ended, for
// a 3D object when its message box has closed.
void Medium_Oeffnen(int Index, const Medienfenster_Steuerelemente& Host);

// Plays sound window n: pauses the other sound windows first; a paused window
// resumes, any other opens its file afresh and plays it from the start. A
// playback that fails (or whose disc prompt was cancelled) leaves the window
// stopped, so its next play opens it again.
void Medium_Abspielen(int n, const Medienfenster_Steuerelemente& Host);
// Halts window n where it stands; the next play resumes there.
void Medium_Pausieren(int n, const Medienfenster_Steuerelemente& Host);
// Halts window n; the next play starts from the beginning.
void Medium_Stoppen(int n, const Medienfenster_Steuerelemente& Host);
// Removes every floating window of the host (sounds stopped and closed), with
// every error ignored; afterwards Medienfenster_Anzahl is 0.
void Medien_Schliessen(const Medienfenster_Steuerelemente& Host);
