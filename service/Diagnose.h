// The diagnosis sheet: the system information of the machine and the
// multimedia sections of WIN.INI and SYSTEM.INI of the Windows folder.
#pragma once

#include <QDateTime>
#include <QString>

// The eleven lines of system information (font size, resolution, palette,
// memory, folders, processors), each ending with CR LF, the value of each in
// column 29. Sets Windows_Verzeichnis.
QString Systeminfo_Ermitteln();

// What the sheet and the system check say when Installation.ini names no
// Windows folder: then neither reads nor writes any INI file.
QString Kein_Windows_Verzeichnis();

// The font size as a percentage of the normal 96 dots per inch.
float Schriftgroesse_Prozent();

// The whole sheet as of `erstellt`. Throws plat::Error when an INI file cannot be read.
QString Diagnoseblatt(const QDateTime& erstellt);
