// Opening a topic page from the main window: the page's table is opened for
// the topic-page window, which replaces the main window. A page that does not
// open leaves the main window as it was, on its section's topic-page menu.
#include <optional>

#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/mod_Funktionen2.h"
#include "platform/core/Error.h"
#include "platform/core/Variant.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Application.h"
#include "platform/forms/Screen.h"
#include "shell/Fensteraufrufe.h"
#include "shell/mod_Variablen.h"
#include "shell/mod_Verlauf.h"

namespace {

bool Titel_Finden(const QString& name) {
  RS_Themenseiten_Menu->FindFirst(QStringLiteral("Titel = ?"), {name});
  return !RS_Themenseiten_Menu->NoMatch();
}

}  // namespace

void frm_Kernbuch_Inneres::Themenseite_anzeigen(const QString& name, bool mit_Verlauf) {
  plat::Screen::setMousePointer(plat::vbHourglass);
  try {
    // The entry is written only once the page stands.
    std::optional<Verlauf_Eintrag> eintrag;
    if (mit_Verlauf && Titel_Finden(name) && !Nicht_Verlauf)
      eintrag = Verlauf_Eintrag{plat::asDouble(RS_Themenseiten_Menu->Field(QStringLiteral("ID"))), 8,
                                plat::asText(RS_Themenseiten_Menu->Field(QStringLiteral("Titel"))), Tag()};
    Editor_Schliessen();
    Medien_Schliessen(Medienhost());
    Submenu_Leeren();
    const QString tabelle =
        Titel_Finden(name) ? plat::asText(RS_Themenseiten_Menu->Field(QStringLiteral("Seitenname"))) : name;
    if (!DB_Hotspot->tableExists(tabelle))
      throw plat::Error(QStringLiteral("Die Seite „%1“ fehlt in „Hotspot.mdb“.").arg(tabelle));
    RS_Hotspot_Seite = DB_Hotspot->OpenRecordset(tabelle, plat::dbOpenDynaset);
    CD_Suche_abgebrochen = false;
    // A cancelled disc prompt for the page's picture ends the opening quietly.
    if (!Aufrufe.Hotspot_Seite_Initialisieren() || CD_Suche_abgebrochen) {
      Themenmenu_Zuruecksetzen();
    } else {
      Aufrufe.Hotspot_Zeigen();
      plat::Screen::setMousePointer(plat::vbDefault);
      if (CD_Suche_abgebrochen) {
        Themenmenu_Zuruecksetzen();
      } else {
        if (eintrag) Verlauf_Hinzufuegen(eintrag->Eintrag, eintrag->Text, eintrag->Lexikon, eintrag->Zusatz);
        Unload();
        plat::DoEvents();
      }
    }
  } catch (const std::exception& e) {
    if (isLoaded()) plat::tryStep([this] { Themenmenu_Zuruecksetzen(); });
    plat::MsgBox(QStringLiteral("Die Themenseite „%1“ konnte nicht geöffnet werden.").arg(name) +
                     Zeilenumbruch + plat::errorText(e),
                 plat::vbExclamation, QStringLiteral("Fehler"));
  }
  plat::Screen::setMousePointer(plat::vbDefault);
  CD_Suche_abgebrochen = false;
  plat::DoEvents();
}

void frm_Kernbuch_Inneres::Themenmenu_Zuruecksetzen() {
  CD_Suche_abgebrochen = false;
  RS_Themenseiten_Menu = DB_Hotspot->OpenRecordset(
      QStringLiteral("SELECT * FROM Themenseiten_Menu WHERE Lexikon = ? ORDER BY Sort ASC;"),
      plat::dbOpenDynaset, {Tag()});
}
