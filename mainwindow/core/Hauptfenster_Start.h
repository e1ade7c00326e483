// Steps 7 to 9 of the encyclopedia's start, as the main window carries them
// out: Main calls them through its hook Hauptfenster_Oeffnen
// (shell/mod_Main.h); Hauptfenster_Anmelden() sets that hook.
#pragma once

// Loads frm_Kernbuch (its load opens "Kernbuch"), sets its Tag to "Kernbuch"
// and opens the section a second time; then unloads it again and shows the
// start page when Startseite_anzeigen is set, otherwise brings it to the
// front and shows it.
void Hauptfenster_Starten();

// Makes Hauptfenster_Starten the hook Hauptfenster_Oeffnen of Main.
void Hauptfenster_Anmelden();
