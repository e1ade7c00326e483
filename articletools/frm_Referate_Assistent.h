// The paper manager: the entries marked for a paper (rows of Referate, one
// RTF entry file each) in their Sort order in 16 list rows; the open entry in
// the editor TXC1, whose edits go back into its file; moving the open entry
// up and down, deleting it or all, composing the paper from all entry files
// with a blank-lines page after each, and handing the composed paper to the
// save dialog and the print preview. The editing bar formats the selection.
#pragma once

#include "platform/forms/Forms.h"
#include "platform/richtext/TextEditor.h"

class frm_Referate_Assistent : public plat::Form {
 public:
  frm_Referate_Assistent();

  // -1: the editor holds the composed paper; -2: no entry is open; else the
  // open entry's ID.
  float Aktueller_Eintrag() const { return Aktueller_Eintrag_; }
  float Erste_Referat_Position() const { return Erste_Referat_Position_; }

  // Handlers (public for the tests).
  void Referat_Artikel_Liste_Click(int Index);
  void btn_Oben_MouseDown();
  void btn_Unten_MouseDown();
  void btn_Oben_Sortieren_MouseDown();
  void btn_Unten_Sortieren_MouseDown();
  void btn_Eintrag_loeschen_MouseDown();
  void btn_Alle_Loeschen_MouseDown();
  void btn_Referat_Zusammensetzen_MouseDown();
  void btn_Referat_Speichern_MouseDown();
  void btn_Referat_Drucken_MouseDown();
  void btn_Schliessen_MouseDown();
  void Schriftgroesse_Aendern(int Schritt);
  void btn_Farbe_MouseDown(int Index);
  void btn_AB_Kopieren_MouseDown();

  plat::Ctl<plat::PictureBox> Titel{this, "Titel"};
  plat::Ctl<plat::PictureButton> btn_Schliessen{this, "btn_Schliessen", Titel};
  plat::ControlArray<plat::Shape> Shape1{this, "Shape1", {0, 1}};
  plat::ControlArray<plat::Label> Referat_Artikel_Liste{this, "Referat_Artikel_Liste"};
  plat::Ctl<plat::PictureButton> btn_Oben{this, "btn_Oben"};
  plat::Ctl<plat::PictureButton> btn_Unten{this, "btn_Unten"};
  plat::Ctl<plat::Label> Info_Label{this, "Info_Label"};
  plat::Ctl<plat::PictureButton> btn_Oben_Sortieren{this, "btn_Oben_Sortieren"};
  plat::Ctl<plat::PictureButton> btn_Unten_Sortieren{this, "btn_Unten_Sortieren"};
  plat::Ctl<plat::PictureButton> btn_Eintrag_loeschen{this, "btn_Eintrag_loeschen"};
  plat::Ctl<plat::PictureButton> btn_Alle_Loeschen{this, "btn_Alle_Loeschen"};
  plat::Ctl<plat::PictureButton> btn_Referat_Zusammensetzen{this, "btn_Referat_Zusammensetzen"};
  plat::Ctl<plat::PictureButton> btn_Referat_Speichern{this, "btn_Referat_Speichern"};
  plat::Ctl<plat::PictureButton> btn_Referat_Drucken{this, "btn_Referat_Drucken"};
  plat::Ctl<plat::PictureBox> Bearbeitenbalken{this, "Bearbeitenbalken"};
  plat::Ctl<plat::PictureButton> btn_AB_Normal{this, "btn_AB_Normal", Bearbeitenbalken};
  plat::Ctl<plat::PictureButton> btn_AB_Fett{this, "btn_AB_Fett", Bearbeitenbalken};
  plat::Ctl<plat::PictureButton> btn_AB_Kursiv{this, "btn_AB_Kursiv", Bearbeitenbalken};
  plat::Ctl<plat::PictureButton> btn_AB_Unterstrichen{this, "btn_AB_Unterstrichen", Bearbeitenbalken};
  plat::Ctl<plat::PictureButton> btn_AB_Kopieren{this, "btn_AB_Kopieren", Bearbeitenbalken};
  plat::Ctl<plat::PictureButton> btn_AB_Groesser{this, "btn_AB_Groesser", Bearbeitenbalken};
  plat::Ctl<plat::PictureButton> btn_AB_Kleiner{this, "btn_AB_Kleiner", Bearbeitenbalken};
  plat::ControlArray<plat::PictureButton> btn_Farbe{this, "btn_Farbe", Bearbeitenbalken, {0, 1, 2, 3}};
  plat::Ctl<plat::TextEditor> TXC1{this, "TXC1"};

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void Referate_Einrichten();
  void Referate_Laden();
  void Referat_Liste_Fuellen();
  void Referate_Neu_Oeffnen();
  // The open entry's editor content back into its entry file.
  void Eintrag_Sichern();
  // Moves the open entry one place in Sort order (-1 up, 1 down).
  void Eintrag_Verschieben(int Richtung);
  // The save question about the composed paper; true on yes.
  bool Referat_Frage();
  // The composed paper through the save dialog with the given owner.
  void Referat_Sichern(plat::Form* Besitzer);
  // Hides the manager, shows the no-entries box for 3 s, unloads the manager.
  void Schliessen_ohne_Eintraege();
  void Formatknopf(plat::PictureButton* Knopf, const QString& Stamm, const QString& Hinweis);

  int Letzte_Referat_Zeile_ = 15;
  float Erste_Referat_Position_ = 0;
  float Aktueller_Eintrag_ = -1;
};

frm_Referate_Assistent& frm_Referate_Assistent_();

// The entry file of a paper entry: Support_Pfad & "\" & ID & ".rtf".
QString Referat_Eintrag_RTF(qint64 ID);
