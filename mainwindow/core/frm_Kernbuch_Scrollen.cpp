// Page scrolling: the arrows (one line per click, repeating while held), a
// click or drag on the scroll-bar track, a drag of the thumb, and the jumps of
// the outline rows. Scrolling never lays the article out again: it changes
// Artikel_Startzeile and has the renderer redraw its stored lines. Drags and
// jumps redraw at most once per tick of Timer2 (Darstellung_Bereit).
#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/Seite_Darstellen.h"
#include "platform/core/Vb.h"
#include "platform/forms/Application.h"
#include "shell/mod_Variablen.h"

namespace {

float groessteStartzeile() { return Artikel_Zeilenzahl - float(Artikel_Sichtzeilen); }

}  // namespace

// The stored lines point into the markup of the article laid out last, so the
// redraw must pass that article's markup; RS_Artikel is opened on it again when
// it no longer holds it.
void frm_Kernbuch::Seite_Neu_Zeichnen() {
  const QVariant id = ID_Wert(Seite->Tag());
  if (RS_Artikel) RS_Artikel->FindFirst(QStringLiteral("ID = ?"), {id});
  if (!RS_Artikel || RS_Artikel->NoMatch())
    RS_Artikel = DB_Lexikon->OpenRecordset(QStringLiteral("SELECT * FROM Lexikon_Artikel WHERE ID=?;"),
                                           plat::dbOpenDynaset, {id});
  Seite_Darstellen(Seite, Artikel_Markup(), QString(), Seitenhost(), true, true, -1);
}

void frm_Kernbuch::Startzeile_Begrenzen() {
  if (groessteStartzeile() < Artikel_Startzeile) Artikel_Startzeile = groessteStartzeile();
  if (Artikel_Startzeile < 0) Artikel_Startzeile = 0;
}

// An article of one line has no line count to divide by; its thumb stays at the top.
void frm_Kernbuch::Schieber_Setzen() {
  const double share = Artikel_Zeilenzahl > 0 ? Artikel_Startzeile / Artikel_Zeilenzahl : 0.0;
  S_VG1->setTop(share * S_HG1->ScaleHeight());
}

// --- arrows ---

void frm_Kernbuch::btn_Artikel_Oben_Click() {
  if (Artikel_Startzeile <= 0) return;
  Nur_Neuzeichnen = 1;
  Artikel_Startzeile -= 1;
  Seite_Neu_Zeichnen();
}

void frm_Kernbuch::btn_Artikel_Unten_Click(int) {
  if (!(groessteStartzeile() > Artikel_Startzeile)) return;
  Nur_Neuzeichnen = 1;
  Artikel_Startzeile += 1;
  Seite_Neu_Zeichnen();
}

void frm_Kernbuch::btn_Artikel_Oben_MouseDown() {
  Artikel_Scrollrichtung = -1;
  Timer1->setEnabled(true);
}

void frm_Kernbuch::btn_Artikel_Unten_MouseDown(int) {
  Artikel_Scrollrichtung = 1;
  Timer1->setEnabled(true);
}

void frm_Kernbuch::btn_Artikel_MouseUp() {
  Artikel_Scrollrichtung = 0;
  Timer1->setEnabled(false);
  Timer1->setInterval(300);
}

// --- track: a click centres the page on the clicked line; a drag follows ---

void frm_Kernbuch::S_HG1_MouseDown(int, int, double, double Y) {
  Nur_Neuzeichnen = 1;
  Rollbalken_gezogen = true;
  if (Darstellung_Bereit) {
    Darstellung_Bereit = false;
    Spur_Folgen(Y);
    Seite_Neu_Zeichnen();
    plat::DoEvents();
  }
  plat::DoEvents();
}

void frm_Kernbuch::S_HG1_MouseMove(int, int, double, double Y) {
  if (!Rollbalken_gezogen || !Darstellung_Bereit) return;
  Darstellung_Bereit = false;
  Nur_Neuzeichnen = 1;
  Spur_Folgen(Y);
  plat::DoEvents();
  // A release handled while events ran ends the drag before its redraw.
  if (Rollbalken_gezogen) Seite_Neu_Zeichnen();
  plat::DoEvents();
}

void frm_Kernbuch::S_HG1_MouseUp(int, int, double, double) { Rollbalken_gezogen = false; }

// The line at the pointer's share of the track becomes the middle of the page.
void frm_Kernbuch::Spur_Folgen(double y) {
  Artikel_Startzeile = float(plat::Fix(y / S_HG1->Height() * Artikel_Zeilenzahl - Artikel_Sichtzeilen / 2.0));
  Startzeile_Begrenzen();
  Schieber_Setzen();
}

// --- thumb: the middle of the thumb stays under the pointer ---

void frm_Kernbuch::S_VG1_MouseDown(int, int, double, double) { Rollbalken_gezogen = true; }

void frm_Kernbuch::S_VG1_MouseMove(int, int, double, double Y) {
  if (!Rollbalken_gezogen || !Darstellung_Bereit) return;
  Darstellung_Bereit = false;
  Nur_Neuzeichnen = 1;
  const double position = S_VG1->Top() + Y;
  Artikel_Startzeile = float(position / S_HG1->Height() * Artikel_Zeilenzahl - Artikel_Sichtzeilen / 2.0);
  Startzeile_Begrenzen();
  plat::DoEvents();
  if (Rollbalken_gezogen) Seite_Neu_Zeichnen();
  plat::DoEvents();
}

void frm_Kernbuch::S_VG1_MouseUp(int, int, double, double) { Rollbalken_gezogen = false; }

// --- outline: row i jumps to anchor i + 1 ---

void frm_Kernbuch::Gliederung_Item_Click(int Index) { Anker_Anspringen(Index + 1); }
