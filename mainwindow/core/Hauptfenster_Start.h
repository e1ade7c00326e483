// The end of the encyclopedia's start: the main window opens on the general
// encyclopedia and becomes the first page, or gives way to the start page.
#pragma once

// Loads frm_Kernbuch, whose load lays it out and opens "Kernbuch" once; then
// unloads it again and shows the start page when Startseite_anzeigen is set
// (the section's selection stays for the start page), otherwise brings it to
// the front and shows it.
void Hauptfenster_Starten();

// Sets the main window's entries of the window registry.
void Hauptfenster_Anmelden();
