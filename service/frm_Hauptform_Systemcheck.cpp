// The system check of the main window: font size and resolution advice, the
// backups of WIN.INI and SYSTEM.INI and the repair of their multimedia entries.
#include <functional>

#include "platform/core/Numbers.h"
#include "platform/sys/Files.h"
#include "service/Diagnose.h"
#include "service/MCI_Eintraege.h"
#include "service/Module1.h"
#include "service/frm_Hauptform.h"

namespace {

// The steps whose failure asks whether to go on.
enum Schritt { Sicherung, WIN_Lesen, WIN_Korrektur, SYSTEM_Lesen, SYSTEM_Korrektur };

QString Fehlertext(Schritt s) {
  const QString& Z = Zeilenumbruch;
  const QString Weiter = QStringLiteral("Möglicherweise kann nicht erfolgreich geprüft werden.") + Z +
                         QStringLiteral("Wollen Sie dennoch fortfahren?");
  switch (s) {
    case Sicherung:
      return QStringLiteral("Es trat ein Fehler beim Anlegen der Sicherheitskopien auf.") + Z +
             QStringLiteral("Es wird empfohlen diese von Hand zu erstellen und dann fortzufahren.") + Z +
             QStringLiteral("Wollen Sie jetzt dennoch fortfahren?");
    case WIN_Lesen:
      return QStringLiteral("Es trat ein Fehler bei der Überprüfung der WIN.INI auf.") + Z + Weiter;
    case WIN_Korrektur:
      return QStringLiteral("Es trat ein Fehler bei der Korrektur der WIN.INI auf.") + Z + Weiter;
    case SYSTEM_Lesen:
      return QStringLiteral("Es trat ein Fehler bei der Überprüfung der SYSTEM.INI auf.") + Z + Weiter;
    case SYSTEM_Korrektur:
      return QStringLiteral("Es trat ein Fehler bei der Korrektur der SYSTEM.INI auf.") + Z + Weiter;
  }
  return {};
}

// The backup of one file is written before anything of it is changed. An
// existing backup is kept while the file needs no change, so that a second
// run does not replace the copy of the original with the repaired file; it
// is replaced only by a complete new copy. Since a repair writes its file
// whole, a file that still needs a change was not written by this program.
bool Sicherheitskopie(bool System_INI) {
  const QString Original =
      Windows_Verzeichnis + (System_INI ? QStringLiteral("\\system.ini") : QStringLiteral("\\win.ini"));
  const QString Kopie = Windows_Verzeichnis +
                        (System_INI ? QStringLiteral("\\SYSTEM_ALT.ini") : QStringLiteral("\\WIN_ALT.ini"));
  if (plat::fileExists(Kopie) && !MCI_Abweichend(System_INI)) return true;
  plat::writeFile(Kopie, plat::readFile(Original));
  return true;
}

}  // namespace

