// Memos and bookmarks: every row of table Memos in headline order, nine at a
// time, the selected memo's text, creating a memo for the main window's
// article, editing (each change is stored at once), deleting, and the jump
// that opens the memo's article in the main window in the memo's section.
#pragma once

#include "platform/forms/Forms.h"

class frm_Lesezeichen : public plat::Form {
 public:
  frm_Lesezeichen();

  int Erste_Memo_Position() const { return Erste_Memo_Position_; }
  bool Memo_in_Bearbeitung() const { return Memo_in_Bearbeitung_; }

  // Handlers (public for the tests).
  void Memo_Liste_Click(int Index);
  void Anlegen_Click();
  void Bearbeiten_Click();
  void Memo_Change();
  void Loeschen_Click();
  void Lesezeichen_anspringen_Click();
  void btn_Oben_Click();
  void btn_Unten_Click();
  void Pfeil_MouseDown(int Richtung);
  void Pfeil_MouseUp();
  void Timer1_Timer();
  // The pointer over one of the four boxes (0 create, 1 edit, 2 jump, 3
  // delete), -1 over the bare panel.
  void Kasten_Hervorheben(int Kasten);
  // The pointer over a list row or the memo box.
  void Beschriftungen_Schwarz();

  plat::Ctl<plat::PictureBox> Titel{this, "Titel"};
  plat::Ctl<plat::PictureButton> btn_Schliessen{this, "btn_Schliessen", Titel};
  plat::Ctl<plat::PictureBox> Lesezeichen_Pic{this, "Lesezeichen_Pic"};
  plat::Ctl<plat::Shape> Shape2{this, "Shape2", Lesezeichen_Pic};
  plat::ControlArray<plat::Shape> Shape1{this, "Shape1", Lesezeichen_Pic, {0, 1, 2, 3}};
  plat::ControlArray<plat::Label> SD_Label{this, "SD_Label", Lesezeichen_Pic, {0, 1}};
  plat::Ctl<plat::PictureButton> btn_Oben{this, "btn_Oben", Lesezeichen_Pic};
  plat::Ctl<plat::PictureButton> btn_Unten{this, "btn_Unten", Lesezeichen_Pic};
  plat::ControlArray<plat::Label> Memo_Liste{
      this, "Memo_Liste", Lesezeichen_Pic, {0, 1, 2, 3, 4, 5, 6, 7, 8}};
  plat::Ctl<plat::TextBox> Memo{this, "Memo", Lesezeichen_Pic};
  plat::Ctl<plat::Label> Lesezeichen_anspringen{this, "Lesezeichen_anspringen", Lesezeichen_Pic};
  plat::Ctl<plat::Label> Anlegen{this, "Anlegen", Lesezeichen_Pic};
  plat::Ctl<plat::Label> Anlegen2{this, "Anlegen2", Lesezeichen_Pic};
  plat::Ctl<plat::Label> Bearbeiten{this, "Bearbeiten", Lesezeichen_Pic};
  plat::Ctl<plat::Label> Loeschen{this, "Loeschen", Lesezeichen_Pic};
  plat::Ctl<plat::Timer> Timer1{this, "Timer1"};

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void Lesezeichen_Einrichten();
  void Memo_des_Artikels_zeigen();
  void Memo_Liste_Fuellen();
  void Memos_Neu_Oeffnen();
  // Enables or disables the create, edit, delete and jump labels together.
  void Knoepfe(bool Anlegen_an, bool Bearbeiten_an, bool Rest_an);

  bool Memo_in_Bearbeitung_ = false;
  qint16 Erste_Memo_Position_ = 0;
  int Memo_Scrollrichtung_ = 0;
};

frm_Lesezeichen& frm_Lesezeichen_();
