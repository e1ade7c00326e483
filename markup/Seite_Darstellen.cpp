#include "markup/Seite_Darstellen.h"

#include <QHash>
#include <memory>
#include <vector>

#include "markup/Artikel_Markup.h"
#include "markup/Seite_Intern.h"
#include "platform/core/Vb.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Screen.h"
#include "platform/forms/Shapes.h"
#include "shell/mod_Variablen.h"

std::array<int, Zeilen_Hoechstzahl + 1> Zeilen_Anfang{};
std::array<double, Zeilen_Hoechstzahl + 1> Zeilen_Einzug{};
std::array<QString, Zeilen_Hoechstzahl + 1> Zeilen_Link{};
std::array<int, Bild_Plaetze> Bild_Art{};
std::array<int, Bild_Plaetze> Bild_Zeile{};
std::array<int, Bild_Plaetze> Bild_Zeilenzahl{};
std::array<int, Bild_Plaetze> Bild_Restzeilen{};
std::array<Link_Bereich, Link_Hoechstzahl + 1> Link_Bereiche{};
int Link_Anzahl = 0;

namespace seite {

std::array<std::uint8_t, Zeilen_Hoechstzahl + 1> Zeilen_Formatbits{};
QString Arbeitstext;

namespace {

// A measurer with the widths it measured: articles repeat their words, and
// measuring a word with the real fonts (shaping) costs far more than looking it up.
struct Messer {
  Messer(const plat::Font& f, double dpi) : Metrik(f, dpi), Testschrift(plat::TextMetrics::testFontInUse()) {}
  plat::TextMetrics Metrik;
  bool Testschrift;
  QHash<QString, int> Breiten;
};

Messer& Messer_fuer(const plat::Canvas& Seite, const plat::Font& Schrift) {
  static std::vector<std::unique_ptr<Messer>> Vorrat;
  static Messer* Letzter = nullptr;
  const bool Testschrift = plat::TextMetrics::testFontInUse();
  auto passt = [&](const Messer& m) {
    return m.Testschrift == Testschrift && m.Metrik.dpi() == Seite.dpi() && m.Metrik.font() == Schrift;
  };
  if (Letzter && passt(*Letzter)) return *Letzter;
  for (const auto& m : Vorrat)
    if (passt(*m)) return *(Letzter = m.get());
  if (Vorrat.size() >= 64) Vorrat.clear();
  Vorrat.push_back(std::make_unique<Messer>(Schrift, Seite.dpi()));
  return *(Letzter = Vorrat.back().get());
}

}  // namespace

double Textbreite(const plat::Canvas& Seite, const plat::Font& Schrift, const QString& Text) {
  Messer& m = Messer_fuer(Seite, Schrift);
  auto it = m.Breiten.constFind(Text);
  if (it == m.Breiten.constEnd()) {
    if (m.Breiten.size() >= 50000) m.Breiten.clear();
    it = m.Breiten.insert(Text, m.Metrik.width(Text));
  }
  return Seite.fromPixelsX(*it);
}

double Kleine_Schrift() { return plat::Int(Grundschrift / 1.5); }
double Tiefversatz() { return plat::Int(Grundschrift / 2.5 * Twips_pro_Pixel); }

}  // namespace seite

using namespace seite;

