// The multimedia entries of WIN.INI and SYSTEM.INI through which the
// platform's multimedia finds its devices: the MPEG device for the
// extensions mp3, mpg and mpeg, and the drivers of waveaudio, avivideo and
// MPEGVideo.
#pragma once

#include <QList>
#include <QString>

struct MCI_Eintrag {
  bool System_INI;  // false: WIN.INI
  QString Abschnitt;
  QString Schluessel;
  QString Erwartet;  // the accepted value, upper case
  QString Wert;      // the value written when it differs
};

// The six entries, those of WIN.INI first, in the order the check goes through them.
const QList<MCI_Eintrag>& MCI_Eintraege();

// The value as the check compares it: upper case, "C:\" for a missing key.
QString MCI_Lesen(const MCI_Eintrag& e);
// Writes the values of the entries, all of one file, in one write of that
// file; false when it cannot be written (then none is written).
bool MCI_Schreiben(const QList<MCI_Eintrag>& Eintraege);
// Whether any entry of WIN.INI (or of SYSTEM.INI) differs from its accepted value.
bool MCI_Abweichend(bool System_INI);
