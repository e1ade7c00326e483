// The topic page's article panel: placed and laid out by a FIX tag, scrolled
// by its arrows and track like every rendered page, and its article links
// opening the entry in the main window, which then replaces the topic page.
// Scrolling is the shared page scrolling (markup/Seiten_Scrollen.h).
#include "mainwindow/core/frm_Kernbuch.h"
#include "markup/Seite_Darstellen.h"
#include "markup/mod_Funktionen2.h"
#include "platform/core/Strings.h"
#include "platform/core/Variant.h"
#include "platform/core/Vb.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/sys/Desktop.h"
#include "shell/Dialograhmen.h"
#include "shell/mod_Variablen.h"
#include "topicpages/frm_HotSpot.h"

namespace {

double px() { return plat::Screen::TwipsPerPixelX(); }

}  // namespace

Seiten_Steuerelemente frm_HotSpot::Seitenhost() { return Seiten_Steuerelemente_von(*this); }

void frm_HotSpot::Lexikon_Seite_Platzieren(double Links, double Oben, double Breite, double Hoehe) {
  const double s = Skalierung;
  Lexikon_Seite->Move(Links, Oben, Breite, Hoehe);
  Lexikon_Seite->setBackColor(plat::rgb(255, 255, 255));
  Headline->Move(0, 0);
  const double Linie = Headline->Top() + Headline->Height() + 5 * s * px();
  Line1->setPoints(Headline->Left(), Linie, Line1->X2(), Linie);
  Line1->setBorderColor(Linienfarbe);
  Seite->Move(Headline->Left(), Linie + 5 * s * px(), Lexikon_Seite->ScaleWidth() - 400 * s);
  btn_Artikel_Oben->setPicture(Bitmap_Laden(QStringLiteral("pfeil_oben_a.bmp")));
  btn_Artikel_Oben->setHoverPicture(Bitmap_Laden(QStringLiteral("pfeil_oben_b.bmp")));
  btn_Artikel_Oben->Move(Seite->Left() + Seite->Width() + 3 * s * px(), Seite->Top());
  for (int i = 0; i < 2; ++i) {
    btn_Artikel_Unten(i)->setPicture(Bitmap_Laden(QStringLiteral("pfeil_unten_a.bmp")));
    btn_Artikel_Unten(i)->setHoverPicture(Bitmap_Laden(QStringLiteral("pfeil_unten_b.bmp")));
  }
  btn_Artikel_Unten(0)->Move(btn_Artikel_Oben->Left(), btn_Artikel_Oben->Top() + btn_Artikel_Oben->Height());
  const double Spur_Oben = btn_Artikel_Unten(0)->Top() + btn_Artikel_Unten(0)->Height();
  S_HG1->Move(btn_Artikel_Oben->Left(), Spur_Oben, btn_Artikel_Oben->Width(),
              Lexikon_Seite->ScaleHeight() - Spur_Oben - 35 * s * px());
  S_HG1->setBackColor(plat::rgb(255, 255, 255));
  S_HG1->setAutoRedraw(true);
  S_HG1->Line(S_HG1->ScaleWidth() / 2, 0, S_HG1->ScaleWidth() / 2, S_HG1->ScaleHeight(), plat::rgb(0, 0, 0));
  S_VG1->Move(1 * s * px(), S_VG1->Top(), S_HG1->Width() - 1.5 * s * px());
  S_VG1->setBackColor(Lexikon_Farbe1);
  btn_Artikel_Unten(1)->Move(btn_Artikel_Oben->Left(), S_HG1->Top() + S_HG1->Height());
  Lexikon_Seite->ZOrder(0);
}

Seiten_Scrollen frm_HotSpot::Scrollen() {
  return {Seitenhost(), Timer2.get(), Rollbalken_Ziehen,
          [this](Seiten_Scrollen::Anlass) { Panel_Neu_Zeichnen(); }};
}

// The panel's own article: RS_Artikel is opened on it again when a later tag
// (the article window) left another entry there.
void frm_HotSpot::Panel_Neu_Zeichnen() {
  const QVariant id = frm_Kernbuch::ID_Wert(Seite->Tag());
  if (RS_Artikel && !RS_Artikel->Eof()) RS_Artikel->FindFirst(QStringLiteral("ID = ?"), {id});
  if (!RS_Artikel || RS_Artikel->Eof() || RS_Artikel->NoMatch())
    RS_Artikel = DB_Lexikon->OpenRecordset(QStringLiteral("SELECT * FROM Lexikon_Artikel WHERE ID = ?"),
                                           plat::dbOpenDynaset, {id});
  const QString Markup =
      RS_Artikel->Eof() ? QString() : plat::asText(RS_Artikel->Field(QStringLiteral("Artikel")));
  Nur_Neuzeichnen = 1;
  Seite_Darstellen(Seite, Markup, QString(), Seitenhost(), true, true, -1);
}

// The repeat timer runs when the page loads; its first tick finds no arrow held.
void frm_HotSpot::Timer2_Timer() {
  if (!Scrollen().Wiederholen()) Timer2->setEnabled(false);
}

void frm_HotSpot::Seite_MouseMove(int, int, double X, double Y) {
  Seite->setMousePointer(Link_Treffer(X, Y).isEmpty() ? plat::vbArrow : plat::vbArrowQuestion);
}

void frm_HotSpot::Seite_MouseDown(int, int, double X, double Y) {
  const QString Ziel = Link_Treffer(X, Y);
  if (Ziel.isEmpty()) return;
  const QString Art = plat::Left(Ziel, 3);
  if (Art == QLatin1String("REF")) {
    Scrollen().Anker_Anspringen(plat::Fix(plat::Val(plat::Mid(Ziel, 4))));
    return;
  }
  // A media link in the panel opens nothing.
  if (Art != QLatin1String("XXX")) return plat::Beep();
  const long id = long(plat::Val(plat::Mid(Ziel, 4)));
  Medien_Schliessen(Medienhost());
  frm_Kernbuch& Haupt = frm_Kernbuch_();
  if (!Haupt.Verweisziel_Finden(id, this)) return;
  // The main window takes the entry with its history entry; the page it covered goes.
  const bool verdeckt = !Haupt.Visible();
  Haupt.Eintrag_Oeffnen(id, true);
  if (verdeckt && Visible()) Hide();
  Unload();
}
