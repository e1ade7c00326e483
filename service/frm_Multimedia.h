// The video window of the multimedia tests: a black picture box `Monitor`
// into which the test videos of disc 1 play. Closing it closes the medium.
#pragma once

#include "platform/forms/Forms.h"

class frm_Multimedia : public plat::Form {
 public:
  frm_Multimedia();

  plat::Ctl<plat::PictureBox> Monitor{this, "Monitor"};

  // Detect disc 1 and start Test.mpg (or Test.wmv) of its video folder in Monitor.
  void Play_MPG();
  void Play_WMV();

 protected:
  void Design() override;
  void Form_Unload(bool& Cancel) override;

 private:
  void Abspielen(const QString& Datei);
};

frm_Multimedia& frm_Multimedia_();
