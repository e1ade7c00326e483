// Folding the extra column away and back: the article page's container is
// widened to the window's right edge (covering the column, which lies behind
// it) or narrowed back to the column's left edge; then the page's right-hand
// controls are placed anew and the article in Seite.Tag is rendered again at
// the new width. Which icon is visible tells the state.
#include "mainwindow/core/frm_Kernbuch.h"
#include "shell/mod_Variablen.h"

void frm_Kernbuch_Inneres::Zusatzcontainer_Ausblenden_Click() {
  Zusatzcontainer_Einblenden->show();
  Zusatzcontainer_Ausblenden->hide();
  Seitenlinie->hide();
  Lexikon_Seite->setWidth(Width() - Lexikon_Seite->Left());
  Seitenbreite_Anpassen();
}

void frm_Kernbuch_Inneres::Zusatzcontainer_Einblenden_Click() {
  Zusatzcontainer_Einblenden->hide();
  Zusatzcontainer_Ausblenden->show();
  Seitenlinie->show();
  Lexikon_Seite->setWidth(Zusatz_Container->Left() - Lexikon_Seite->Left());
  Seitenbreite_Anpassen();
}

void frm_Kernbuch_Inneres::Seitenbreite_Anpassen() {
  const double s = Skalierung;
  // 984 x s is in twips, not pixels.
  Seite->setWidth(Lexikon_Seite->Width() - 984 * s);
  S_HG1->setLeft(Seite->Left() + Seite->Width() + 6.25 * s * plat::Screen::TwipsPerPixelX());
  btn_Artikel_Oben->setLeft(S_HG1->Left());
  btn_Artikel_Unten(0)->setLeft(S_HG1->Left());
  btn_Artikel_Unten(1)->setLeft(S_HG1->Left());
  Artikel_Anzeigen();
}
