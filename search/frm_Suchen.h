// The full-text search: one word, or two joined by "Und" or "Oder", looked
// up in the plain texts of the current section's articles. Hits become the
// main window's selection and the typed words its highlight words; without a
// hit the selection stays and a message says so. The dialog unloads after
// every search that reached the database.
#pragma once

#include <memory>

#include "platform/forms/Forms.h"

namespace plat {
class Recordset;
}

class frm_Suchen : public plat::Form {
 public:
  frm_Suchen();

  // The leading number of the text before the first comma; ids keeps the
  // text after it (without a comma: the whole text's number, ids empty).
  static float Naechste_ID(QString& ids);

  // Runs the search of the two boxes (the start button and Enter in a box).
  void btn_Start_Click();
  void Suchwort_KeyPress(int Index, int& KeyAscii);

  plat::Ctl<plat::PictureBox> Suchen_Titel{this, "Suchen_Titel"};
  plat::Ctl<plat::PictureButton> btn_Schliessen{this, "btn_Schliessen", Suchen_Titel};
  plat::Ctl<plat::PictureBox> Suchen_Pic{this, "Suchen_Pic"};
  plat::ControlArray<plat::Label> SD_Label{this, "SD_Label", Suchen_Pic, {0, 1, 2}};
  plat::ControlArray<plat::TextBox> Suchwort{this, "Suchwort", Suchen_Pic, {0, 1}};
  plat::Ctl<plat::PictureBox> Picture1{this, "Picture1", Suchen_Pic};
  plat::ControlArray<plat::OptionButton> Und_Oder{this, "Und_Oder", Picture1, {0, 1}};
  plat::Ctl<plat::PictureButton> btn_Start{this, "btn_Start", Suchen_Pic};

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void Form_an_Aufloesung_anpassen();
  void Suchen();
  std::shared_ptr<plat::Recordset> Abfrage_Oeffnen();
  void Treffer_Uebernehmen(std::shared_ptr<plat::Recordset> Ergebnis);
  void Kein_Treffer();
  static void Suchbegriffe_Kuerzen();

  // While a search runs, the pending events it lets through start no second one.
  bool Suche_laeuft_ = false;
};

frm_Suchen& frm_Suchen_();
