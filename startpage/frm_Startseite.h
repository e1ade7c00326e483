// The start page frm_Startseite: the first page of a run when the settings
// ask for it, laid out for the installed edition. It opens the sections and
// the first headword that begins with a typed text, lists the topic pages,
// shows what happened on today's date in earlier years, offers the quiz
// question of the day and the calendar sheet, and hands over to the service
// program for the online update.
//
// One class in several files: the layout by edition
// (frm_Startseite_Layout.cpp), its content steps (topic rows, today's page,
// question of the day: frm_Startseite_Inhalt.cpp), the ways into the main
// window and the topic pages (frm_Startseite_Wechsel.cpp), today's page's
// links, scrolling and refresh (frm_Startseite_Seite.cpp) and the launchers
// (frm_Startseite_Starter.cpp).
//
// The object lives for the whole run; every action that opens another page
// unloads the window, so each return to it is a fresh load. The members below
// the controls belong to the object and outlive an unload.
#pragma once

#include <QString>
#include <array>

#include "markup/Seiten_Scrollen.h"
#include "markup/Seiten_Steuerelemente.h"
#include "platform/forms/Forms.h"

class frm_Startseite : public plat::Form {
 public:
  frm_Startseite();

  // ===================== Public procedures =====================
  void Form_an_Aufloesung_anpassen();
  // Today's page anew for the current date, the start page's colours, and the
  // busy flag cleared (nothing in edition "2"); loads the window when needed.
  void Startseite_Refresh();
  // A one-player game on the question of the day; the start page gives way.
  void LoadQuiz();
  // The main window on "Kernbuch" with the calendar sheet over it.
  void LoadKalendarium();

