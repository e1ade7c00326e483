/*
 * Drives the arrow repeat through the shared Artikel_Scrollrichtung and a timer, and lays out the
 * scroll column beside the page. Each control is placed from the one before it, so the order of
 * the moves matters.
 */
#include "startpage/Seitenrollen.h"

#include "platform/forms/Forms.h"
#include "shell/mod_Variablen.h"

void Pfeil_Loslassen(plat::Timer* Wiederholung) {
  Artikel_Scrollrichtung = 0;
  Wiederholung->setEnabled(false);
}

void Pfeil_Wiederholen(Seiten_Scrollen s, plat::Timer* Wiederholung) {
  if (!s.Wiederholen() && Artikel_Scrollrichtung == 0) Wiederholung->setEnabled(false);
}

void Rollbalken_Anordnen(const Seiten_Steuerelemente& h, plat::PictureBox* Seite, long Seitenfarbe) {
  const double px = Skalierung * plat::Screen::TwipsPerPixelX(),
               py = Skalierung * plat::Screen::TwipsPerPixelY();
  plat::PictureButton* oben = h.btn_Artikel_Oben;
  plat::PictureButton* unten0 = h.btn_Artikel_Unten[0];
  plat::PictureButton* unten1 = h.btn_Artikel_Unten[1];
  plat::PictureBox* spur = h.S_HG1;
  oben->Move(Seite->Left() + Seite->Width() + 3 * px, Seite->Top());
  unten0->Move(oben->Left(), oben->Top() + oben->Height());
  const double spur_oben = unten0->Top() + unten0->Height();
  // For a page at top 0 with height 6000, arrows of 300 and py 15, the track starts at 600 and is
  // 5025 high; the lower arrow then ends at 5925, 5 * py above the page's end.
  spur->Move(oben->Left(), spur_oben, oben->Width(), Seite->Height() - spur_oben - unten0->Height() - 5 * py);
  spur->setBackColor(Seitenfarbe);
  spur->setAutoRedraw(true);
  spur->Cls();
  const double mitte = spur->ScaleWidth() / 2;
  spur->Line(mitte, 0, mitte, spur->ScaleHeight(), 0);
  spur->setAutoRedraw(false);
  h.S_VG1->Move(1.5 * px, h.S_VG1->Top(), spur->Width() - 2 * px);
  h.S_VG1->setBackColor(Lexikon_Farbe2);
  unten1->Move(oben->Left(), spur->Top() + spur->Height());
}
