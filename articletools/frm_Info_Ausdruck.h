// The timed info box: one centred text that closes itself 3 s after its
// clock starts; no button, no close button. Callers with a text of their own
// follow the protocol of Zeigen_mit_Text. While Sondermodus_Kennung holds the
// hidden-mode marker, loading the box shows the dedication box instead, which
// stays until it is clicked and then ends the hidden mode.
#pragma once

#include "platform/forms/Forms.h"

class frm_Info_Ausdruck : public plat::Form {
 public:
  frm_Info_Ausdruck();

  // The callers' protocol: load hidden, Timer1 off, the text in 7 x
  // Skalierung points, Timer2 on, shown modally (owner may be nullptr).
  void Zeigen_mit_Text(plat::Form* Besitzer, const QString& Text);
  // Whether the loaded box is the dedication box.
  bool Ist_Widmung() const { return Widmung_; }

  plat::Ctl<plat::PictureBox> Info_Titel_A{this, "Info_Titel_A"};
  plat::Ctl<plat::PictureBox> Info_Pic_A{this, "Info_Pic_A"};
  plat::Ctl<plat::Label> Info_Label_A{this, "Info_Label_A", Info_Pic_A};
  plat::Ctl<plat::Label> Label1{this, "Label1", Info_Pic_A};
  plat::Ctl<plat::PictureBox> etw1{this, "etw1", Info_Pic_A};
  plat::Ctl<plat::Timer> Timer1{this, "Timer1"};
  plat::Ctl<plat::Timer> Timer2{this, "Timer2"};

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void Infobox_Einrichten();
  void Widmung_Zeigen();
  void Widmung_Beenden();

  bool Widmung_ = false;
};

frm_Info_Ausdruck& frm_Info_Ausdruck_();
