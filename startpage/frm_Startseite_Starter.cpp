// The start page's event bindings and its launchers: the calendar sheet, the
// hand-over to the service program, minimise and close.
#include "mainwindow/core/frm_Kernbuch.h"
#include "platform/forms/Application.h"
#include "shell/Fensteraufrufe.h"
#include "shell/frm_Beenden.h"
#include "shell/frm_Minimieren.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"
#include "startpage/Seitenrollen.h"
#include "startpage/frm_Startseite.h"

// Construction installs the page's event handlers as lambdas that capture the form, and they run
// later when a control fires. Most drop the button, shift and coordinate arguments; the control
// arrays pass the row or button index on. From there the launchers hand control to another window,
// and LoadKalendarium unloads this one on the way. Two globals steer what is found here: Aufrufe
// carries the call to the calendar, and Beenden_offen holds back a second closing dialog.
frm_Startseite::frm_Startseite() : Form(QStringLiteral("frm_Startseite")) { Ereignisse_Binden(); }

void frm_Startseite::Ereignisse_Binden() {
  btn_Lexikon.MouseDown = [this](int i, int, int, double, double) { btn_Lexikon_MouseDown(i); };
  btn_Finden.MouseDown = [this](int, int, double, double) { btn_Finden_MouseDown(); };
  Suchwort.KeyPress = [this](int& k) { Suchwort_KeyPress(k); };
  Suchwort.MouseMove = [this](int, int, double, double) { Suchwort_MouseMove(); };
  pic_Themenseiten.MouseMove = [this](int i, int, int, double x, double y) {
    pic_Themenseiten_MouseMove(i, x, y);
  };
  pic_Themenseiten.MouseDown = [this](int i, int, int, double, double) { pic_Themenseiten_MouseDown(i); };

  Seitenereignisse_Binden(*this);
  // The lambda captures nothing, as Darstellung_Erlauben is static and works without this form.
  Timer2.Timer = [] { Seiten_Scrollen::Darstellung_Erlauben(); };

  lbl_Quizfrage.Click = [this] { lbl_Quizfrage_Click(); };
  pic_Go_Quiz.Click = [this] { LoadQuiz(); };
  pic_Kalender.Click = [this] { LoadKalendarium(); };
  btn_Update.MouseDown = [this](int, int, double, double) { btn_Update_MouseDown(); };
  pic_Minimieren.MouseMove = [this](int, int, double x, double y) { pic_Minimieren_MouseMove(x, y); };
  pic_Minimieren.MouseDown = [this](int, int, double, double) { pic_Minimieren_MouseDown(); };
  btn_Ende.MouseDown = [this](int, int, double, double) { btn_Ende_MouseDown(); };
}

// The main window is opened and shown before this page hides and unloads, so the calendar has a
// visible owner. After Unload the method touches no member of the form, only k and the global
// Aufrufe.
void frm_Startseite::LoadKalendarium() {
  frm_Kernbuch& k = frm_Kernbuch_();
  k.Lexikon_Oeffnen(QStringLiteral("Kernbuch"));
  k.Show();
  Hide();
  Unload();
  plat::DoEvents();
  Aufrufe.Kalendarium_Zeigen(&k);
}

void frm_Startseite::btn_Update_MouseDown() { Update_Aufruf(); }

void frm_Startseite::pic_Minimieren_MouseMove(double X, double Y) {
  Minimieren_Hover(pic_Minimieren, pic_Minimieren_A, pic_Minimieren_B, X, Y);
}

void frm_Startseite::pic_Minimieren_MouseDown() {
  Seite_Minimieren(*this, QStringLiteral("Startseite"), pic_Minimieren, pic_Minimieren_A);
}

void frm_Startseite::btn_Ende_MouseDown() {
  // ShowModal returns only when the dialog has closed, so the flag is set before it and a further
  // press meanwhile ends here.
  if (Beenden_offen) return;
  Beenden_offen = true;
  frm_Beenden_().ShowModal(this);
}