void frm_Hauptform::Cmd_Syscheck_Click() {
  const QString& Z = Zeilenumbruch;
  bool Erfolg = true;
  Schritt Stand = Sicherung;
  // One action of the check. A failure (an error or a false result) clears
  // the success flag and asks; false when the user ends the check.
  const auto Ausfuehren = [&](const std::function<bool()>& Aktion) {
    bool Gelungen = false;
    if (plat::tryStep([&] { Gelungen = Aktion(); }) && Gelungen) return true;
    Erfolg = false;
    return plat::MsgBox(Fehlertext(Stand), plat::vbYesNo + plat::vbQuestion, QStringLiteral("Fehler")) ==
           plat::vbYes;
  };
  const auto Beginnen = [this](int i) { Check1(i)->setEnabled(true); };
  const auto Abhaken = [this](int i) { Check1(i)->setValue(1); };
  // Without its own Windows folder the check would change files of another installation.
  if (Windows_Verzeichnis.isEmpty()) {
    plat::MsgBox(Kein_Windows_Verzeichnis() + Z +
                     QStringLiteral("Der Systemcheck prüft deshalb nichts und ändert nichts."),
                 plat::vbOKOnly + plat::vbExclamation, QStringLiteral("Hinweis"));
    return;
  }

  Beginnen(5);
  if (plat::Screen::TwipsPerPixelX() != 15 || plat::Screen::TwipsPerPixelY() != 15)
    plat::MsgBox(QStringLiteral("Die eingestellte Schriftgrösse liegt bei ") +
                     plat::Str(Schriftgroesse_Prozent()) + QStringLiteral(" %.") + Z +
                     QStringLiteral("Bitte stellen Sie sie in der Systemsteuerung unter ") + Z +
                     QStringLiteral("Anzeige auf 100 %.") + Z +
                     QStringLiteral("Wiederholen Sie dann den Check."),
                 plat::vbOKOnly + plat::vbExclamation, QStringLiteral("Hinweis"));
  const float W = float(plat::Screen::Width() / plat::Screen::TwipsPerPixelX());
  const float H = float(plat::Screen::Height() / plat::Screen::TwipsPerPixelY());
  if (W < 800 || W > 1024 || H < 600 || H > 768)
    plat::MsgBox(QStringLiteral("Die eingestellte Auflösung ist nicht optimal.") + Z +
                     QStringLiteral("Das Lexikon ist optimiert für 1024x768."),
                 plat::vbOKOnly + plat::vbExclamation, QStringLiteral("Hinweis"));
  Abhaken(5);

  Beginnen(0);
  for (bool System_INI : {false, true})
    if (!Ausfuehren([&] { return Sicherheitskopie(System_INI); })) return;
  Abhaken(0);

  for (bool System_INI : {false, true}) {
    const int Lesefeld = System_INI ? 3 : 1, Korrekturfeld = System_INI ? 4 : 2;
    QList<MCI_Eintrag> Eintraege;
    for (const MCI_Eintrag& e : MCI_Eintraege())
      if (e.System_INI == System_INI) Eintraege << e;
    QStringList Werte;
    Stand = System_INI ? SYSTEM_Lesen : WIN_Lesen;
    Beginnen(Lesefeld);
    for (const MCI_Eintrag& e : Eintraege) {
      Werte << QString();
      if (!Ausfuehren([&] {
            Werte.last() = MCI_Lesen(e);
            return true;
          }))
        return;
    }
    Abhaken(Lesefeld);
    Stand = System_INI ? SYSTEM_Korrektur : WIN_Korrektur;
    Beginnen(Korrekturfeld);
    // The file is repaired in one write, so that an interrupted run never
    // leaves it half repaired (which the next run would take for the original).
    QList<MCI_Eintrag> Falsch;
    for (qsizetype i = 0; i < Eintraege.size(); ++i)
      if (Werte[i] != Eintraege[i].Erwartet) Falsch << Eintraege[i];
    if (Falsch.isEmpty()) continue;
    bool Geschrieben = false;
    if (!Ausfuehren([&] { return Geschrieben = MCI_Schreiben(Falsch); })) return;
    if (Geschrieben) Abhaken(Korrekturfeld);
  }

  if (Erfolg)
    plat::MsgBox(QStringLiteral("Es wurden keine Auffälligkeiten entdeckt, ") + Z +
                     QStringLiteral("potenzielle Fehlerquellen wurden beseitigt.") + Z +
                     QStringLiteral("Sollten noch Fehler auftreten, so starten Sie ") + Z +
                     QStringLiteral("Ihren Computer bitte neu."),
                 plat::vbOKOnly + plat::vbInformation, QStringLiteral("Vorgang abgeschlossen"));
  else
    plat::MsgBox(QStringLiteral("Es traten Fehler während der Korrektur auf.") + Z +
                     QStringLiteral("Es wird empfohlen die Korrekturen von Hand vorzunehmen."),
                 plat::vbOKOnly + plat::vbExclamation, QStringLiteral("Vorgang beendet"));
}
