// The service program's shared globals and procedures: the path cleaner, the
// installation of an unpacked update into Lexikon.mdb and the restart of the
// encyclopedia.
#pragma once

#include <QString>
#include <QStringList>

// The line break of every multi-line message.
inline const QString Zeilenumbruch = QStringLiteral("\r\n");

// --- Globals (one set for the whole program), from their list with their start values ---
#define Globale(Typ, Name, ...) extern Typ Name;
#include "service/Module1.def"
#undef Globale

// Sets every global above back to its value at the program's start (tests).
void Globale_Zuruecksetzen();

// Every run of backslashes becomes one backslash; a single trailing one stays.
QString Pfad_Bereinigen(const QString& text);

// A file or folder of the installation: the installation folder & "\" & Teil, cleaned.
QString Installationsdatei(const QString& Teil);

// Replaces the rows of the tables Aktuell and Artikel_Aktuell of Lexikon.mdb
// with those of update\update.mdb, both tables in one transaction. The file
// comes from the network: before anything else is read from it, it must hold
// those tables (at least one of them, with their fields) as ordinary tables
// and nothing that runs code (views, triggers, virtual tables) or any other
// table. A table missing from update.mdb stays as it is. Throws plat::Error
// with a German message that says why; Lexikon.mdb is then unchanged.
void Datenbank_Aktualisieren();

// Starts the encyclopedia from the installation folder without arguments and
// ends the service program; a failed start is shown first.
[[noreturn]] void Lexikon_Neustart();
