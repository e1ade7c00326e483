// The shared message box: a message in Info_Label and one button that closes
// it. Its timer also starts the outside 3D viewer when the media code has put
// the marker "3D laden" into the window's Tag before showing the box.
#pragma once

#include "platform/forms/Forms.h"

class frm_Info_Auswahl : public plat::Form {
 public:
  frm_Info_Auswahl();

  void Form_an_Aufloesung_anpassen();
  void Timer1_Timer();

  plat::Ctl<plat::PictureBox> Titel{this, "Titel"};
  plat::Ctl<plat::PictureButton> btn_Schliessen{this, "btn_Schliessen", Titel};
  plat::Ctl<plat::PictureBox> Info_Pic{this, "Info_Pic"};
  plat::Ctl<plat::Label> Info_Label{this, "Info_Label", Info_Pic};
  plat::Ctl<plat::PictureButton> btn_Akzeptieren{this, "btn_Akzeptieren", Info_Pic};
  plat::Ctl<plat::Timer> Timer1{this, "Timer1"};

  // How many ticks after the start the viewer's window is looked for.
  static constexpr int Suchschritte_3D = 20;

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void Viewer_Starten();
  void Viewer_Suchen();

  // Ticks left in which the started viewer's window is looked for; 0: none.
  int Viewer_Suche_ = 0;
};

frm_Info_Auswahl& frm_Info_Auswahl_();
