// A window that hosts a rendered page as the windows' article panels do:
// Lexikon_Seite holding the page Seite, Headline, Line1, the arrows and the
// track S_HG1 with its thumb S_VG1; In_Text_Pic(0) to (9) hidden. The markup
// tests, the benchmark and the fuzzer derive from it and set its design values.
#pragma once

#include "markup/Seite_Darstellen.h"
#include "markup/Seiten_Steuerelemente.h"
#include "platform/forms/Forms.h"

class Seitenfenster : public plat::Form {
 public:
  explicit Seitenfenster(const QString& name) : Form(name) {}

  plat::Ctl<plat::PictureBox> Lexikon_Seite{this, "Lexikon_Seite"};
  plat::Ctl<plat::PictureBox> Seite{this, "Seite", Lexikon_Seite};
  plat::Ctl<plat::Label> Headline{this, "Headline", Lexikon_Seite};
  plat::Ctl<plat::LineControl> Line1{this, "Line1", Lexikon_Seite};
  plat::Ctl<plat::PictureButton> btn_Artikel_Oben{this, "btn_Artikel_Oben", Lexikon_Seite};
  plat::ControlArray<plat::PictureButton> btn_Artikel_Unten{this, "btn_Artikel_Unten", Lexikon_Seite, {0, 1}};
  plat::Ctl<plat::PictureBox> S_HG1{this, "S_HG1", Lexikon_Seite};
  plat::Ctl<plat::PictureBox> S_VG1{this, "S_VG1", S_HG1};
  plat::ControlArray<plat::PictureBox> In_Text_Pic{this, "In_Text_Pic", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};

  Seiten_Steuerelemente Host() { return Seiten_Steuerelemente_von(*this); }
};
