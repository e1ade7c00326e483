// The automatic-update window: runs when the encyclopedia hands over with
// "update". It starts the download at once and shows its progress; after a
// successful update it counts down five seconds and starts the encyclopedia
// again, after a failed one it offers the service centre and the way back.
#pragma once

#include <memory>

#include "platform/forms/Forms.h"
#include "platform/sys/HttpTransfer.h"
#include "service/HttpDownload.h"

class frm_AutoUpdate : public plat::Form {
 public:
  frm_AutoUpdate();

  plat::Ctl<plat::Shape> Shape3{this, "Shape3"};
  plat::Ctl<plat::Label> lbl_AutoUpdate{this, "lbl_AutoUpdate"};
  plat::Ctl<plat::Label> lbl_Beenden{this, "lbl_Beenden"};
  plat::Ctl<plat::Shape> Shape4{this, "Shape4"};
  plat::Ctl<plat::PictureBox> pic_AutoUpdate{this, "pic_AutoUpdate"};
  plat::Ctl<plat::Shape> Shape2{this, "Shape2", pic_AutoUpdate};
  plat::Ctl<plat::Label> Fortschritt_Status{this, "Fortschritt_Status", pic_AutoUpdate};
  plat::ControlArray<plat::Label> Label1{this, "Label1", pic_AutoUpdate, {0, 3}};
  plat::ControlArray<plat::Shape> Shape1{this, "Shape1", pic_AutoUpdate, {1}};
  plat::Ctl<plat::PictureBox> Fortschritt{this, "Fortschritt", pic_AutoUpdate};
  plat::Ctl<plat::Label> Prozent{this, "Prozent", Fortschritt};
  plat::Ctl<plat::CommandButton> cmd_Ins_Lexikon{this, "cmd_Ins_Lexikon", pic_AutoUpdate};
  plat::Ctl<plat::CommandButton> cmd_Abbrechen{this, "cmd_Abbrechen", pic_AutoUpdate};
  plat::Ctl<plat::Timer> Timer1{this, "Timer1"};
  plat::HttpTransfer Inet1;

  std::unique_ptr<HttpDownload> hDownload;
  // The seconds left before the encyclopedia starts.
  int Restsekunden = 0;

  void cmd_Abbrechen_Click();
  void cmd_Ins_Lexikon_Click();
  void lbl_Beenden_Click();
  void Timer1_Timer();
  void hDownload_prozessStatus(int code);

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void Fehlgeschlagen();
};

frm_AutoUpdate& frm_AutoUpdate_();
