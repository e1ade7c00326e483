// The separate article window: one entry's article (entry mode, Seite.Tag the
// ID) or a free text in article markup (text mode, Seite.Tag empty) on top of
// the window that opened it, with its own arrows, scroll bar and anchor jumps.
// An article link opens its entry in the main window and closes this window;
// media links only beep. Callers load it, fill it, may move it and show it
// modally.
#pragma once

#include "markup/Seiten_Scrollen.h"
#include "platform/forms/Forms.h"
#include "shell/Dialograhmen.h"

class frm_Artikel : public plat::Form {
 public:
  frm_Artikel();

  QString Artikel_Text;
  QString Artikel_Ueberschrift;

  // Entry mode: lays out and draws the entry's article from line 0.
  void Artikel_Anzeigen(long ID);
  // Text mode, as its callers fill the window: the text under the headline.
  void Text_Anzeigen(const QString& Text, const QString& Ueberschrift);

  // Handlers (public for the tests).
  void Seite_MouseDown(int Button, int Shift, double X, double Y);
  void Seite_MouseMove(int Button, int Shift, double X, double Y);
  void Timer1_Timer();
  Seiten_Scrollen Scrollen();

  plat::Ctl<plat::PictureBox> Titel{this, "Titel"};
  plat::Ctl<plat::PictureButton> Btn_Schliessen{this, "Btn_Schliessen", Titel};
  plat::Ctl<plat::PictureBox> Lexikon_Seite{this, "Lexikon_Seite"};
  plat::Ctl<plat::Label> Headline{this, "Headline", Lexikon_Seite};
  plat::Ctl<plat::LineControl> Line1{this, "Line1", Lexikon_Seite};
  plat::Ctl<plat::PictureBox> Seite{this, "Seite", Lexikon_Seite};
  plat::Ctl<plat::PictureButton> btn_Artikel_Oben{this, "btn_Artikel_Oben", Lexikon_Seite};
  plat::ControlArray<plat::PictureButton> btn_Artikel_Unten{this, "btn_Artikel_Unten", Lexikon_Seite, {0, 1}};
  plat::Ctl<plat::PictureBox> S_HG1{this, "S_HG1", Lexikon_Seite};
  plat::Ctl<plat::PictureBox> S_VG1{this, "S_VG1", S_HG1};
  plat::Ctl<plat::Timer> Timer1{this, "Timer1"};
  plat::Ctl<plat::Timer> Timer2{this, "Timer2"};

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void Form_an_Aufloesung_anpassen();
  // The redraw of a scroll step: the stored lines of the entry or the text.
  void Neu_Zeichnen(Seiten_Scrollen::Anlass Anlass);
  // An article link: the entry opens in the main window, this window closes.
  void Artikel_Link(const QString& ID);

  Titelleiste_Ziehen Titel_Ziehen_;
  bool Rollbalken_Ziehen_ = false;
};

frm_Artikel& frm_Artikel_();
