/*
 * Fills entries of the registry Aufrufe with small lambdas that pass each request to its window.
 * The window is fetched inside the lambda, when a request arrives and not at registration.
 */
#include "topicpages/Anmelden.h"

#include "shell/Fensteraufrufe.h"
#include "topicpages/frm_Diashow.h"
#include "topicpages/frm_HotSpot.h"
#include "topicpages/frm_Video.h"

void Themenseiten_Anmelden() {
  Aufrufe.Hotspot_Seite_Initialisieren.Anmelden([] { return frm_HotSpot_().Hotspot_Seite_Initialisieren(); });
  Aufrufe.Hotspot_Zeigen.Anmelden([] { frm_HotSpot_().Show(); });
  Aufrufe.Hotspot_Entladen.Anmelden([] {
    // A request to unload a page that is not loaded does nothing.
    if (frm_HotSpot_().isLoaded()) frm_HotSpot_().Unload();
  });
  Aufrufe.Video_Form_Spezifizieren.Anmelden([](const QString& Unterschrift, const QString& Vid_Datei) {
    frm_Video_().Form_Spezifizieren(Unterschrift, Vid_Datei);
  });
  Aufrufe.Diashow_Zeigen.Anmelden([] { frm_Diashow_().Show(); });
  Aufrufe.Diashow_Dia_Timer.Anmelden([](bool Ein) { frm_Diashow_().Dia_Timer->setEnabled(Ein); });
  Aufrufe.Diashow_Anzeigen.Anmelden([] { frm_Diashow_().Diashow_Anzeigen(); });
}
