// What the three search dialogs share: their labels, boxes and options in
// Arial 8.25 at design places (twips), the scaling of a control's place and
// font, the pointer after a search and the message box that ends a search
// without a result.
#pragma once

#include <QString>

namespace plat {
class Control;
class Form;
class Label;
class OptionButton;
class PictureBox;
class PictureButton;
class TextBox;
}  // namespace plat

// The dialog frame at its design size: the window, its title bar in the
// title font given and the close button at its design left.
void Rahmen_Entwerfen(plat::Form& Dialog, const QString& Beschriftung, double Breite, double Hoehe,
                      plat::PictureBox* Titel, double Titelschrift, plat::PictureButton* Schliessen,
                      double Schliessen_links);
// A borderless box in the window colour that holds other controls.
void Tafel_Entwerfen(plat::PictureBox* Tafel, double x, double y, double Breite, double Hoehe);
// Arial 8.25, the font of the dialogs' controls.
void Schrift_Entwerfen(plat::Control* Element);

// A label that sizes itself to its caption.
void Feste_Beschriftung(plat::Label* Beschriftung, const QString& Text, double x, double y, bool fett);
void Textfeld_Entwerfen(plat::TextBox* Feld, double x, double y, double Breite, double Hoehe);
void Option_Entwerfen(plat::OptionButton* Option, const QString& Text, double x, double Breite);
// Left, top and font size times Skalierung (the size stays).
void Position_und_Schrift_Skalieren(plat::Control* Element);
// The arrow, then each control's own pointer again.
void Zeiger_Zuruecksetzen();
// The shared message box with the text after a line break, modal.
void Info_Zeigen(const QString& Text);