namespace {

// The markup that the working text was prepared from.
QString Arbeitstext_Markup;

// Forgets the page drawn last, with the markup its working text came from.
void Seite_Zuruecksetzen() {
  Zeilen_Anfang = {};
  Zeilen_Einzug = {};
  Zeilen_Link = {};
  Bild_Art = Bild_Zeile = Bild_Zeilenzahl = Bild_Restzeilen = {};
  Link_Bereiche = {};
  Link_Anzahl = 0;
  Zeilen_Formatbits = {};
  Arbeitstext.clear();
  Arbeitstext_Markup.clear();
}

// Next to the tables, so that whatever links them resets them too.
[[maybe_unused]] const bool Seite_angemeldet = Zuruecksetzen_Anmelden(&Seite_Zuruecksetzen);

QString Kennung_der_Bits(std::uint8_t Bits) {
  return Format_Kennung(Bits & F_Fett, Bits & F_Kursiv, Bits & F_Unterstrichen, Bits & F_Hoch, Bits & F_Tief,
                        Bits & F_Link);
}

void Pfeile_und_Leiste_zeigen(const Seiten_Steuerelemente& Host, bool Sichtbar) {
  for (QWidget* w :
       {static_cast<QWidget*>(Host.btn_Artikel_Oben), static_cast<QWidget*>(Host.btn_Artikel_Unten[0]),
        static_cast<QWidget*>(Host.btn_Artikel_Unten[1]), static_cast<QWidget*>(Host.S_HG1)})
    if (w) w->setVisible(Sichtbar);
}

bool Ist_Hauptfenster(const Seiten_Steuerelemente& Host) {
  return Host.Fenster && Hauptfenster_Handle != 0 && Host.Fenster->hWnd() == Hauptfenster_Handle;
}

// Places the headline, its rule and the page below them.
void Kopf_setzen_(plat::PictureBox& Seite, const QString& Headline, const Seiten_Steuerelemente& Host,
                  const Masse& M) {
  if (!Host.Headline || !Host.Line1 || !Host.Lexikon_Seite) return;
  const double tx = plat::Screen::TwipsPerPixelX();
  const double ty = plat::Screen::TwipsPerPixelY();
  plat::Label& Kopf = *Host.Headline;
  Kopf.setFontSize(Titelschrift * Skalierung);
  Kopf.setLeft(Seite.Left() + M.Rand);
  Kopf.setCaption(Headline);
  Kopf.setAutoSize(true);
  Kopf.setWidth(Seite.Width() * 0.9 - M.Rand);
  Kopf.setAutoSize(true);  // fits the height to the new width now, also while hidden
  plat::LineControl& Linie = *Host.Line1;
  const double Container_Oben = Host.Lexikon_Seite->Top();
  if (Ist_Hauptfenster(Host)) {
    Kopf.setTop(162.5 * Skalierung * ty - Container_Oben - Kopf.Height());
    Linie.setY1(164 * Skalierung * ty - Container_Oben);
  } else {
    Kopf.setTop(3 * Skalierung * ty);
    Linie.setY1(Kopf.Top() + Kopf.Height() + 3 * Skalierung * ty);
  }
  Linie.setX1(Kopf.Left());
  Linie.setX2(Host.Lexikon_Seite->ScaleWidth() - 16 * Skalierung * tx);
  Linie.setY2(Linie.Y1());
  Seite.setTop(Linie.Y1() + 12.9 * Skalierung * ty);
  Seite.setHeight(std::max(0.0, Host.Lexikon_Seite->ScaleHeight() - Seite.Top() - 6.4 * Skalierung * ty));
}

// m: the last line drawn, or Artikel_Zeilenzahl + 1 when everything from the
// start line on fitted.
void Rollbalken_setzen_(const Seiten_Steuerelemente& Host, int m, bool nach_Layout) {
  const double Zeilenzahl = Artikel_Zeilenzahl;
  if (nach_Layout) {
    Artikel_Sichtzeilen = m;
    if (m <= Zeilenzahl && Host.S_VG1 && Host.S_HG1) {
      // A text of one line has no share to show: the thumb fills the track.
      const double Anteil = Zeilenzahl > 0 ? (m - Artikel_Startzeile) / Zeilenzahl : 1.0;
      Host.S_VG1->setHeight(std::max(0.0, Host.S_HG1->ScaleHeight() * Anteil));
    }
  }
  if (m > Zeilenzahl) {
    Pfeile_und_Leiste_zeigen(Host, false);
    return;
  }
  Pfeile_und_Leiste_zeigen(Host, true);
  if (Host.S_VG1 && Host.S_HG1)
    Host.S_VG1->setTop(Zeilenzahl > 0 ? Host.S_HG1->ScaleHeight() * Artikel_Startzeile / Zeilenzahl : 0.0);
}

}  // namespace

