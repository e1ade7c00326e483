// The layout of the page renderer: reads the working text word by word,
// measures each word piece by piece in the font its tags set, and breaks the
// text into lines, recording each line's start, indent, format code and link
// target. Nothing is drawn; the tables are fixed in size and reused.
#include <QDateTime>
#include <QHash>

#include "markup/Artikel_Markup.h"
#include "markup/Medien_Pfade.h"
#include "markup/Seite_Intern.h"
#include "platform/core/Error.h"
#include "platform/core/Vb.h"
#include "platform/draw/Picture.h"
#include "platform/forms/PictureBox.h"
#include "platform/sys/Files.h"
#include "shell/mod_Funktionen.h"
#include "shell/mod_Variablen.h"

namespace seite {
namespace {

constexpr QChar CR = QLatin1Char('\r');
constexpr QChar Blank = QLatin1Char(' ');

// The style and link state that a line records when it begins.
struct Zustand {
  bool Hoch = false;
  bool Tief = false;
  bool Link = false;
  QString Ziel;
};

// The picture of a file, or the null picture when it cannot be loaded. The
// pictures of the last layouts are kept (as long as their files do not
// change), so that laying an article out again does not decode them again.
plat::Picture Bild_Laden(const QString& Pfad) {
  struct Eintrag {
    QDateTime Geaendert;
    qint64 Groesse = 0;
    plat::Picture Bild;
  };
  static QHash<QString, Eintrag> Vorrat;
  const auto Info = plat::fileStamp(Pfad);
  if (!Info) return {};
  const auto it = Vorrat.constFind(Pfad);
  if (it != Vorrat.constEnd() && it->Geaendert == Info->modified && it->Groesse == Info->size)
    return it->Bild;
  plat::Picture Bild;
  if (!plat::tryStep([&] { Bild = plat::loadPicture(Pfad); })) return {};
  if (Vorrat.size() >= 32) Vorrat.clear();
  Vorrat.insert(Pfad, {Info->modified, Info->size, Bild});
  return Bild;
}

class Umbruch {
 public:
  Umbruch(QString& Text, plat::PictureBox& Seite, const Seiten_Steuerelemente& Host, const Masse& M)
      : T(Text), L(int(Text.size())), Seite(Seite), Host(Host), M(M) {
    Schrift = Seite.canvas().font();
    Schrift.bold = Schrift.italic = Schrift.underline = false;
    Schrift.size = Grundschrift;
    Einzug = x = M.Rand;
    Letztes_Tagende = int(T.lastIndexOf(QLatin1Char('>'))) + 1;
  }

  void Lesen();

 private:
  // The character at 1-based position p.
  QChar Zeichen(int p) const { return T.at(p - 1); }
  std::uint8_t Bits(const Zustand& z, const plat::Font& f) const {
    return std::uint8_t((f.bold ? F_Fett : 0) | (f.italic ? F_Kursiv : 0) |
                        (f.underline ? F_Unterstrichen : 0) | (z.Hoch ? F_Hoch : 0) | (z.Tief ? F_Tief : 0) |
                        (z.Link ? F_Link : 0));
  }
  double Breite(const QString& s) const { return Textbreite(Seite.canvas(), Schrift, s); }

  int Wortende(int pos) const;
  void Wort(int von, int bis);
  void Tag(const QString& Inhalt, int Tagbeginn, int Tagende);
  void Bild(const QString& Inhalt, int Tagbeginn);
  bool Neue_Zeile(int Anfang, std::uint8_t Format, const QString& Ziel, bool Bildzaehler = true);
  void Wortanfang_merken(int pos);
  void Regel_A(bool nach_dem_Wort);
  void Regel_B(int Anfang);
  void Pruefen() {
    if (x + Wortbreite >= M.Zeilenbreite) Regel_A(false);
  }

  QString& T;
  const int L;
  plat::PictureBox& Seite;
  const Seiten_Steuerelemente& Host;
  const Masse& M;
  int Letztes_Tagende = 0;  // position of the last ">" (0: none)

  plat::Font Schrift;
  Zustand z;
  double x = 0;       // where the current word began (the next text goes at x + Wortbreite)
  double Einzug = 0;  // wrap indent: x of a new line
  double Wortbreite = 0;
  int Zeile = 0;
  int Platz = 0;      // current picture slot
  bool Voll = false;  // the line table is full; the text is cut at Schnitt
  int Schnitt = 0;

