#include "search/Anmelden.h"

#include "search/frm_Filtern.h"
#include "search/frm_Spezielle_Suche.h"
#include "search/frm_Suchen.h"
#include "shell/Fensteraufrufe.h"

namespace {

// Every opening starts from the design state, also after a showing that
// ended without unloading the dialog.
void Frisch_Zeigen(plat::Form& Dialog, plat::Form* Besitzer) {
  if (Dialog.isLoaded()) Dialog.Unload();
  Dialog.ShowModal(Besitzer);
}

}  // namespace

void Suche_Anmelden() {
  Aufrufe.Suchen_Zeigen.Anmelden([](plat::Form* Besitzer) { Frisch_Zeigen(frm_Suchen_(), Besitzer); });
  Aufrufe.Filtern_Zeigen.Anmelden([](plat::Form* Besitzer) { Frisch_Zeigen(frm_Filtern_(), Besitzer); });
  Aufrufe.Spezielle_Suche_Zeigen.Anmelden(
      [](plat::Form* Besitzer) { Frisch_Zeigen(frm_Spezielle_Suche_(), Besitzer); });
}
