#include "shell/Dialograhmen.h"

#include "platform/forms/PictureBox.h"
#include "platform/forms/PictureButton.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

QString Bitmap_Ordner() {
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
  if (kuerzen) Titel->setHeight(Titel->Height() - Twips_pro_Pixel);
}

void Schliessen_Platzieren(plat::PictureButton* Knopf, double Fensterbreite) {
  Knopf_Bilder_Laden(Knopf, QStringLiteral("navi_v"));
  Knopf->setTop(-Twips_pro_Pixel);
  Knopf->setLeft(Fensterbreite - Knopf->Width() - Twips_pro_Pixel);
}

void Skalieren(plat::Control* Element) {
  Element->Move(Element->Left() * Skalierung, Element->Top() * Skalierung, Element->Width() * Skalierung,
                Element->Height() * Skalierung);
  Element->setFontSize(Element->FontSize() * Skalierung);
}

void Position_Skalieren(plat::Control* Element) {
  Element->Move(Element->Left() * Skalierung, Element->Top() * Skalierung);
}
