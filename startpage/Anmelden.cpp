/*
 * Registers callbacks that open, refresh and unload the start page and open the calendar sheet;
 * each form is fetched only when its callback runs.
 */
#include "startpage/Anmelden.h"

#include "shell/Fensteraufrufe.h"
#include "startpage/frm_Kalendarium.h"
#include "startpage/frm_Startseite.h"

void Startseite_Anmelden() {
  Aufrufe.Startseite_Zeigen.Anmelden([] { frm_Startseite_().Show(); });
  Aufrufe.Startseite_Refresh.Anmelden([] { frm_Startseite_().Startseite_Refresh(); });
  Aufrufe.Startseite_Entladen.Anmelden([] { frm_Startseite_().Unload(); });
  Aufrufe.Kalendarium_Zeigen.Anmelden([](plat::Form* Besitzer) { frm_Kalendarium_().ShowModal(Besitzer); });
}
