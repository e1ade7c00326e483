// The drawing of the page renderer: paints the in-text pictures and the laid-out
// lines that fit the page from Artikel_Startzeile on, in their styles, with
// links in the link colour, search words on a box in Lexikon_Farbe1, and a link
// region for every drawn piece of a link.
#include <algorithm>
#include <cmath>
#include <optional>

#include "markup/Artikel_Markup.h"
#include "markup/Seite_Intern.h"
#include "platform/core/Vb.h"
#include "platform/forms/PictureBox.h"
#include "shell/mod_Variablen.h"

namespace seite {
namespace {

class Zeichner {
 public:
  Zeichner(plat::PictureBox& Seite, const Masse& M) : Seite(Seite), C(Seite.canvas()), M(M) {
    Such1 = plat::LCase(Suchbegriff1);
    Such2 = plat::LCase(Suchbegriff2);
  }

  // Draws line n; false when the page is full after it.
  bool Zeile(int n);

 private:
  void Schrift(double Groesse) { C.setFontSize(Groesse); }
  double Hoehe(const QString& s) const { return C.textHeight(s); }
  void Stueck(const QString& Text);
  std::optional<QString> Sichtbarer_Teil(const QString& Text) const;
  void Drucken(const QString& Text) { C.print(Text, false); }
  void Markiert_drucken(const QString& Text, qsizetype p, qsizetype Laenge);
  void Tag(const QString& Inhalt);
  void Link_Farbe(bool an) { C.setForeColor(an ? Lexikon_Farbe3 : Seiten_Textfarbe); }

