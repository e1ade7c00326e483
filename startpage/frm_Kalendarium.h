// The calendar sheet frm_Kalendarium: a modal dialog over the main window
// that shows, for a chosen day and month, what happened on that day, the
// name days, the birthdays and the death days, with four jump labels, links
// into the articles (opened in the article window, without links there), page
// scrolling and printing through the print preview.
#pragma once

#include <QString>

#include "markup/Seiten_Scrollen.h"
#include "markup/Seiten_Steuerelemente.h"
#include "platform/forms/Forms.h"

class frm_Kalendarium : public plat::Form {
 public:
  frm_Kalendarium();

  void Form_an_Aufloesung_anpassen();
  void Form_initialisieren();

  plat::Ctl<plat::PictureBox> Titel{this, "Titel"};
  plat::Ctl<plat::PictureButton> btn_Schliessen{this, "btn_Schliessen", Titel};
  plat::Ctl<plat::PictureBox> pic_Oben{this, "pic_Oben"};
  plat::Ctl<plat::Shape> Block{this, "Block"};
  plat::ControlArray<plat::Label> Info{this, "Info", {0, 1}};
  plat::Ctl<plat::LineControl> Line1{this, "Line1"};
  plat::Ctl<plat::ComboBox> cmb_Tag{this, "cmb_Tag"};
  plat::Ctl<plat::ComboBox> cmb_Monat{this, "cmb_Monat"};
  plat::ControlArray<plat::Label> lbl_Referenz{this, "lbl_Referenz", {0, 1, 2, 3}};
  plat::Ctl<plat::PictureButton> btn_Drucken{this, "btn_Drucken"};
  plat::Ctl<plat::PictureBox> Lexikon_Seite{this, "Lexikon_Seite"};
  plat::Ctl<plat::PictureBox> Seite{this, "Seite", Lexikon_Seite};
  plat::Ctl<plat::PictureButton> btn_Artikel_Oben{this, "btn_Artikel_Oben", Lexikon_Seite};
  plat::ControlArray<plat::PictureButton> btn_Artikel_Unten{this, "btn_Artikel_Unten", Lexikon_Seite, {0, 1}};
  plat::Ctl<plat::PictureBox> S_HG1{this, "S_HG1", Lexikon_Seite};
  plat::Ctl<plat::PictureBox> S_VG1{this, "S_VG1", S_HG1};
  plat::Ctl<plat::Timer> Timer1{this, "Timer1"};

  QString Kalenderblatt_Text;
  bool Rollbalken_aktiv = false;

  // --- handlers ---
  void cmb_Monat_Click();
  void cmb_Tag_Click();
  void lbl_Referenz_Click(int Index);
  void btn_Drucken_MouseDown();
  void btn_Schliessen_MouseDown();
  void Seite_MouseMove(double X, double Y);
  void Seite_MouseDown(double X, double Y);
  void btn_Artikel_MouseUp();
  void Timer1_Timer();
  // --- procedures ---
  void Kalenderblatt_Aufbauen(const QString& Tag_Schluessel, const QString& Monat_Schluessel);
  void Blatt_Zeigen();
  Seiten_Steuerelemente Seitenhost();
  Seiten_Scrollen Scrollen();

 protected:
  void Design() override;
  void Form_Load() override;
};

frm_Kalendarium& frm_Kalendarium_();

// The sheet of a day in article markup: its events, name days (a name with an
// article ID becomes a link to it), birthdays and death days, each section
// under its heading and anchor REF_1 to REF_4.
QString Kalenderblatt_Markup(const QString& Tag_Schluessel, const QString& Monat_Schluessel);

// The year after a person on a birthday or death day: " (1879)", " (63 v. Chr.)",
// nothing for 0 or no value.
QString Jahreszusatz(const QVariant& Jahr);

// The number of days that the day list offers for month position 0 to 11
// (February always 29); 0 for none.
int Tage_im_Monat(int Position);
