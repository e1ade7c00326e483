// The help and imprint window: the topics of table Lexikon_Hilfe for the mode
// ("Hilfe" or "Impressum") in List1 and the selected topic's RTF file of the
// support folder in RTF1. Callers load it, call Set_Mode and show it modally.
#pragma once

#include "platform/forms/Forms.h"
#include "platform/richtext/RichTextBox.h"

class frm_Hilfe : public plat::Form {
 public:
  frm_Hilfe();

  void Form_an_Aufloesung_anpassen();
  // Fills the window for "Hilfe" or "Impressum" (exactly); any other mode does nothing.
  void Set_Mode(const QString& Modus);
  void List1_Click();

  plat::Ctl<plat::PictureBox> Titel{this, "Titel"};
  plat::Ctl<plat::PictureButton> btn_Schliessen{this, "btn_Schliessen", Titel};
  plat::Ctl<plat::ListBox> List1{this, "List1"};
  plat::Ctl<plat::RichTextBox> RTF1{this, "RTF1"};

 protected:
  void Design() override;
  void Form_Load() override;
};

frm_Hilfe& frm_Hilfe_();
