// Design values shared by the dialogs of the shell: the window of the dialog
// frame and the boxes and labels of its body, in twips of the 800 x 600
// design (15 twips per design pixel).
#pragma once

#include <QString>

namespace plat {
class Form;
class Label;
class PictureBox;
class PictureButton;
}  // namespace plat

// Twips of a length in design pixels.
constexpr double Entwurf(double Pixel) { return Pixel * 15; }

// Fixed single border, no caption bar, control menu or min/max buttons, centred on the screen.
void Dialogfenster_Entwerfen(plat::Form& Fenster);
// The title bar: borderless, sizes itself to its picture, back colour &H00FF8080&, Arial.
void Titelleiste_Entwerfen(plat::PictureBox* Titel);
// The close button inside the title bar: 17 x 17, tooltip "schließen".
void Schliessen_Entwerfen(plat::PictureButton* Knopf);
// A borderless body in the window colour at the left edge.
void Koerper_Entwerfen(plat::PictureBox* Koerper, double Breite_px, double Hoehe_px);
// A transparent label in Arial at a design place.
void Beschriftung_Entwerfen(plat::Label* Beschriftung, double x, double y, double Breite, double Hoehe,
                            double Schriftgroesse, int Ausrichtung);
// A picture button at a design place.
void Knopf_Entwerfen(plat::PictureButton* Knopf, double x, double y, double Breite, double Hoehe);
