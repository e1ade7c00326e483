// The bitmap folder rule of every window layout and the frame that the
// encyclopedia's dialogs share: the title bar `Titel` with its bitmap and
// caption, the close button `btn_Schliessen` at its right end, and the scaling
// of the body's labels by Skalierung. All lengths are twips.
#pragma once

#include <QString>

#include "platform/draw/Picture.h"

namespace plat {
class Control;
class PictureBox;
class PictureButton;
}  // namespace plat

// Support_800x600_Pfad on a screen of exactly 800 x 600 pixels, else Support_1024x768_Pfad.
QString Bitmap_Ordner();
// The cleaned path of a window bitmap: folder, backslash, file name.
QString Bitmap_Pfad(const QString& Datei);
// Loads a window bitmap from the bitmap folder; throws plat::Error naming the file.
plat::Picture Bitmap_Laden(const QString& Datei);
// A two-state button's pictures: Stamm & "_a.bmp" (normal), Stamm & "_b.bmp" (pointed at).
void Knopf_Bilder_Laden(plat::PictureButton* Knopf, const QString& Stamm);

// The title bar: "menubalken.bmp" (the box takes its size), the font size
// Titelleiste_Schriftgroesse, and with `kuerzen` one screen pixel less high.
void Titelleiste_Aufbauen(plat::PictureBox* Titel, bool kuerzen);
// The close button: its pictures, top one pixel above the bar, its right edge
// one pixel inside the window's width.
void Schliessen_Platzieren(plat::PictureButton* Knopf, double Fensterbreite);
// Top, left, width, height and font size of a label or check box times Skalierung.
void Skalieren(plat::Control* Element);
// Top and left of a button times Skalierung; its size comes from its pictures.
void Position_Skalieren(plat::Control* Element);
