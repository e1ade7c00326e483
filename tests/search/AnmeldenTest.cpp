// The main window's search menu and its selection box reach the three
// dialogs through the window registry, each shown modally over the main
// window and loaded afresh.
#include "SuchTestSupport.h"
#include "search/Anmelden.h"
#include "search/frm_Filtern.h"
#include "search/frm_Spezielle_Suche.h"
#include "search/frm_Suchen.h"

namespace suche {
namespace {

class AnmeldenTest : public SuchTest {};

TEST_F(AnmeldenTest, MenuAndSelectionBoxShowTheDialogsOverTheMainWindow) {
  Eintrag("Tier", " x ", {"Tierlex"}, {"Vögel"});
  Starten();
  // In place of the fixture's recording: the dialogs themselves.
  Suche_Anmelden();
  Bereich("Tierlex");
  Suchbegriff1 = "alt";
  K().Suchmenu_Aktion(1);
  EXPECT_EQ(Suchbegriff1, "xxyxx");
  K().Suchmenu_Aktion(2);
  K().Suchmenu_Aktion(3);
  K().Aktuelle_Auswahl_Click();
  plat::Form* k = &K();
  const QList<std::pair<plat::Form*, plat::Form*>> soll{
      {&frm_Suchen_(), k}, {&frm_Filtern_(), k}, {&frm_Spezielle_Suche_(), k}, {&frm_Filtern_(), k}};
  EXPECT_EQ(Dialoge, soll);
}

TEST_F(AnmeldenTest, EveryOpeningStartsFromTheDesign) {
  Starten();
  Suche_Anmelden();
  frm_Suchen_().Load();
  frm_Suchen_().Suchwort(0)->setText("Rest");
  frm_Suchen_().Und_Oder(1)->setValue(true);
  QString beim_Zeigen;
  boxen.emplace([&](plat::ModalRequest& r) {
    if (r.form == &frm_Suchen_()) beim_Zeigen = frm_Suchen_().Suchwort(0)->Text();
    return plat::vbOK;
  });
  Aufrufe.Suchen_Zeigen(&K());
  EXPECT_EQ(beim_Zeigen, "");
  EXPECT_TRUE(frm_Suchen_().Und_Oder(0)->Value());
}

}  // namespace
}  // namespace suche
