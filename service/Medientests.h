// The service program's media and link tests: detection of media disc 1, the
// MP3 sound and the two video tests on the disc's test media, and the link
// test through the program's own hand-off page Start.html.
#pragma once

#include <QString>

// Looks for the disc of the location token (the program passes "CD1:") on the
// CD-ROM drives and fixed disks from C: to Z:, by its marker file; sets
// CD_Gefunden and, when found, CD_Laufwerk ("D:"), and says so in a message box.
void CD_Suchen(const QString& Ort);

// True for an MCI result of 0; otherwise says in a message box that the test
// file cannot be played, and why, and gives false.
bool Wiedergabe_Gelungen(int Fehler, const QString& Datei);

void MP3_Abspielen();
void MPG_Abspielen();
void WMV_Abspielen();

// Writes Start.html (normal or, after "Download starten", update variant) that
// leads to `Adresse`, and opens it in the default browser; errors are ignored.
void Internetseite_Oeffnen(const QString& Name, const QString& Adresse);
void Verbindungsseite_Loeschen();
