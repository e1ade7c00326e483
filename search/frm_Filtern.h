// The filter by media kind (" Medienauswahl"): limits the current section's
// headword list to the articles that have every ticked kind of material.
// The choice is kept as the seven-character mark Auswahl_Kriterien in the
// main window's Aktuelle_Auswahl.Tag; nothing ticked, or a choice that
// matches nothing, returns to all entries of the section.
#pragma once

#include "platform/forms/Forms.h"

class frm_Filtern : public plat::Form {
 public:
  frm_Filtern();

  // Applies the ticked criteria (the start button).
  void btn_Start_Click();

  plat::Ctl<plat::PictureBox> Titel{this, "Titel"};
  plat::Ctl<plat::PictureButton> Btn_Schliessen{this, "Btn_Schliessen", Titel};
  plat::Ctl<plat::Label> lbl_Info{this, "lbl_Info"};
  plat::Ctl<plat::PictureBox> pic_Container{this, "pic_Container"};
  plat::ControlArray<plat::PictureBox> Symbol{this, "Symbol", pic_Container, {0, 1, 2, 3, 4, 5, 6}};
  plat::ControlArray<plat::CheckBox> chk_Kriterium{
      this, "chk_Kriterium", pic_Container, {0, 1, 2, 3, 4, 5, 6}};
  plat::Ctl<plat::PictureButton> btn_Start{this, "btn_Start"};

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void Form_an_Aufloesung_anpassen();
  void Zeilen_Ausblenden();
  void Kriterien_Setzen();
  // The mark of the ticked boxes, one "0" or "1" per criterion.
  QString Kriterien_Lesen();
};

frm_Filtern& frm_Filtern_();

// The query of a mark ("1" per criterion that applies) in a section:
// "SELECT * FROM Lexikon_Druckwort WHERE ID IN (...) AND ... AND kernbuch=True;";
// empty when the mark ticks nothing.
QString Filter_Abfrage(const QString& Kriterien, const QString& Bereich);
