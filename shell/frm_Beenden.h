// The exit question: "Wollen Sie" / the program title / "wirklich beenden ?",
// with the check box that keeps the history for the next start. Yes stores
// the history and ends the program; no and close leave it running.
#pragma once

#include "platform/forms/Forms.h"

class frm_Beenden : public plat::Form {
 public:
  frm_Beenden();

  void Form_an_Aufloesung_anpassen();
  void Btn_Ja_MouseDown();

  plat::Ctl<plat::PictureBox> Titel{this, "Titel"};
  plat::Ctl<plat::PictureButton> btn_Schliessen{this, "btn_Schliessen", Titel};
  plat::Ctl<plat::PictureBox> Beenden_Pic{this, "Beenden_Pic"};
  plat::ControlArray<plat::Label> Fragetext{this, "Fragetext", Beenden_Pic, {0, 1, 2}};
  plat::Ctl<plat::CheckBox> Verlauf_sichern{this, "Verlauf_sichern", Beenden_Pic};
  plat::Ctl<plat::PictureButton> Btn_Ja{this, "Btn_Ja", Beenden_Pic};
  plat::Ctl<plat::PictureButton> Btn_Nein{this, "Btn_Nein", Beenden_Pic};

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void Offen_lassen();
};

frm_Beenden& frm_Beenden_();
