// Page scrolling of the main window: its handlers hand over to the shared
// page scrolling (markup/Seiten_Scrollen.h) with this window's page, its
// Timer1 (which also repeats the list arrows), Rollbalken_gezogen and a
// redraw that passes the markup of the article in Seite.Tag.
#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/Seite_Darstellen.h"
#include "platform/db/Recordset.h"
#include "shell/mod_Variablen.h"

Seiten_Scrollen frm_Kernbuch_Inneres::Scrollen() {
  return {Seitenhost(), Timer1.get(), Rollbalken_gezogen,
          [this](Seiten_Scrollen::Anlass a) { Seite_Neu_Zeichnen(a); }};
}

// The stored lines point into the markup of the article laid out last, so the
// redraw must pass that article's markup. An anchor jump reads the article
// anew; the other steps reuse RS_Artikel while it still holds it.
void frm_Kernbuch_Inneres::Seite_Neu_Zeichnen(Seiten_Scrollen::Anlass a) {
  const bool neu = a == Seiten_Scrollen::Anlass::Sprung;
  const QVariant id = ID_Wert(Seite->Tag());
  if (!neu && RS_Artikel) RS_Artikel->FindFirst(QStringLiteral("ID = ?"), {id});
  if (neu || !RS_Artikel || RS_Artikel->NoMatch())
    RS_Artikel = DB_Lexikon->OpenRecordset(QStringLiteral("SELECT * FROM Lexikon_Artikel WHERE ID=?;"),
                                           plat::dbOpenDynaset, {id});
  Seite_Darstellen(Seite, Artikel_Markup(), QString(), Seitenhost(), true, true, -1);
}

void frm_Kernbuch_Inneres::btn_Artikel_Oben_Click() { Scrollen().btn_Artikel_Oben_Click(); }
void frm_Kernbuch_Inneres::btn_Artikel_Unten_Click(int) { Scrollen().btn_Artikel_Unten_Click(); }
void frm_Kernbuch_Inneres::btn_Artikel_Oben_MouseDown() { Scrollen().btn_Artikel_Oben_MouseDown(); }
void frm_Kernbuch_Inneres::btn_Artikel_Unten_MouseDown(int) { Scrollen().btn_Artikel_Unten_MouseDown(); }
void frm_Kernbuch_Inneres::btn_Artikel_MouseUp() { Scrollen().btn_Artikel_MouseUp(); }

void frm_Kernbuch_Inneres::S_HG1_MouseDown(int, int, double, double Y) { Scrollen().S_HG1_MouseDown(Y); }
void frm_Kernbuch_Inneres::S_HG1_MouseMove(int, int, double, double Y) { Scrollen().S_HG1_MouseMove(Y); }
void frm_Kernbuch_Inneres::S_HG1_MouseUp(int, int, double, double) { Scrollen().Rollbalken_MouseUp(); }
void frm_Kernbuch_Inneres::S_VG1_MouseDown(int, int, double, double) { Scrollen().S_VG1_MouseDown(); }
void frm_Kernbuch_Inneres::S_VG1_MouseMove(int, int, double, double Y) { Scrollen().S_VG1_MouseMove(Y); }
void frm_Kernbuch_Inneres::S_VG1_MouseUp(int, int, double, double) { Scrollen().Rollbalken_MouseUp(); }

// Moves the page to anchor n (a link jump or an outline row) and redraws it.
void frm_Kernbuch_Inneres::Anker_Anspringen(double n) { Scrollen().Anker_Anspringen(n); }

// Outline row i jumps to anchor i + 1.
void frm_Kernbuch_Inneres::Gliederung_Item_Click(int Index) { Anker_Anspringen(Index + 1); }