QString Zeilen_Format(int n) {
  if (n < 0 || n > Zeilen_Hoechstzahl) return {};
  return Kennung_der_Bits(Zeilen_Formatbits[n]) + QLatin1Char(' ');
}

const QString& Seiten_Arbeitstext() { return Arbeitstext; }

QString Format_Kennung(bool Fett, bool Kursiv, bool Unterstrichen, bool Hoch, bool Tief, bool Link) {
  QString k(6, QLatin1Char('-'));
  if (Fett) k[0] = QLatin1Char('F');
  if (Kursiv) k[1] = QLatin1Char('K');
  if (Unterstrichen) k[2] = QLatin1Char('U');
  if (Hoch) k[3] = QLatin1Char('H');
  if (Tief) k[4] = QLatin1Char('T');
  if (Link) k[5] = QLatin1Char('L');
  return k;
}

void Link_Bereiche_Leeren() {
  for (int i = 0; i <= Link_Anzahl && i <= Link_Hoechstzahl; ++i) {
    Link_Bereich& b = Link_Bereiche[i];
    b.x1 = b.x2 = b.y1 = b.y2 = 0;
  }
  Link_Anzahl = 0;
}

QString Link_Treffer(double x, double y) {
  for (int i = 0; i < Link_Anzahl; ++i) {
    const Link_Bereich& b = Link_Bereiche[i];
    if (b.x1 < x && x < b.x2 && b.y1 < y && y < b.y2) return b.Ziel;
  }
  return {};
}

void Seite_Darstellen(plat::PictureBox* Seite, const Artikel_Markup& Markup, const QString& Headline,
                      const Seiten_Steuerelemente& Host, bool Kopf_setzen, bool Rollbalken_setzen,
                      long Farbe) {
  if (!Seite) return;
  Link_Bereiche_Leeren();
  if (Farbe >= 0) Seiten_Textfarbe = Farbe;
  if (Seiten_Textfarbe == -1) Seiten_Textfarbe = 0;

  Masse M;
  M.Seitenbreite = Seite->Width();
  M.Zeilenbreite = M.Seitenbreite * 0.99;
  M.Rand = 10 * Twips_pro_Pixel;
  M.Zeilenhoehe = plat::Fix(17 * Twips_pro_Pixel * Skalierung);
  Zeilen_Anfang[0] = 1;
  if (Design_Breite == 1024) {
    Titelschrift = Skalierung * 11;
    Grundschrift = Skalierung * 7.5;
  } else {
    Titelschrift = Skalierung * 12;
    Grundschrift = Skalierung * 8.5;
  }
  Zeilen_Einzug[0] = M.Rand;
  const bool Layout = Nur_Neuzeichnen == 0;
  if (Layout) {
    Artikel_Startzeile = 0;
    Artikel_Zeilenzahl = 0;
    Artikel_Sichtzeilen = 75;
    if (Kopf_setzen) {
      Pfeile_und_Leiste_zeigen(Host, false);
      plat::DoEvents();
    }
  }
  // A redraw reads the positions of the last layout, so it keeps that layout's
  // working text when it is given the same markup. Prepared after the pending
  // events ran, so that a page drawn meanwhile cannot change it under us.
  if (Layout || Markup != Arbeitstext_Markup) {
    Arbeitstext = Arbeitstext_Vorbereiten(Markup);
    Arbeitstext_Markup = Markup;
  }
  if (Layout) {
    Umbrechen(*Seite, Host, M);
    if (Kopf_setzen) Kopf_setzen_(*Seite, Headline, Host, M);
  }
  const int m = Zeichnen(*Seite, Host, M);
  if (Rollbalken_setzen) Rollbalken_setzen_(Host, m, Layout);
}