  plat::PictureBox& Seite;
  plat::Canvas& C;
  const Masse& M;
  const long Markierfarbe = Lexikon_Farbe1;
  QString Such1, Such2;
  bool Link = false;
  bool Tief = false;
  QString Ziel;
  double h = 0;  // height of "H" in the line's biggest font so far
};

bool Zeichner::Zeile(int n) {
  C.setCurrentX(Zeilen_Einzug[n]);
  const std::uint8_t Bits = Zeilen_Formatbits[n];
  C.setFontBold(Bits & F_Fett);
  C.setFontItalic(Bits & F_Kursiv);
  C.setFontUnderline(Bits & F_Unterstrichen);
  if (Bits & F_Hoch) Schrift(Kleine_Schrift());
  Tief = Bits & F_Tief;
  if (Tief) {
    Schrift(Kleine_Schrift());
    C.setCurrentY(C.currentY() + Tiefversatz());
  }
  Link = (Bits & F_Link) && !Links_Gesperrt;
  Link_Farbe(Link);

  const QString& T = Arbeitstext;
  const qsizetype Anfang = std::clamp<qsizetype>(Zeilen_Anfang[n], 1, T.size() + 1);
  const qsizetype Ende = std::clamp<qsizetype>(Zeilen_Anfang[n + 1], Anfang, T.size() + 1);
  QString Text = T.mid(Anfang - 1, Ende - Anfang);
  Text.replace(QStringLiteral("\r\n"), QStringLiteral("<>"));
  Ziel = Zeilen_Link[n];
  h = Hoehe(QStringLiteral("H"));

  // Text and tags alternate; the text between two adjacent tags is an empty piece.
  qsizetype i = 0;
  for (;;) {
    qsizetype j = Text.indexOf(QLatin1Char('<'), i);
    if (j < 0) j = Text.size();
    Stueck(Text.mid(i, j - i));
    if (j >= Text.size()) break;
    qsizetype g = Text.indexOf(QLatin1Char('>'), j + 1);
    if (g < 0) g = Text.size();  // no ">": the rest of the line is the tag
    Tag(Text.mid(j + 1, g - j - 1));
    i = g + 1;
  }
  C.setCurrentY(C.currentY() + M.Zeilenhoehe);
  return !(0.95 * Seite.ScaleHeight() < C.currentY());
}

// A piece of text: its link region, then the piece with its search word on a box.
void Zeichner::Stueck(const QString& Text) {
  const std::optional<QString> Teil = Sichtbarer_Teil(Text);
  if (!Teil) return;
  const QString& Sichtbar = *Teil;
  if (Link && Link_Anzahl < Link_Hoechstzahl) {
    Link_Bereich& b = Link_Bereiche[Link_Anzahl++];
    b.x1 = C.currentX();
    b.x2 = b.x1 + C.textWidth(Sichtbar);
    b.y1 = C.currentY();
    b.y2 = b.y1 + Hoehe(QStringLiteral("Z"));
    b.Ziel = Ziel;
  }
  const QString klein = plat::LCase(Text);
  for (const QString* Such : {&Such1, &Such2}) {
    if (Such->isEmpty()) continue;
    if (const qsizetype p = klein.indexOf(*Such); p >= 0) {
      if (p < Sichtbar.size())
        Markiert_drucken(Sichtbar, p, std::min(Such->size(), Sichtbar.size() - p));
      else
        Drucken(Sichtbar);
      return;
    }
  }
  Drucken(Sichtbar);
}

// What of a piece can be seen: nothing when it starts beyond the
// page's right edge; of a long piece only a beginning that reaches past the
// edge, so that a word of any length costs one page width to draw.
std::optional<QString> Zeichner::Sichtbarer_Teil(const QString& Text) const {
  const double Rest = Seite.ScaleWidth() - C.currentX();
  if (Rest <= 0) return std::nullopt;
  const qsizetype Hoechstens = qsizetype(C.toPixelsX(Rest)) + 2;
  if (Text.size() > Hoechstens) {
    const QString Anfang = Text.left(Hoechstens);
    if (C.textWidth(Anfang) >= Rest) return Anfang;
  }
  return Text;
}

void Zeichner::Markiert_drucken(const QString& Text, qsizetype p, qsizetype Laenge) {
  Drucken(Text.left(p));
  const double x0 = C.currentX();
  const double y0 = C.currentY();
  const QString Treffer = Text.mid(p, Laenge);
  C.fillBox(x0, y0, x0 + C.textWidth(Treffer), y0 + Hoehe(Treffer), Markierfarbe);
  C.setCurrentX(x0);
  C.setCurrentY(y0);
  Drucken(Treffer);
  Drucken(Text.mid(p + Laenge));
}

void Zeichner::Tag(const QString& Inhalt) {
  const Markup_Tag t = Tag_Lesen(Inhalt);
  switch (t.Art) {
    case Tag_Art::Gross:
    case Tag_Art::Groesser:
    case Tag_Art::Am_Groessten:
      Schrift(Grundschrift + Skalierung * (t.Art == Tag_Art::Gross      ? 2
                                           : t.Art == Tag_Art::Groesser ? 3.5
                                                                        : 5));
      h = std::max(h, Hoehe(QStringLiteral("H")));
      break;
    case Tag_Art::Fett:
      C.setFontBold(true);
      break;
    case Tag_Art::Kursiv:
      C.setFontItalic(true);
      break;
    case Tag_Art::Unterstrichen:
      C.setFontUnderline(true);
      break;
    case Tag_Art::Hoch:
      Schrift(Kleine_Schrift());
      break;
    case Tag_Art::Tief:
      Schrift(Kleine_Schrift());
      C.setCurrentY(C.currentY() + Tiefversatz());
      Tief = true;
      break;
    case Tag_Art::Linie: {
      const double x = C.currentX();
      const double y0 = C.currentY();
      C.setDrawWidth(1);
      C.line(M.Rand, y0 + h, Seite.ScaleWidth(), y0 + h, Linienfarbe);
      C.setCurrentX(x);
      C.setCurrentY(y0);
      break;
    }
    case Tag_Art::Tab:
      C.setCurrentX(M.Rand + (M.Seitenbreite - M.Rand) / 20 * t.Zahl);
      break;
    case Tag_Art::Festes_Leerzeichen:
      Drucken(QStringLiteral(" "));
      break;
    case Tag_Art::Normal:
      C.setFontBold(false);
      C.setFontItalic(false);
      C.setFontUnderline(false);
      Schrift(Grundschrift);
      C.setForeColor(Seiten_Textfarbe);
      if (Tief) {
        C.setCurrentY(C.currentY() - Tiefversatz());
        Tief = false;
      }
      break;
    case Tag_Art::Link_Ende:
      C.setForeColor(Seiten_Textfarbe);
      Link = false;
      break;
    case Tag_Art::Link_Start:
      if (!Links_Gesperrt) {
        C.setForeColor(Lexikon_Farbe3);
        Link = true;
        Ziel = Link_Ziel(Inhalt);
      }
      break;
    default:
      break;
  }
}

bool Bild_sichtbar(int i) {
  return (Bild_Art[i] == 1 || Bild_Art[i] == 2) && Bild_Zeile[i] + Bild_Zeilenzahl[i] >= Artikel_Startzeile &&
         Bild_Zeile[i] < Artikel_Startzeile + Artikel_Sichtzeilen + 2;
}

void Bilder_zeichnen(plat::PictureBox& Seite, const Seiten_Steuerelemente& Host, const Masse& M) {
  for (int i = 0; i <= 9; ++i) {
    if (!Host.In_Text_Pic[i] || !Bild_sichtbar(i)) continue;
    const plat::Picture& Bild = Host.In_Text_Pic[i]->picture();
    if (Bild.isNull()) continue;
    const double y = (Bild_Zeile[i] - Artikel_Startzeile + 1) * M.Zeilenhoehe;
    const double x =
        Bild_Art[i] == 1 ? M.Rand : Seite.ScaleWidth() / 2 - Seite.canvas().fromPixelsX(Bild.width()) / 2;
    Seite.PaintPicture(Bild, x, y);
  }
}

}  // namespace

int Zeichnen(plat::PictureBox& Seite, const Seiten_Steuerelemente& Host, const Masse& M) {
  plat::Canvas& C = Seite.canvas();
  C.setAutoRedraw(true);
  C.cls();
  C.setFontBold(false);
  C.setFontItalic(false);
  C.setFontUnderline(false);
  C.setFontSize(Grundschrift);
  C.setForeColor(Seiten_Textfarbe);
  // Scroll handlers may leave any value; the lines drawn stay inside the table.
  const int Letzte = std::clamp(int(Artikel_Zeilenzahl), 0, Zeilen_Hoechstzahl - 1);
  double Start = std::isfinite(Artikel_Startzeile) ? plat::Fix(Artikel_Startzeile) : 0;
  Start = std::clamp(Start, 0.0, double(Letzte + 1));
  Artikel_Startzeile = float(Start);

  Bilder_zeichnen(Seite, Host, M);
  Zeichner z(Seite, M);
  for (int n = int(Start); n <= Letzte; ++n)
    if (!z.Zeile(n)) return n;
  return Letzte + 1;
}

}  // namespace seite
