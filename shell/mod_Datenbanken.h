// The three databases of the encyclopedia, opened once for the whole run, the
// shared recordsets, and the settings of the edition read from Support.mdb:
// table Programm, the media kinds (Lexikon_Medienauswahl) and the section
// colours (Lexikon_Farben).
#pragma once

#include <QString>

// Opens Lexikon.mdb, Hotspot.mdb and Support.mdb with their passwords (the
// settings Lexikon_Passwort, Hotspot_Passwort, Support_Passwort), the shared
// recordsets, and reads the settings into their globals. Raises plat::Error
// with a German text that names the file, the table or field and the
// database's message when anything is missing or has no valid value.
void Datenbanken_Oeffnen();

// Starts opening the three databases of the installation folder on threads of
// their own, so that deriving their keys runs beside the background window.
// Datenbanken_Oeffnen takes these opens when folder and passwords are still
// the same and they succeeded (else it opens anew). A missing password
// setting starts nothing (Datenbanken_Oeffnen reports it), nor does any
// failure here.
void Datenbanken_Vorbereiten();

// Programm_Titel of Support.mdb, read without keeping the database open; the
// empty text when it cannot be read. For messages before the start proper.
QString Programm_Titel_Vorab();
