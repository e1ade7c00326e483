// The quiz page frm_QuizFrage: a borderless page of the design size in front
// of the background window. Its set-up screen (players, questions per player,
// seconds per question, music and sound) lies under the question area
// Fragen_Container, which covers it while a game is shown.
//
// One object for the whole run, frm_QuizFrage_(); written in three shares:
// frm_QuizFrage_Layout.cpp (load, layout, set-up options, minimise),
// frm_QuizFrage_Spiel.cpp (the game: start, countdown, answers, turns,
// result, stop, back and exit) and frm_QuizFrage_Frage.cpp (display of a
// question and its article information). The quiz's own procedures call the
// public procedures, other windows reach them through the registry
// (quiz/Anmelden.cpp); handlers are public so that tests reach them as the
// events do.
//
// Units: the window's controls are placed in twips, the question area
// measures its contents in pixels.
#pragma once

#include "platform/forms/Forms.h"

class frm_QuizFrage : public plat::Form {
 public:
  frm_QuizFrage();

  // The colour of the answer under the pointer; RGB(32, 0, 170) from every display.
  long Farbschema_RGB = 0;

  // --- set-up screen (public option handlers) ---
  void lbl_Spielerzahl_Click(int Index);
  void lbl_Fragenzahl_Click(int Index);
  void lbl_Zeit_Click(int Index);
  void lbl_AusAn_Click();
  void pic_SoundAn_Click();
  void pic_SoundAus_Click();
  void pic_Minimieren_MouseMove(double X, double Y);
  void pic_Minimieren_MouseDown();

  // --- game ---
  // A one-player game of ten questions of 30 seconds with sound on, which
  // opens on question ID of the store (the start page's question of the day);
  // its further questions are drawn at random. Shows the page.
  void Frage_spielen(qint64 ID);
  void Neue_Frage();
  void Frage_starten();
  void Zeit_starten(float Sekunden);
  void Timer1_Timer();
  void Zeit_abgelaufen();
  void Btn_Start_MouseDown();
  void Btn_Stop_MouseDown();
  void Btn_Zurueck_MouseDown();
  void btn_Ende_MouseDown();
  void btn_Weiter_MouseDown();
  void lbl_Antwort_Click(int Index);

  // --- question display and article information ---
  void Frage_anzeigen();
  void Info_anzeigen();
  void lbl_Antwort_MouseMove(int Index);
  void Fragen_Container_MouseMove();
  void Info_MouseDown(double X, double Y);
  void Info_MouseMove(double X, double Y);

  // ===================== Controls =====================
  plat::Ctl<plat::PictureBox> Hintergrund_oben{this, "Hintergrund_oben"};
  plat::Ctl<plat::PictureBox> Menubalken{this, "Menubalken"};
  plat::Ctl<plat::PictureButton> Btn_Start{this, "Btn_Start"};
  plat::Ctl<plat::PictureButton> Btn_Stop{this, "Btn_Stop"};
  plat::Ctl<plat::PictureButton> Btn_Zurueck{this, "Btn_Zurueck"};
  plat::Ctl<plat::PictureBox> pic_Minimieren{this, "pic_Minimieren"};
  plat::Ctl<plat::PictureBox> pic_Minimieren_A{this, "pic_Minimieren_A"};
  plat::Ctl<plat::PictureBox> pic_Minimieren_B{this, "pic_Minimieren_B"};
  plat::Ctl<plat::PictureButton> btn_Ende{this, "btn_Ende"};
  plat::Ctl<plat::Timer> Timer1{this, "Timer1"};

  // --- set-up screen ---
  plat::ControlArray<plat::Label> lbl_Info{this, "lbl_Info", {0, 1, 2, 3}};
  plat::ControlArray<plat::Label> lbl_Spielerzahl{this, "lbl_Spielerzahl", {0, 1}};
  plat::ControlArray<plat::Label> lbl_Fragenzahl{this, "lbl_Fragenzahl", {0, 1, 2}};
  plat::ControlArray<plat::Label> lbl_Zeit{this, "lbl_Zeit", {0, 1, 2}};
  plat::Ctl<plat::Label> lbl_AusAn{this, "lbl_AusAn"};
  plat::ControlArray<plat::PictureBox> pic_Auswahlpunkt{this, "pic_Auswahlpunkt", {0, 1, 2}};
  plat::Ctl<plat::PictureBox> pic_SoundAn{this, "pic_SoundAn"};
  plat::Ctl<plat::PictureBox> pic_SoundAus{this, "pic_SoundAus"};

  // --- question area (pixels) ---
  plat::Ctl<plat::PictureBox> Fragen_Container{this, "Fragen_Container"};
  plat::Ctl<plat::PictureBox> pic_Gebiet{this, "pic_Gebiet", Fragen_Container};
  plat::Ctl<plat::Label> lbl_Frage{this, "lbl_Frage", Fragen_Container};
  plat::ControlArray<plat::Label> lbl_Antwort{this, "lbl_Antwort", Fragen_Container, {0, 1, 2, 3}};
  plat::ControlArray<plat::PictureBox> pic_Fragepunkt{this, "pic_Fragepunkt", Fragen_Container, {0, 1, 2, 3}};
  plat::ControlArray<plat::PictureBox> pic_Haken{this, "pic_Haken", Fragen_Container, {0, 1, 2, 3}};
  plat::ControlArray<plat::PictureBox> pic_Kreuz{this, "pic_Kreuz", Fragen_Container, {0, 1, 2, 3}};
  plat::Ctl<plat::Label> lbl_Restzeit{this, "lbl_Restzeit", Fragen_Container};
  // Element 0 is the hidden template; the load makes the ring of elements 1 to 11.
  plat::ControlArray<plat::PictureBox> pic_Zeit_Punkt{this, "pic_Zeit_Punkt", Fragen_Container};
  plat::Ctl<plat::PictureBox> pic_Hintergrund{this, "pic_Hintergrund", Fragen_Container};
  plat::Ctl<plat::LineControl> Line1{this, "Line1", Fragen_Container};
  plat::Ctl<plat::Label> lbl_Fragenr{this, "lbl_Fragenr", Fragen_Container};
  plat::ControlArray<plat::Label> lbl_Spieler{this, "lbl_Spieler", Fragen_Container, {0, 1}};
  plat::Ctl<plat::PictureButton> btn_Weiter{this, "btn_Weiter", Fragen_Container};

  // --- article information, above the question area (twips) ---
  plat::Ctl<plat::PictureBox> Info{this, "Info"};

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void Form_an_Aufloesung_anpassen();
  void Ring_aufbauen();
  void Auswahlpunkt_setzen(int Punkt, plat::Label* Beschriftung);
  void Sound_Schalter(bool An);
  void Klick_Sound();
  void Musik(const QString& Datei);
  void Markierungen_setzen();
  void Markierungen_aufdecken(int Gewaehlt);
  void Spielstand_schreiben();
  void Zug_weitergeben();
  void Ergebnis_zeigen();
  void Einstellungen_zeigen();
  QString Ergebnistext() const;
  void Frage_Bild_zeigen(const QString& pic);
  void Frage_Sound_spielen(const QString& Snd);
  void Antworten_mischen();

  // The answer label last under the pointer; 0 after the load.
  int Antwort_unter_Zeiger = 0;
};

frm_QuizFrage& frm_QuizFrage_();

// A wave sound of the support folder ("richtig", "gong", ...), played only
// while Sound_an is true; its result is not used.
void Quiz_Sound(const QString& Name, quint32 Modus);
