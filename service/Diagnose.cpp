/*
 * Puts together the diagnosis sheet as one text with three numbered parts. Systeminfo_Ermitteln
 * gathers the machine's data and stores the Windows folder in the global Windows_Verzeichnis;
 * Abschnitt then reads that global to find the two INI files. The system information must
 * therefore be gathered before a section is read.
 */
#include "service/Diagnose.h"

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/forms/Screen.h"
#include "platform/sys/Profile.h"
#include "platform/sys/SystemInfo.h"
#include "service/Module1.h"
#include "service/WinINI.h"

namespace {

// The pattern groups the digits in threes, so that memory sizes in the billions stay readable.
QString Bytes(quint64 n) {
  return plat::Format(n, QStringLiteral("###,###,###,###,###,###")) + QStringLiteral(" Byte");
}

// Returns the named section of an INI file in the Windows folder. Datei brings its own leading
// backslash, as it is appended directly to the folder. Without a folder the explanation takes the
// section's place and no file is opened.
QString Abschnitt(WinINI& ini, const QString& Datei, const QString& Name) {
  if (Windows_Verzeichnis.isEmpty()) return Kein_Windows_Verzeichnis() + Zeilenumbruch;
  ini.oeffne(Windows_Verzeichnis + Datei);
  const QString Text = ini.findeTag(Name);
  ini.schliesse();
  return Text;
}

}  // namespace

QString Kein_Windows_Verzeichnis() {
  return QStringLiteral(
      "In der Datei Installation.ini ist kein Windows-Verzeichnis (Windows_Verzeichnis) "
      "eingetragen.");
}

// At 96 dots per inch a pixel is 1440 / 96 = 15 twips wide, which gives 100. At 120 dots per inch
// it is 12 twips, and 15 / 12 * 100 gives 125.
float Schriftgroesse_Prozent() { return float(15.0 / plat::Screen::TwipsPerPixelX() * 100.0); }

QString Systeminfo_Ermitteln() {
  Windows_Verzeichnis = plat::windowsDirectory();
  const plat::MemoryStatus Speicher = plat::globalMemoryStatus();
  const plat::ProcessorInfo Prozessor = plat::systemInfo();
  const float Breite = float(plat::Screen::Width() / plat::Screen::TwipsPerPixelX());
  const float Hoehe = float(plat::Screen::Height() / plat::Screen::TwipsPerPixelY());
  const QString& Z = Zeilenumbruch;
  // Labels followed by plat::Str are 27 characters long, the others 28: Str puts a blank before a
  // number that is not negative, so both kinds of value start in column 29. A changed label must
  // keep its length.
  return QStringLiteral("   Schriftgrösse:          ") + plat::Str(Schriftgroesse_Prozent()) +
         QStringLiteral(" %") + Z + QStringLiteral("   Auflösung:              ") + plat::Str(Breite) +
         QStringLiteral(" x") + plat::Str(Hoehe) + Z + QStringLiteral("   Farben                   ") +
         QString::number(plat::displayColorCount()) + Z + QStringLiteral("   Phys. Speicher (gesamt)  ") +
         Bytes(Speicher.totalPhys) + Z + QStringLiteral("   Phys. Speicher (frei)    ") +
         Bytes(Speicher.availPhys) + Z + QStringLiteral("   Auslagerungsspeicher     ") +
         Bytes(Speicher.totalPageFile) + Z + QStringLiteral("   Auslagerungssp. (frei)   ") +
         Bytes(Speicher.availPageFile) + Z + QStringLiteral("   Windowsverzeichnis       ") +
         Windows_Verzeichnis + Z + QStringLiteral("   Systemverzeichnis        ") + plat::systemDirectory() +
         Z + QStringLiteral("   Zahl d. Prozessoren     ") + plat::Str(Prozessor.numberOfProcessors) + Z +
         QStringLiteral("   Prozessor Ident.        ") + plat::Str(Prozessor.processorType) + Z;
}

QString Diagnoseblatt(const QDateTime& erstellt) {
  // Has to come before the two calls of Abschnitt, which rely on the Windows_Verzeichnis set here.
  const QString Info = Systeminfo_Ermitteln();
  WinINI ini;
  const QString Win = Abschnitt(ini, QStringLiteral("\\win.ini"), QStringLiteral("mci extensions"));
  const QString System = Abschnitt(ini, QStringLiteral("\\system.ini"), QStringLiteral("mci"));
  const QString& Z = Zeilenumbruch;
  return QStringLiteral("DIAGNOSE-BLATT") + Z + QStringLiteral("erstellt: ") + plat::CStr(erstellt.date()) +
         QStringLiteral(", ") + plat::CStr(erstellt.time()) + Z + Z +
         QStringLiteral("1. System-Informationen:") + Z + Info + Z + QStringLiteral("2. WIN.INI:") + Z + Win +
         Z + QStringLiteral("3. SYSTEM.INI:") + Z + System;
}
