// The print preview: the document to print in the hidden editor TX1, one
// page at a time in Vorschau_Pic with arrows for the next and the previous
// page; the print button prints every page with the footer and closes. What
// it prints: the paper manager's editor (Referat_drucken), the calendar's
// Ausdruck.rtf (Kalenderblatt_drucken), the main window's editor when shown,
// else the main window's article through Ausdruck.rtf.
#pragma once

#include "platform/forms/Forms.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/TextEditor.h"

class frm_Drucken : public plat::Form {
 public:
  frm_Drucken();

  // For callers with a content flag: loads the document and shows page 1.
  void Externer_Aufruf();
  int Aktuelle_Seite() const { return Aktuelle_Seite_; }

  void btn_Drucken_MouseDown();
  void btn_Seite_Vor_MouseDown();
  void btn_Seite_Zurueck_MouseDown();

  plat::Ctl<plat::PictureBox> Titel{this, "Titel"};
  plat::Ctl<plat::PictureButton> btn_Schliessen{this, "btn_Schliessen", Titel};
  plat::Ctl<plat::PictureBox> Drucken_Pic{this, "Drucken_Pic"};
  plat::Ctl<plat::PictureBox> Vorschau_Pic{this, "Vorschau_Pic", Drucken_Pic};
  plat::Ctl<plat::TextEditor> TX1{this, "TX1", Vorschau_Pic};
  plat::Ctl<plat::RichTextBox> Drucken_RTF{this, "Drucken_RTF", Vorschau_Pic};
  plat::Ctl<plat::PictureButton> btn_Drucken{this, "btn_Drucken", Drucken_Pic};
  plat::Ctl<plat::PictureButton> btn_Seite_Zurueck{this, "btn_Seite_Zurueck", Drucken_Pic};
  plat::Ctl<plat::PictureButton> btn_Seite_Vor{this, "btn_Seite_Vor", Drucken_Pic};

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void Form_an_Aufloesung_anpassen();
  void Dokument_Laden();
  void Vorschau_Seite_Zeigen();
  // Page width, height and the control's size: 12000 x 16500 twips.
  void Seitenmass_Setzen();

  int Aktuelle_Seite_ = 1;
};

frm_Drucken& frm_Drucken_();

// The calendar sheet's protocol: Kalenderblatt_drucken around it, the markup
// through Drucken_RTF into Ausdruck.rtf, Externer_Aufruf, modal showing.
void Kalenderblatt_Drucken(plat::Form* Besitzer, const QString& Markup);
