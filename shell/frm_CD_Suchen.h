// The insert-disc prompt of Medium_Suchen: a text that asks for the disc,
// retry (CD_Suche_abgebrochen := False), cancel (True) and the frame's close
// button (the search simply repeats). Every button unloads the prompt.
#pragma once

#include "platform/forms/Forms.h"

class frm_CD_Suchen : public plat::Form {
 public:
  frm_CD_Suchen();

  void Form_an_Aufloesung_anpassen();

  plat::Ctl<plat::PictureBox> Titel{this, "Titel"};
  plat::Ctl<plat::PictureButton> btn_Schliessen{this, "btn_Schliessen", Titel};
  plat::Ctl<plat::PictureBox> CD_Pic{this, "CD_Pic"};
  plat::Ctl<plat::Label> Info_Label{this, "Info_Label", CD_Pic};
  plat::Ctl<plat::PictureButton> btn_Wiederholen{this, "btn_Wiederholen", CD_Pic};
  plat::Ctl<plat::PictureButton> btn_Abbrechen{this, "btn_Abbrechen", CD_Pic};

  // The design text of Info_Label (ends in a blank).
  static const QString Entwurfstext;

 protected:
  void Design() override;
  void Form_Load() override;
};

frm_CD_Suchen& frm_CD_Suchen_();