  // ===================== Controls =====================
  // --- top bar ---
  plat::Ctl<plat::PictureBox> pic_Valdora_BG{this, "pic_Valdora_BG"};
  plat::Ctl<plat::PictureBox> Hintergrund_oben{this, "Hintergrund_oben"};
  plat::Ctl<plat::PictureBox> Menubalken{this, "Menubalken"};
  plat::Ctl<plat::PictureButton> btn_Update{this, "btn_Update"};
  plat::Ctl<plat::PictureBox> pic_Minimieren{this, "pic_Minimieren"};
  plat::Ctl<plat::PictureBox> pic_Minimieren_A{this, "pic_Minimieren_A"};
  plat::Ctl<plat::PictureBox> pic_Minimieren_B{this, "pic_Minimieren_B"};
  plat::Ctl<plat::PictureButton> btn_Ende{this, "btn_Ende"};
  // --- right-hand column (behind the rest) ---
  plat::Ctl<plat::Shape> Weisser_Block{this, "Weisser_Block"};
  plat::Ctl<plat::Label> lbl_Quizfrage{this, "lbl_Quizfrage"};
  // --- search group ---
  plat::Ctl<plat::PictureBox> pic_Suche_Ueberschrift{this, "pic_Suche_Ueberschrift"};
  plat::Ctl<plat::PictureBox> Eingabefeld{this, "Eingabefeld"};
  plat::Ctl<plat::TextBox> Suchwort{this, "Suchwort", Eingabefeld};
  plat::Ctl<plat::PictureButton> btn_Finden{this, "btn_Finden"};
  // --- topic-page list ---
  plat::Ctl<plat::PictureBox> pic_Themen_Ueberschrift{this, "pic_Themen_Ueberschrift"};
  plat::ControlArray<plat::PictureBox> pic_Themenseiten{this, "pic_Themenseiten"};
  // --- section column ---
  plat::Ctl<plat::PictureBox> pic_Lexika_Ueberschrift{this, "pic_Lexika_Ueberschrift"};
  plat::ControlArray<plat::PictureButton> btn_Lexikon{this, "btn_Lexikon", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
  // --- today's page ---
  plat::Ctl<plat::PictureBox> pic_Was_Ueberschrift{this, "pic_Was_Ueberschrift"};
  plat::Ctl<plat::PictureBox> Lexikon_Seite{this, "Lexikon_Seite"};
  plat::Ctl<plat::PictureBox> Seite{this, "Seite", Lexikon_Seite};
  plat::Ctl<plat::PictureButton> btn_Artikel_Oben{this, "btn_Artikel_Oben", Lexikon_Seite};
  plat::ControlArray<plat::PictureButton> btn_Artikel_Unten{this, "btn_Artikel_Unten", Lexikon_Seite, {0, 1}};
  plat::Ctl<plat::PictureBox> S_HG1{this, "S_HG1", Lexikon_Seite};
  plat::Ctl<plat::PictureBox> S_VG1{this, "S_VG1", S_HG1};
  // --- quiz and calendar ---
  plat::Ctl<plat::PictureBox> pic_Quiz_Ueberschrift{this, "pic_Quiz_Ueberschrift"};
  plat::Ctl<plat::PictureBox> pic_Go_Quiz{this, "pic_Go_Quiz"};
  plat::Ctl<plat::PictureBox> pic_Kalender{this, "pic_Kalender"};
  plat::Ctl<plat::Timer> Timer1{this, "Timer1"};
  plat::Ctl<plat::Timer> Timer2{this, "Timer2"};

  // ===================== Members of the object =====================
  // The page holds at most 51 topic rows (0 to 50).
  static constexpr int Themen_Hoechstzahl = 51;
  std::array<QString, Themen_Hoechstzahl> Themen_Titel{};
  int Letzte_Themenzeile = 0;
  QString Heute_Text;
  // The busy flag of the actions that leave the page (see Startseite_Refresh).
  bool Wechsel_laeuft = false;
  bool Rollbalken_aktiv = false;
  // Whether the question store's fault was reported: it is said once a run,
  // not at every return to the page.
  bool Quizfehler_gemeldet = false;

  // ===================== Handlers and private procedures =====================
  // --- layout and content ---
  void Layout_Kopfleiste(const QString& v);
  void Layout_Suche(const QString& v);
  void Layout_Themen(const QString& v);
  void Layout_Lexika(const QString& v);
  void Layout_Heute();
  void Layout_Quiz();
  void Layout_Ende(const QString& v);
  void Themenliste_Laden();
  void Themenzeilen_Neu_Malen();
  void Themenzeile_Malen(int r, long Textfarbe);
  void Heute_Aufbauen();
  void Heute_Zeigen();
  // Returns whether the page has a question of the day.
  bool Quizfrage_des_Tages();
  // --- sections, search, hidden trigger ---
  void btn_Lexikon_MouseDown(int Index);
  void btn_Finden_MouseDown();
  void Suchwort_KeyPress(int& KeyAscii);
  void Suche_Starten();
  void Suchwort_MouseMove();
  // --- topic rows ---
  void pic_Themenseiten_MouseMove(int Index, double X, double Y);
  void pic_Themenseiten_MouseDown(int Index);
  void Themenseite_anzeigen(const QString& Titel, bool mit_Verlauf);
  // --- today's page ---
  void Seite_MouseMove(double X, double Y);
  void Seite_MouseDown(double X, double Y);
  void Artikel_Link_Oeffnen(const QString& id);
  Seiten_Steuerelemente Seitenhost();
  Seiten_Scrollen Scrollen();
  void Neu_Zeichnen();
  void btn_Artikel_MouseUp();
  void Timer1_Timer();
  // --- launchers ---
  void lbl_Quizfrage_Click();
  void btn_Update_MouseDown();
  void pic_Minimieren_MouseMove(double X, double Y);
  void pic_Minimieren_MouseDown();
  void btn_Ende_MouseDown();

 protected:
  void Design() override;
  void Form_Load() override;

 private:
  void Ereignisse_Binden();
};

// The window's one object.
frm_Startseite& frm_Startseite_();

// The markup of today's page for a day and month key ("05", "03") from
// table WasGeschah: the heading "... am 5. März ?" and each event, newest
// year first.
QString Heute_Markup(const QString& Tag_Schluessel, const QString& Monat_Schluessel);

// The LIKE pattern of a search text: "_", "'", "`" and "´" become "?".
QString Suchmuster(const QString& Text);

// The German month name of month 1 to 12; empty for any other.
QString Monatsname(int Monat);
