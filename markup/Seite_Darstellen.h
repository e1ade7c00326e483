// The page renderer: lays an article markup text out into lines, draws the
// lines that fit onto a page (a picture box of a host window) with fonts,
// tabs, rules, in-text pictures, links and highlighted search words, records a
// link region for every drawn piece of a link, and sets the page's scroll bar.
// Its tables are one set for the whole program: they describe the page laid
// out (and drawn) last, in whichever window; Variablen_Zuruecksetzen clears them.
#pragma once

#include <QString>
#include <array>

#include "markup/Artikel_Markup.h"
#include "markup/Seiten_Steuerelemente.h"

namespace plat {
class PictureBox;
}

// --- Limits of the tables. A longer text is cut cleanly at the limit. ---
inline constexpr int Zeilen_Hoechstzahl = 5000;  // lines 0 to 4999; entry 5000 ends the last one
inline constexpr int Link_Hoechstzahl = 500;     // link pieces per drawn page
inline constexpr int Bild_Plaetze = 11;          // picture slots 0 to 10 (tags reach 0 to 8)

// --- Line table (module state; positions are 1-based into the working text) ---
// Line n is the working text from Zeilen_Anfang(n) up to, not including,
// Zeilen_Anfang(n + 1); after a layout entry Artikel_Zeilenzahl + 1 holds the
// working text's length.
extern std::array<int, Zeilen_Hoechstzahl + 1> Zeilen_Anfang;
// The x (twips) at which each line begins.
extern std::array<double, Zeilen_Hoechstzahl + 1> Zeilen_Einzug;
// The link target current when each line began.
extern std::array<QString, Zeilen_Hoechstzahl + 1> Zeilen_Link;
// The format code of line n's starting state, padded to 7 characters
// ("F-----L "); line 0 reads as plain text without a link.
QString Zeilen_Format(int n);
// The working text of the last layout (markup + " ", media and picture tags
// rewritten, line breaks made "<>").
const QString& Seiten_Arbeitstext();

// --- Picture slots ---
// 0 empty, 1 left picture ("<PL"), 2 centred picture ("<PM").
extern std::array<int, Bild_Plaetze> Bild_Art;
// The line in which the picture tag stood; the picture is drawn from the next line.
extern std::array<int, Bild_Plaetze> Bild_Zeile;
extern std::array<int, Bild_Plaetze> Bild_Zeilenzahl;
extern std::array<int, Bild_Plaetze> Bild_Restzeilen;

// --- Link regions ---
struct Link_Bereich {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;  // twips in the page
  QString Ziel;                           // the Link_Ziel
};
extern std::array<Link_Bereich, Link_Hoechstzahl + 1> Link_Bereiche;
extern int Link_Anzahl;

// Renders Markup onto Seite (see the header comment). With Nur_Neuzeichnen 0 it
// lays the text out first (Artikel_Startzeile := 0, anchors into Sprungziele,
// Artikel_Zeilenzahl) and, with Kopf_setzen, places the host's Headline (caption
// Headline), Line1 and the page below them; otherwise it only draws the stored
// lines from Fix(Artikel_Startzeile) on, and Markup must be the text laid out.
// Every call clears and records the link regions of the drawn text. With
// Rollbalken_setzen it shows or hides the arrows and the track and sizes and
// places the thumb. Farbe -1 keeps Seiten_Textfarbe; 0 or more replaces it.
// Seite measures in twips. In-text pictures that cannot be found or loaded,
// or whose disc prompt was cancelled, are left out; the text is still shown.
void Seite_Darstellen(plat::PictureBox* Seite, const Artikel_Markup& Markup, const QString& Headline,
                      const Seiten_Steuerelemente& Host, bool Kopf_setzen, bool Rollbalken_setzen,
                      long Farbe = -1);

// The Link_Ziel of the first recorded region that holds (x, y) (twips in the
// page drawn last) strictly inside, or "" when none does.
QString Link_Treffer(double x, double y);

// Zeroes the coordinates of regions 0 to Link_Anzahl and sets Link_Anzahl to 0.
void Link_Bereiche_Leeren();

// The six-character format code: "F" bold, "K" italic, "U" underlined, "H"
// raised, "T" lowered, "L" inside a link, "-" where the state is off.
QString Format_Kennung(bool Fett, bool Kursiv, bool Unterstrichen, bool Hoch, bool Tief, bool Link);
