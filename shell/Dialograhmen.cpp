/*
 * Fits the designed dialogs to the actual screen: it loads the bitmaps for the resolution, scales
 * controls by Skalierung and builds title bar, panel and close button. The order matters, since
 * the title height places the panel, the panel sizes the window, and the window width places the
 * close button. Dragging the title bar moves the window.
 */
#include "shell/Dialograhmen.h"

#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/PictureButton.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

QString Bitmap_Ordner() {
  // Only exactly 800 x 600 takes the small bitmaps; every other resolution uses the 1024 x 768
  // set.
  return Bildschirm_Breite == 800 && Bildschirm_Hoehe == 600 ? Support_800x600_Pfad : Support_1024x768_Pfad;
}

QString Bitmap_Pfad(const QString& Datei) { return Pfad_Bereinigen(Bitmap_Ordner() + u'\\' + Datei); }

plat::Picture Bitmap_Laden(const QString& Datei) { return plat::loadPicture(Bitmap_Pfad(Datei)); }

void Knopf_Bilder_Laden(plat::PictureButton* Knopf, const QString& Stamm) {
  Knopf->setPicture(Bitmap_Laden(Stamm + QStringLiteral("_a.bmp")));
  Knopf->setHoverPicture(Bitmap_Laden(Stamm + QStringLiteral("_b.bmp")));
}

void Titelleiste_Aufbauen(plat::PictureBox* Titel, bool kuerzen) {
  Titel->setPicture(Bitmap_Laden(QStringLiteral("menubalken.bmp")));
  Titel->setFontSize(Titelleiste_Schriftgroesse);
  // Shortened by one pixel only after the picture is loaded, as the picture sets the height.
  if (kuerzen) Titel->setHeight(Titel->Height() - Twips_pro_Pixel);
}

void Schliessen_Platzieren(plat::PictureButton* Knopf, double Fensterbreite) {
  Knopf_Bilder_Laden(Knopf, QStringLiteral("navi_v"));
  Knopf->setTop(-Twips_pro_Pixel);
  // The pictures are loaded first because the button's width counts here: 6000 - 255 - 15 gives
  // 5730.
  Knopf->setLeft(Fensterbreite - Knopf->Width() - Twips_pro_Pixel);
}

// Works on the current values, so a second call would scale the element twice.
void Skalieren(plat::Control* Element) {
  Element->Move(Element->Left() * Skalierung, Element->Top() * Skalierung, Element->Width() * Skalierung,
                Element->Height() * Skalierung);
  Element->setFontSize(Element->FontSize() * Skalierung);
}

void Position_Skalieren(plat::Control* Element) {
  Element->Move(Element->Left() * Skalierung, Element->Top() * Skalierung);
}

void Panel_Einpassen(plat::Form& Fenster, plat::PictureBox* Titel, plat::PictureBox* Panel,
                     double Zusatz_Breite, double Zusatz_Hoehe) {
  // The panel begins a little above the title's lower edge: a height of 330 gives 300.
  const double Oben = Titel->Height() / 1.1;
  Panel->Move(Panel->Left(), Oben, Panel->Width() * Skalierung, Panel->Height() * Skalierung);
  Fenster.Move(Fenster.Left(), Fenster.Top(), Panel->Width() + Zusatz_Breite,
               Oben + Panel->Height() + Zusatz_Hoehe);
}

void Panelrahmen_Aufbauen(plat::Form& Fenster, plat::PictureBox* Titel, plat::PictureBox* Panel,
                          plat::PictureButton* Schliessen, const QString& Ueberschrift, double Zusatz_Breite,
                          double Zusatz_Hoehe) {
  Titelleiste_Aufbauen(Titel, true);
  Panel_Einpassen(Fenster, Titel, Panel, Zusatz_Breite, Zusatz_Hoehe);
  Titel_Beschriften(Titel, Ueberschrift, plat::rgb(255, 255, 255));
  if (Schliessen) Schliessen_Platzieren(Schliessen, Fenster.Width());
}

void Fensterrahmen_Aufbauen(plat::Form& Fenster, plat::PictureBox* Titel, plat::PictureButton* Schliessen,
                            const QString& Ueberschrift) {
  Fenster.Move(Fenster.Left(), Fenster.Top(), Fenster.Width() * Skalierung, Fenster.Height() * Skalierung);
  Titel->Move(0, 0);
  Titelleiste_Aufbauen(Titel, true);
  Titel_Beschriften(Titel, Ueberschrift, plat::rgb(255, 255, 255));
  if (Schliessen) Schliessen_Platzieren(Schliessen, Fenster.Width());
}

void Titelleiste_Ziehen::Druecken(double X, double Y) {
  Zieht_ = true;
  Griff_X_ = X;
  Griff_Y_ = Y;
}

void Titelleiste_Ziehen::Bewegen(plat::Form& Fenster, double X, double Y) {
  if (!Zieht_) return;
  // X and Y are relative to the moving title bar. Gripped at 100 and now at 130, the window moves
  // by 30, which brings the pointer back to 100.
  Fenster.Move(Fenster.Left() + X - Griff_X_, Fenster.Top() + Y - Griff_Y_);
  Fenster.Refresh();
}
