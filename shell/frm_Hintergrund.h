// The black full-screen background window that stays behind every page for
// the whole run: the start picture tmp_Pic centred, or the label Info asking
// for patience when the picture cannot be loaded. It has no code of its own;
// Main fills it (Hintergrund_Anzeigen).
#pragma once

#include "platform/forms/Forms.h"

class frm_Hintergrund : public plat::Form {
 public:
  frm_Hintergrund();

  plat::Ctl<plat::PictureBox> tmp_Pic{this, "tmp_Pic"};
  plat::Ctl<plat::Label> Info{this, "Info"};

 protected:
  void Design() override;
};

frm_Hintergrund& frm_Hintergrund_();
