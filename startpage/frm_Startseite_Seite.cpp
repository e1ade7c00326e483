// Today's page: the link pointer and the click on an article link (which
// opens the article in the main window), the page scrolling, and
// Startseite_Refresh, which the main window calls before it shows the start
// page again.
#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/Seite_Darstellen.h"
#include "platform/core/Vb.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Application.h"
#include "platform/forms/Timer.h"
#include "platform/sys/Desktop.h"
#include "shell/mod_Variablen.h"
#include "startpage/Seitenrollen.h"
#include "startpage/frm_Startseite.h"

Seiten_Steuerelemente frm_Startseite::Seitenhost() { return Seiten_Steuerelemente_von(*this); }

Seiten_Scrollen frm_Startseite::Scrollen() {
  return {Seitenhost(), Timer1.get(), Rollbalken_aktiv, [this](Seiten_Scrollen::Anlass) { Neu_Zeichnen(); }};
}

void frm_Startseite::Neu_Zeichnen() {
  Seite_Darstellen(Seite, Heute_Text, QString(), Seitenhost(), false, true, -1);
}

void frm_Startseite::btn_Artikel_MouseUp() { Pfeil_Loslassen(Timer1); }

void frm_Startseite::Timer1_Timer() { Pfeil_Wiederholen(Scrollen(), Timer1); }

void frm_Startseite::Seite_MouseMove(double X, double Y) {
  Seite->setMousePointer(Link_Treffer(X, Y).isEmpty() ? plat::vbArrow : plat::vbArrowQuestion);
}

void frm_Startseite::Seite_MouseDown(double X, double Y) {
  if (Wechsel_laeuft) return;
  Wechsel_laeuft = true;
  const QString ziel = Link_Treffer(X, Y);
  if (ziel.isEmpty()) {
    Wechsel_laeuft = false;
    return;
  }
  frm_Kernbuch& k = frm_Kernbuch_();
  if (k.Tag() != QLatin1String("Kernbuch")) {
    k.Lexikon_Oeffnen(QStringLiteral("Kernbuch"));
  } else {
    Lexikon_Farbe1 = Lexikon_Farbtabelle1[0];
    Lexikon_Farbe2 = Lexikon_Farbtabelle2[0];
    Lexikon_Farbe3 = Lexikon_Farbtabelle3[0];
  }
  if (plat::Left(ziel, 3) != QLatin1String("XXX")) {
    plat::Beep();
    Wechsel_laeuft = false;
    return;
  }
  Artikel_Link_Oeffnen(plat::Mid(ziel, 4));
}

// An article outside the selection brings the question whether to leave it;
// No keeps the start page as it was. The opening adds the one history entry
// of the click.
void frm_Startseite::Artikel_Link_Oeffnen(const QString& id) {
  frm_Kernbuch& k = frm_Kernbuch_();
  const long ID = long(plat::Val(id));
  if (!k.Verweisziel_Finden(ID, nullptr)) {
    Wechsel_laeuft = false;
    return;
  }
  k.Eintrag_Oeffnen(ID, true);
  Unload();
  plat::DoEvents();
}

void frm_Startseite::Startseite_Refresh() {
  if (Programm_Version == QLatin1String("2")) return;
  Lexikon_Farbe1 = Lexikon_Farbtabelle1[0];
  Lexikon_Farbe2 = Lexikon_Farbtabelle2[0];
  Lexikon_Farbe3 = Lexikon_Farbtabelle3[0];
  Heute_Aufbauen();
  // Drawing uses the page, which loads an unloaded start page: its layout
  // sets its own colours and draws today's page once before this draw.
  Heute_Zeigen();
  Wechsel_laeuft = false;
}
