// What the three search dialogs share: their labels, boxes and options in
// Arial 8.25 at design places (twips), the scaling of a control's place and
// font, the pointer after a search and the message box that ends a search
// without a result.
#pragma once

#include <QString>

namespace plat {
class Control;
class Label;
class OptionButton;
class TextBox;
}  // namespace plat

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
