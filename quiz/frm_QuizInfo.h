// The quiz's own message box: a white box with a thin border, its own title
// bar with a title, a centred message, "weiter" and the close button. The game
// fills it with Info_vorbereiten and shows it modally over the quiz page; both
// buttons close it. Every use loads it afresh with the title " Quiz-Info".
#pragma once

#include "platform/forms/Forms.h"

class frm_QuizInfo : public plat::Form {
 public:
  frm_QuizInfo();

  // Title " " & oben in the title bar (replacing the one drawn before) and
  // the message unten; loads the box when it is not loaded.
  void Info_vorbereiten(const QString& oben, const QString& unten);

  plat::Ctl<plat::PictureBox> Titel{this, "Titel"};
  plat::Ctl<plat::PictureButton> btn_Schliessen{this, "btn_Schliessen", Titel};
  plat::Ctl<plat::Label> lbl_Text{this, "lbl_Text"};
  plat::Ctl<plat::PictureButton> btn_Weiter{this, "btn_Weiter"};

 protected:
  void Design() override;
  void Form_Load() override;
};

frm_QuizInfo& frm_QuizInfo_();