  // Where the current word (or its part after a break inside it) began, with
  // the state there: a line broken before the word starts with that state.
  int Wortbeginn = 1;
  std::uint8_t Wortformat = 0;
  QString Wortziel;
  bool Wort_umgebrochen = false;
};

// The end of the word at pos (exclusive): before the first CR, or behind the
// first blank outside a tag; a "<" with no ">" after it holds nothing together.
int Umbruch::Wortende(int pos) const {
  bool im_Tag = false;
  for (int i = pos; i <= L; ++i) {
    const QChar c = Zeichen(i);
    if (c == CR) return i;
    if (c == QLatin1Char('<')) {
      if (i < Letztes_Tagende) im_Tag = true;
    } else if (c == QLatin1Char('>')) {
      im_Tag = false;
    } else if (c == Blank && !im_Tag) {
      return std::min(i + 1, L);
    }
  }
  return L;
}

void Umbruch::Lesen() {
  int pos = 1;
  while (pos < L && !Voll) {
    const int Ende = Wortende(pos);
    Wortbreite = 0;
    Wortanfang_merken(pos);
    Wort(pos, Ende);
    if (Voll) break;
    x += Wortbreite;
    if (x >= M.Zeilenbreite) Regel_A(true);
    if (Voll) break;
    if (Ende < L && Zeichen(Ende) == CR) {
      // Rule C: a raw line break; "<>" keeps every later position valid.
      T[Ende - 1] = QLatin1Char('<');
      T[Ende] = QLatin1Char('>');
      if (!Neue_Zeile(Ende + 2, Bits(z, Schrift), z.Ziel)) break;
      x = Einzug;
      pos = Ende + 2;
    } else {
      pos = Ende;
    }
  }
  Zeilen_Anfang[Zeile + 1] = Voll ? Schnitt : L;
  Zeilen_Einzug[Zeile + 1] = Einzug;
  Zeilen_Link[Zeile + 1] = z.Ziel;
  Artikel_Zeilenzahl = float(Zeile);
}

void Umbruch::Wortanfang_merken(int pos) {
  Wortbeginn = pos;
  Wortformat = Bits(z, Schrift);
  Wortziel = z.Ziel;
  Wort_umgebrochen = false;
}

// Reads the word piece by piece: text up to the next "<", a tag up to its ">".
void Umbruch::Wort(int von, int bis) {
  int i = von;
  while (i < bis && !Voll) {
    if (Zeichen(i) == QLatin1Char('<')) {
      int g = i + 1;
      while (g < bis && Zeichen(g) != QLatin1Char('>')) ++g;  // no ">" in the word: the rest is the tag
      Tag(T.mid(i, g - i - 1), i, g);
      i = g + 1;
    } else {
      int j = i;
      while (j < bis && Zeichen(j) != QLatin1Char('<')) ++j;
      Wortbreite += Breite(T.mid(i - 1, j - i));
      i = j;
    }
  }
}

void Umbruch::Tag(const QString& Inhalt, int Tagbeginn, int Tagende) {
  const Markup_Tag t = Tag_Lesen(Inhalt);
  switch (t.Art) {
    case Tag_Art::Gross:
    case Tag_Art::Groesser:
    case Tag_Art::Am_Groessten:
      Pruefen();
      Schrift.size = Grundschrift + Skalierung * (t.Art == Tag_Art::Gross      ? 2
                                                  : t.Art == Tag_Art::Groesser ? 3.5
                                                                               : 5);
      break;
    case Tag_Art::Fett:
      Pruefen();
      Schrift.bold = true;
      break;
    case Tag_Art::Kursiv:
      Pruefen();
      Schrift.italic = true;
      break;
    case Tag_Art::Unterstrichen:
      Pruefen();
      Schrift.underline = true;
      break;
    case Tag_Art::Hoch:
      Schrift.size = Kleine_Schrift();
      z.Hoch = true;
      break;
    case Tag_Art::Tief:
      Schrift.size = Kleine_Schrift();
      z.Tief = true;
      break;
    case Tag_Art::Linie:
    case Tag_Art::Neue_Zeile:
      Pruefen();
      Regel_B(Tagende + 1);
      break;
    case Tag_Art::Tab:
      Pruefen();
      x = M.Rand + (M.Seitenbreite - M.Rand) / 20 * t.Zahl;
      Wortbreite = 0;
      Einzug = x;
      break;
    case Tag_Art::Normal:
      Pruefen();
      z.Hoch = z.Tief = false;
      Schrift.bold = Schrift.italic = Schrift.underline = false;
      Schrift.size = Grundschrift;
      break;
    case Tag_Art::Festes_Leerzeichen:
      Wortbreite += Breite(QStringLiteral(" "));
      break;
    case Tag_Art::Link_Ende:
      Pruefen();
      z.Link = false;
      break;
    case Tag_Art::Link_Start:
      z.Link = true;
      z.Ziel = Link_Ziel(Inhalt);
      break;
    case Tag_Art::Anker:
      if (t.Zahl >= 0) Sprungziele[t.Zahl] = float(Zeile);
      break;
    case Tag_Art::Bild:
      Bild(Inhalt, Tagbeginn);
      break;
    case Tag_Art::Unbekannt:
      break;
  }
}

// An in-text picture. Left out, as an unknown tag, when the host has no
// holder for its slot, the tag is malformed, the disc prompt was cancelled
// or the file cannot be loaded.
void Umbruch::Bild(const QString& Inhalt, int Tagbeginn) {
  const QString gross = plat::UCase(Inhalt);
  const QChar Ziffer = gross.size() >= 4 ? gross.at(3) : QChar();
  const int Slot = Ziffer >= QLatin1Char('1') && Ziffer <= QLatin1Char('9') ? Ziffer.unicode() - '1' : -1;
  if (Slot < 0 || !Host.In_Text_Pic[Slot]) return;
  const qsizetype q1 = plat::InStr(gross, QStringLiteral("\""));
  const qsizetype q2 = q1 > 0 ? plat::InStr(q1 + 1, gross, QStringLiteral("\"")) : 0;
  if (q2 == 0) return;
  const QString Verweis = plat::Mid(gross, q1 + 1, q2 - q1 - 1);
  if (!Dateiname_zulaessig(plat::Mid(Verweis, 5))) return;
  Medium_Suchen(plat::Left(Verweis, 4));
  if (CD_Suche_abgebrochen) return;
  const plat::Picture Bild = Bild_Laden(Pfad_Bereinigen(Medien_Pfad + Ordner_Bilder + plat::Mid(Verweis, 5)));
  if (Bild.isNull()) return;
  Host.In_Text_Pic[Slot]->setPicture(Bild);
  Platz = Slot;
  Pruefen();
  const double Hoehe = Seite.canvas().fromPixelsY(Bild.height());
  Bild_Zeile[Slot] = Zeile;
  Bild_Zeilenzahl[Slot] = int(plat::Fix(Hoehe / M.Zeilenhoehe)) + 2;
  if (Inhalt.startsWith(QLatin1String("PM"), Qt::CaseInsensitive)) {
    Bild_Art[Slot] = 2;
    for (int k = 0; k < Bild_Zeilenzahl[Slot]; ++k)
      if (!Neue_Zeile(Tagbeginn, Bits(z, Schrift), z.Ziel, false)) return;
    Wortbreite = 0;
    x = Einzug;
    Wortanfang_merken(Tagbeginn);
  } else {
    Bild_Art[Slot] = 1;
    Bild_Restzeilen[Slot] = Bild_Zeilenzahl[Slot];
    Einzug = 25 * Skalierung * Twips_pro_Pixel + Seite.canvas().fromPixelsX(Bild.width());
  }
}

// Starts line Zeile + 1 at Anfang; false (and the text is cut there) when the
// table is full.
bool Umbruch::Neue_Zeile(int Anfang, std::uint8_t Format, const QString& Ziel, bool Bildzaehler) {
  if (Zeile >= Zeilen_Hoechstzahl - 1) {
    Voll = true;
    Schnitt = Anfang;
    return false;
  }
  if (Bildzaehler && --Bild_Restzeilen[Platz] == 0) Einzug = M.Rand;
  ++Zeile;
  Zeilen_Anfang[Zeile] = Anfang;
  Zeilen_Einzug[Zeile] = Einzug;
  Zeilen_Formatbits[Zeile] = Format;
  Zeilen_Link[Zeile] = Ziel;
  return true;
}

// Rule A: the line breaks before the word. A word is broken before only once,
// so a word wider than the line stands alone on its line.
void Umbruch::Regel_A(bool nach_dem_Wort) {
  if (Wort_umgebrochen) return;
  if (!Neue_Zeile(Wortbeginn, Wortformat, Wortziel)) return;
  Wort_umgebrochen = true;
  x = nach_dem_Wort ? Einzug + Wortbreite : Einzug;
}

// Rule B: a line break after a tag; the rest of the word begins the new line.
void Umbruch::Regel_B(int Anfang) {
  if (!Neue_Zeile(Anfang, Bits(z, Schrift), z.Ziel)) return;
  Wortbreite = 0;
  x = Einzug;
  Wortanfang_merken(Anfang);
}

}  // namespace

void Umbrechen(plat::PictureBox& Seite, const Seiten_Steuerelemente& Host, const Masse& M) {
  Bild_Art.fill(0);
  Bild_Zeile.fill(0);
  Bild_Zeilenzahl.fill(0);
  Bild_Restzeilen.fill(0);
  Zeilen_Formatbits[0] = 0;
  Zeilen_Link[0].clear();
  Umbruch(Arbeitstext, Seite, Host, M).Lesen();
}

}  // namespace seite
