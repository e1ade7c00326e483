// Binds every event of the main window's controls to its handler, once for
// the whole run (the handlers serve every load).
#include "mainwindow/core/Kernbuch_Zugang.h"

// Creates the main window and connects its controls to their handlers. The controls are members,
// so they are constructed before this body runs and can take their handlers here. Each handler is
// a small lambda that holds the window's this pointer and passes on just the arguments its method
// needs. Outside code gets the one window through the two accessor functions, which return the
// same object.
frm_Kernbuch_Inneres::frm_Kernbuch_Inneres() : Form(QStringLiteral("frm_Kernbuch")) { Ereignisse_Binden(); }

// Form is a virtual base, so the most derived class initialises it: for this window the name given
// here counts, and the Form initialiser in the base constructor is skipped. The base constructor
// body still runs and binds the events.
frm_Kernbuch::frm_Kernbuch() : Form(QStringLiteral("frm_Kernbuch")) {}

// The local static is built on the first call and shared by later ones, so the this pointers
// stored in the handlers stay valid between loads.
frm_Kernbuch& frm_Kernbuch_() {
  static frm_Kernbuch window;
  return window;
}

frm_Kernbuch_Inneres& Kernbuch_Inneres() { return frm_Kernbuch_(); }

void frm_Kernbuch_Inneres::Ereignisse_Binden() {
  // Headword rows: only the press opens an entry; the click that completes it does nothing.
  Liste.MouseDown = [this](int i, int b, int s, double x, double y) { Liste_MouseDown(i, b, s, x, y); };
  Liste.MouseMove = [this](int i, int b, int s, double x, double y) { Liste_MouseMove(i, b, s, x, y); };
  // A list arrow needs Click as well as press and release: Click makes one step, while the press
  // and release handlers frame the repeat by Timer1, whose ticks make the same step.
  btn_Liste_Oben.Click = [this] { btn_Liste_Oben_Click(); };
  btn_Liste_Unten.Click = [this] { btn_Liste_Unten_Click(); };
  btn_Liste_Oben.MouseDown = [this](int, int, double, double) { btn_Liste_Oben_MouseDown(); };
  btn_Liste_Unten.MouseDown = [this](int, int, double, double) { btn_Liste_Unten_MouseDown(); };
  btn_Liste_Oben.MouseUp = [this](int, int, double, double) { btn_Liste_MouseUp(); };
  btn_Liste_Unten.MouseUp = [this](int, int, double, double) { btn_Liste_MouseUp(); };

  // Page scrolling.
  btn_Artikel_Oben.Click = [this] { btn_Artikel_Oben_Click(); };
  // A control array passes the element's index first, here 0 or 1 for the two down arrows.
  btn_Artikel_Unten.Click = [this](int i) { btn_Artikel_Unten_Click(i); };
  btn_Artikel_Oben.MouseDown = [this](int, int, double, double) { btn_Artikel_Oben_MouseDown(); };
  btn_Artikel_Unten.MouseDown = [this](int i, int, int, double, double) { btn_Artikel_Unten_MouseDown(i); };
  btn_Artikel_Oben.MouseUp = [this](int, int, double, double) { btn_Artikel_MouseUp(); };
  // The index is dropped because the release is handled alike for every page arrow.
  btn_Artikel_Unten.MouseUp = [this](int, int, int, double, double) { btn_Artikel_MouseUp(); };
  S_HG1.MouseDown = [this](int b, int s, double x, double y) { S_HG1_MouseDown(b, s, x, y); };
  S_HG1.MouseMove = [this](int b, int s, double x, double y) { S_HG1_MouseMove(b, s, x, y); };
  S_HG1.MouseUp = [this](int b, int s, double x, double y) { S_HG1_MouseUp(b, s, x, y); };
  S_VG1.MouseDown = [this](int b, int s, double x, double y) { S_VG1_MouseDown(b, s, x, y); };
  S_VG1.MouseMove = [this](int b, int s, double x, double y) { S_VG1_MouseMove(b, s, x, y); };
  S_VG1.MouseUp = [this](int b, int s, double x, double y) { S_VG1_MouseUp(b, s, x, y); };
  Gliederung_Item.Click = [this](int i) { Gliederung_Item_Click(i); };
  Timer1.Timer = [this] { Timer1_Timer(); };
  Timer2.Timer = [this] { Timer2_Timer(); };

  // Pop-up menus: the press opens, the pointer leave hands the capture to the menu.
  btn_Lexikon.MouseDown = [this](int, int, double, double) { btn_Lexikon_MouseDown(); };
  btn_Suche.MouseDown = [this](int, int, double, double) { btn_Suche_MouseDown(); };
  btn_Menu.MouseDown = [this](int i, int, int, double, double) { btn_Menu_MouseDown(i); };
  btn_Navigation.MouseDown = [this](int i, int, int, double, double) { btn_Navigation_MouseDown(i); };
  btn_Lexikon.MouseLeave = [this] { Menuknopf_MouseLeave(); };
  btn_Suche.MouseLeave = [this] { Menuknopf_MouseLeave(); };
  btn_Menu.MouseLeave = [this](int) { Menuknopf_MouseLeave(); };
  btn_Navigation.MouseLeave = [this](int) { Menuknopf_MouseLeave(); };
  // One Submenu box serves all the menus, so these handlers are not told which is open;
  // Submenu_Modus holds that.
  Submenu.MouseMove = [this](int b, int s, double x, double y) { Submenu_MouseMove(b, s, x, y); };
  Submenu.MouseDown = [this](int b, int s, double x, double y) { Submenu_MouseDown(b, s, x, y); };

  // Window buttons and the selection box.
  btn_Startseite.MouseDown = [this](int, int, double, double) { btn_Startseite_MouseDown(); };
  pic_Minimieren.MouseDown = [this](int, int, double, double) { pic_Minimieren_MouseDown(); };
  pic_Minimieren.MouseMove = [this](int, int, double x, double y) { pic_Minimieren_MouseMove(x, y); };
  btn_Ende.MouseDown = [this](int, int, double, double) { btn_Ende_MouseDown(); };
  Aktuelle_Auswahl.Click = [this] { Aktuelle_Auswahl_Click(); };

  // Article page links and the incremental search field.
  Seite.MouseDown = [this](int b, int s, double x, double y) { Seite_MouseDown(b, s, x, y); };
  Seite.MouseMove = [this](int b, int s, double x, double y) { Seite_MouseMove(b, s, x, y); };
  Suchwort.Change = [this] { Suchwort_Change(); };
  // The key code is passed by reference, so a change made by the handler reaches the caller; a
  // by-value parameter would lose it.
  Suchwort.KeyPress = [this](int& k) { Suchwort_KeyPress(k); };
  Suchwort.MouseMove = [this](int b, int s, double x, double y) { Suchwort_MouseMove(b, s, x, y); };

  // Extra column, media page, floating media windows and editor.
  Panels_Binden();
}
