// Internals shared by the layout and the drawing of the page renderer.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "markup/Seite_Darstellen.h"
#include "platform/draw/TextMetrics.h"

namespace plat {
class Canvas;
}

namespace seite {

// Bits of a format code.
enum Format_Bit : std::uint8_t {
  F_Fett = 1,
  F_Kursiv = 2,
  F_Unterstrichen = 4,
  F_Hoch = 8,
  F_Tief = 16,
  F_Link = 32
};
extern std::array<std::uint8_t, Zeilen_Hoechstzahl + 1> Zeilen_Formatbits;

// The working text of the last layout.
extern QString Arbeitstext;

// The constants of one call, in twips.
struct Masse {
  double Rand = 0;          // left margin, 10 pixels unscaled
  double Zeilenbreite = 0;  // 0.99 x page Width
  double Seitenbreite = 0;  // page Width
  double Zeilenhoehe = 0;   // Fix(17 x Twips_pro_Pixel x Skalierung)
};

// The width of a text in a font at the page's resolution, in the page's units.
// Measurers and the widths they measured are kept between calls.
double Textbreite(const plat::Canvas& Seite, const plat::Font& Schrift, const QString& Text);

// Font size of raised and lowered text, and the lowered text's offset.
double Kleine_Schrift();
double Tiefversatz();

// Lays Arbeitstext out into the tables.
void Umbrechen(plat::PictureBox& Seite, const Seiten_Steuerelemente& Host, const Masse& M);
// Draws the pictures and the lines that fit; returns the last line drawn, or
// Artikel_Zeilenzahl + 1 when the text ended first.
int Zeichnen(plat::PictureBox& Seite, const Seiten_Steuerelemente& Host, const Masse& M);

}  // namespace seite
