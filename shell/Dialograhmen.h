// The bitmap folder rule of every window layout and the frame that the
// encyclopedia's dialogs share: the title bar `Titel` with its bitmap and
// caption, the close button `btn_Schliessen` at its right end, the content
// panel under the bar, and the scaling of the body's labels by Skalierung.
// All lengths are twips.
//
// A dialog's load builds its frame in one of two shapes:
//   Panelrahmen_Aufbauen(*this, Titel, Speichern_Pic, btn_Schliessen, " Speichern unter", ...);
//     the window as large as its panel (memos, print preview, save dialog, searches);
//   Fensterrahmen_Aufbauen(*this, Titel, btn_Schliessen, " Artikel");
//     the window scaled as a whole, the controls on the window itself.
// The close button's press unloads the dialog; the dialog binds it itself.
#pragma once

#include <QString>

#include "platform/draw/Picture.h"

namespace plat {
class Control;
class Form;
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
// A panel-sized window: the panel's design width and height times Skalierung,
// its top the title bar's height / 1.1 (covering the bar's lower part), the
// window as wide as the panel plus Zusatz_Breite and as high as bar height /
// 1.1 + panel height + Zusatz_Hoehe. The title bar must be built first.
void Panel_Einpassen(plat::Form& Fenster, plat::PictureBox* Titel, plat::PictureBox* Panel,
                     double Zusatz_Breite = 0, double Zusatz_Hoehe = 0);
// The whole frame of a panel-sized dialog: title bar (one pixel less high),
// panel and window size as Panel_Einpassen, the caption drawn in white, the
// close button at the final width (none when Schliessen is nullptr).
void Panelrahmen_Aufbauen(plat::Form& Fenster, plat::PictureBox* Titel, plat::PictureBox* Panel,
                          plat::PictureButton* Schliessen, const QString& Ueberschrift,
                          double Zusatz_Breite = 0, double Zusatz_Hoehe = 0);
// The frame of a dialog scaled as a whole: the window's design size times
// Skalierung, the title bar at (0, 0) and one pixel less high, the caption
// drawn in white, the close button at the final width.
void Fensterrahmen_Aufbauen(plat::Form& Fenster, plat::PictureBox* Titel, plat::PictureButton* Schliessen,
                            const QString& Ueberschrift);

// Dragging a window by its title bar: a press keeps the pointer's place in
// the bar, each move while held shifts the window by the pointer's way from
// that place, the release ends the drag. Coordinates are the bar's twips.
class Titelleiste_Ziehen {
 public:
  void Druecken(double X, double Y);
  void Bewegen(plat::Form& Fenster, double X, double Y);
  void Loslassen() { Zieht_ = false; }
  bool Zieht() const { return Zieht_; }

 private:
  bool Zieht_ = false;
  double Griff_X_ = 0;
  double Griff_Y_ = 0;
};

// Top, left, width, height and font size of a label or check box times Skalierung.
void Skalieren(plat::Control* Element);
// Top and left of a button times Skalierung; its size comes from its pictures.
void Position_Skalieren(plat::Control* Element);
