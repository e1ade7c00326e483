/*
 * Compares the multimedia entries of the two INI files with a fixed table and writes corrected
 * values back. MCI_Eintraege holds the table, MCI_Abweichend checks one file's part of it through
 * MCI_Lesen, and MCI_Schreiben writes the entries it is given.
 */
#include "service/MCI_Eintraege.h"

#include "platform/core/Strings.h"
#include "platform/sys/Profile.h"

// The table is built at the first call and lives until the program ends, so the reference stays
// valid.
const QList<MCI_Eintrag>& MCI_Eintraege() {
  static const QString W = QStringLiteral("mci extensions"), S = QStringLiteral("mci");
  static const QList<MCI_Eintrag> Eintraege = {
      {false, W, QStringLiteral("mp3"), QStringLiteral("MPEGVIDEO"), QStringLiteral("MPEGVideo")},
      {false, W, QStringLiteral("mpg"), QStringLiteral("MPEGVIDEO"), QStringLiteral("MPEGVideo")},
      {false, W, QStringLiteral("mpeg"), QStringLiteral("MPEGVIDEO"), QStringLiteral("MPEGVideo")},
      {true, S, QStringLiteral("waveaudio"), QStringLiteral("MCIWAVE.DRV"), QStringLiteral("mciwave.drv")},
      {true, S, QStringLiteral("avivideo"), QStringLiteral("MCIAVI.DRV"), QStringLiteral("mciavi.drv")},
      {true, S, QStringLiteral("MPEGVideo"), QStringLiteral("MCIQTZ.DRV"), QStringLiteral("mciqtz.drv")},
  };
  return Eintraege;
}

// A missing key yields "C:\", which equals no accepted value and so counts as differing. The upper
// case makes "mciwave.drv" match "MCIWAVE.DRV".
QString MCI_Lesen(const MCI_Eintrag& e) {
  const QString Vorgabe = QStringLiteral("c:\\");
  return plat::UCase(e.System_INI ? plat::getPrivateProfileString(e.Abschnitt, e.Schluessel, Vorgabe,
                                                                  QStringLiteral("system.ini"))
                                  : plat::getProfileString(e.Abschnitt, e.Schluessel, Vorgabe));
}

bool MCI_Schreiben(const QList<MCI_Eintrag>& Eintraege) {
  // Must stay ahead of first(), which needs at least one entry; that entry decides the file for
  // the whole list.
  if (Eintraege.isEmpty()) return true;
  QList<plat::ProfileEntry> Werte;
  for (const MCI_Eintrag& e : Eintraege) Werte << plat::ProfileEntry{e.Abschnitt, e.Schluessel, e.Wert};
  return plat::writePrivateProfileStrings(
      Werte, Eintraege.first().System_INI ? QStringLiteral("system.ini") : QStringLiteral("win.ini"));
}

bool MCI_Abweichend(bool System_INI) {
  for (const MCI_Eintrag& e : MCI_Eintraege())
    if (e.System_INI == System_INI && MCI_Lesen(e) != e.Erwartet) return true;
  return false;
}
