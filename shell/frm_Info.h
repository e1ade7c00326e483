// The shared yes/no box: a question in Info_Label (the design question unless
// the caller sets its own after loading the box) and the buttons Btn_Ja and
// Btn_Nein. The caller shows it modally and then reads Antwort_Ja.
#pragma once

#include "platform/forms/Forms.h"

class frm_Info : public plat::Form {
 public:
  frm_Info();

  void Form_an_Aufloesung_anpassen();

  plat::Ctl<plat::PictureBox> Titel{this, "Titel"};
  plat::Ctl<plat::PictureButton> btn_Schliessen{this, "btn_Schliessen", Titel};
  plat::Ctl<plat::PictureBox> Info_Pic{this, "Info_Pic"};
  plat::Ctl<plat::Label> Info_Label{this, "Info_Label", Info_Pic};
  plat::Ctl<plat::PictureButton> Btn_Ja{this, "Btn_Ja", Info_Pic};
  plat::Ctl<plat::PictureButton> Btn_Nein{this, "Btn_Nein", Info_Pic};

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void Antworten(bool ja);
};

frm_Info& frm_Info_();
