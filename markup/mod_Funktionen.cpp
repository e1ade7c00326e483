#include "markup/mod_Funktionen.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "markup/Artikel_Markup.h"
#include "platform/core/Vb.h"
#include "platform/forms/Geometry.h"
#include "platform/richtext/RichTextBox.h"
#include "shell/mod_Variablen.h"

using plat::InStr;
using plat::Left;
using plat::Len;
using plat::Mid;

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Tags_Entfernen: the label of a media tag, 4 characters after the first quote
// from the 7th character on, up to the tag's last character.
QString Bezeichnung_ab_Anfuehrung(const QString& Tag) {
  const qsizetype q = InStr(7, Tag, QStringLiteral("\""));
  if (q == 0 || Len(Tag) - q - 4 < 0) return {};
  return Mid(Tag, q + 4, Len(Tag) - q - 4);
}

// RTF_Konvertierung: the label between the first quote after the tag's first
// comma and the next quote; a "<" in it would put the two passes out of step.
QString Bezeichnung_nach_Komma(const QString& Tag) {
  const qsizetype Komma = InStr(Tag, QStringLiteral(","));
  const qsizetype q1 = Komma > 0 ? InStr(Komma + 1, Tag, QStringLiteral("\"")) : 0;
  const qsizetype q2 = q1 > 0 ? InStr(q1 + 1, Tag, QStringLiteral("\"")) : 0;
  if (q2 == 0) return {};
  return Mid(Tag, q1 + 1, q2 - q1 - 1).remove(QLatin1Char('<'));
}

bool Ist_Medientag(const QString& Gross, std::initializer_list<const char*> Arten) {
  const QString Art = Left(Gross, 3);
  for (const char* a : Arten)
    if (Art == QLatin1String(a)) return true;
  return false;
}

// The line breaks of a text as the rich-text box counts them: CR LF pairs only.
QString Zeilenumbrueche_vereinheitlichen(QString Text) {
  Text.replace(CRLF, QStringLiteral("\n"));
  Text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return Text.replace(QStringLiteral("\n"), CRLF);
}

// The number of a tab tag ("T_0" to "T_20"), else -1.
int Tab_von(const QString& Gross) {
  const Markup_Tag t = Tag_Lesen(Gross);
  return t.Art == Tag_Art::Tab ? t.Zahl : -1;
}

// Whether box text position p is the start of a paragraph (the title's line
// breaks precede every text).
bool Absatzanfang(const QString& Text, qsizetype p) { return p == 0 || Text.at(p - 1) == QLatin1Char('\n'); }

// The state of the second pass: the character format and the indent level.
struct Zeichenformat {
  bool Fett = false, Kursiv = false, Unterstrichen = false, Hoch = false, Tief = false, Link = false;
  bool operator==(const Zeichenformat&) const = default;
};
struct Format : Zeichenformat {
  int Einzug = 0;
};

// Sets the formats of the selection that differ from the base format of the
// box's text (Arial, Grundschrift, plain, black, no offset); all with Alle.
void Zeichen_formatieren(plat::RichTextBox& Box, const Zeichenformat& f, bool Alle) {
  if (f.Hoch) {
    Box.setSelCharOffset(plat::CLng(Grundschrift / 2 * Twips_pro_Pixel));
    Box.setSelFontSize(Grundschrift / 2);
  } else if (f.Tief || Alle) {
    Box.setSelCharOffset(0);
    Box.setSelFontSize(f.Tief ? Grundschrift / 2 : Grundschrift);
  }
  if (f.Fett || Alle) Box.setSelBold(f.Fett);
  if (f.Kursiv || Alle) Box.setSelItalic(f.Kursiv);
  if (f.Unterstrichen || Alle) Box.setSelUnderline(f.Unterstrichen);
  if (f.Link || Alle) Box.setSelColor(quint32(f.Link ? Lexikon_Farbe3 : 0));
}

// A tab tag at a paragraph's start indents it and the paragraphs after it to
// its mark; one after text on the line is a tab character to its mark, which
// Tabstopp records for the paragraph.
void Format_aendern(Format& f, const QString& Gross, int& pos, const QString& Text,
                    const std::function<void(int pos, int n)>& Tabstopp) {
  if (const int n = Tab_von(Gross); n >= 0) {
    if (Absatzanfang(Text, pos)) {
      f.Einzug = n;
    } else if (n > 0) {
      Tabstopp(pos, n);
      pos += 1;
    } else {
      f.Einzug = 0;
    }
    return;
  }
  if (Gross == QLatin1String("D")) {
    f.Fett = f.Kursiv = f.Unterstrichen = f.Hoch = f.Tief = false;
  } else if (Gross == QLatin1String("_")) {
    pos += 1;
  } else if (Gross == QLatin1String("NZ") || Gross == QLatin1String("B_L")) {
    pos += 2;
  } else if (Gross == QLatin1String("END")) {
    f.Link = false;
  } else if (Gross == QLatin1String("B_F")) {
    f.Fett = true;
  } else if (Gross == QLatin1String("B_K")) {
    f.Kursiv = true;
  } else if (Gross == QLatin1String("B_U")) {
    f.Unterstrichen = true;
  } else if (Gross == QLatin1String("B_H")) {
    f.Hoch = true;
  } else if (Gross == QLatin1String("B_T")) {
    f.Tief = true;
  } else if (Gross.startsWith(QLatin1String("L_")) || Gross.startsWith(QLatin1String("GO"))) {
    f.Link = true;
  }
}

// First pass: the text of the box. Rewrites each media tag of the markup into
// a link around its label, which the second pass then formats.
QString Text_sammeln(QString& Markup, const QString& Titel) {
  QString Text = Titel + CRLF + CRLF;
  QString Neu;  // the markup as rewritten up to p
  qsizetype p = 1;
  for (;;) {
    const qsizetype lt = InStr(p, Markup, QStringLiteral("<"));
    if (lt == 0) break;
    Text += Mid(Markup, p, lt - p);
    const qsizetype gt = InStr(lt + 1, Markup, QStringLiteral(">"));
    if (gt == 0) {
      Markup = Neu + Mid(Markup, p, lt - p);  // an unclosed tag ends the text
      return Text;
    }
    const QString Tag = Mid(Markup, lt + 1, gt - lt - 1);
    const QString Gross = plat::UCase(Tag);
    if (Gross == QLatin1String("_")) {
      Text += QLatin1Char(' ');
    } else if (Gross == QLatin1String("NZ") || Gross == QLatin1String("B_L")) {
      Text += CRLF;
    } else if (Tab_von(Gross) > 0 && !Absatzanfang(Text, Text.size())) {
      Text += QLatin1Char('\t');
    } else if (Ist_Medientag(Gross, {"PIC", "MP3", "SND", "DIA", "AVI", "TXT", "LNK"})) {
      const QString Bezeichnung = Bezeichnung_nach_Komma(Tag);
      Text += Bezeichnung;
      Neu += Mid(Markup, p, lt - p) + QStringLiteral("<L_0>") + Bezeichnung + QStringLiteral("<END>");
      p = gt + 1;
      continue;
    }
    Neu += Mid(Markup, p, gt + 1 - p);
    p = gt + 1;
  }
  const QString Rest = Mid(Markup, p);
  Markup = Neu + Rest;
  return Text + Rest;
}

void Titel_formatieren(plat::RichTextBox& Box, const QString& Titel) {
  Box.setSelStart(0);
  Box.setSelLength(int(Len(Titel)));
  Box.setSelFontSize(Skalierung * Titelschrift);
  for (qsizetype i = 0; i < Len(Titel); ++i) {
    if (i > 0 && QStringLiteral("qpjyg").contains(Titel.at(i))) continue;
    Box.setSelStart(int(i));
    Box.setSelLength(1);
    Box.setSelUnderline(true);
  }
}

// The second pass, planned before it is applied. Each tag's state applies to
// the text after it and one character more (the first that the next tag
// inserted); the last selection that covers a character decides its format,
// and the last that touches a paragraph its indent. Applying the selections
// one by one would lay the box's text out again for every one of them, so the
// plan is applied in runs of equal format instead, which gives the same text.
class Formatplan {
 public:
  Formatplan(const QString& Text) : Zeichen(size_t(Text.size())) {
    for (qsizetype i = 0; i + 1 < Text.size(); ++i)
      if (Text.at(i) == QLatin1Char('\r') && Text.at(i + 1) == QLatin1Char('\n')) Umbrueche.push_back(int(i));
    Einzuege.assign(Umbrueche.size() + 1, 0);
    Tabs.resize(Umbrueche.size() + 1);
  }

  // The tab character at box position p goes to mark n of its paragraph.
  void Tab(int p, int n) { Tabs[size_t(Absatz_an(p))].insert(n); }

  // The selection [Start, Start + Laenge) gets the format.
  void Auswahl(int Start, int Laenge, const Format& f) {
    const int Ende_Text = int(Zeichen.size());
    const int a = std::clamp(Start, 0, Ende_Text);
    const int e = std::clamp(Start + Laenge, a, Ende_Text);
    std::fill(Zeichen.begin() + a, Zeichen.begin() + e, static_cast<const Zeichenformat&>(f));
    for (int k = Absatz_an(a); k <= Absatz_an(e); ++k) Einzuege[size_t(k)] = f.Einzug;
  }

  void Anwenden(plat::RichTextBox& Box, int Von, double Boxbreite) const {
    const Zeichenformat Grund;
    for (int i = Von; i < int(Zeichen.size());) {
      int j = i;
      while (j < int(Zeichen.size()) && Zeichen[size_t(j)] == Zeichen[size_t(i)]) ++j;
      if (!(Zeichen[size_t(i)] == Grund)) {
        Box.setSelStart(i);
        Box.setSelLength(j - i);
        Zeichen_formatieren(Box, Zeichen[size_t(i)], false);
      }
      i = j;
    }
    for (size_t k = 0; k < Einzuege.size();) {
      size_t m = k;
      while (m < Einzuege.size() && Einzuege[m] == Einzuege[k]) ++m;
      if (Einzuege[k] != 0) {
        const int Anfang = k == 0 ? 0 : Umbrueche[k - 1] + 2;
        Box.setSelStart(Anfang);
        Box.setSelLength((m == Einzuege.size() ? int(Zeichen.size()) : Umbrueche[m - 1]) - Anfang);
        Box.setSelIndent(plat::CLng(Einzuege[k] * (Boxbreite / 20)));
      }
      k = m;
    }
    for (size_t k = 0; k < Tabs.size(); ++k) {
      if (Tabs[k].empty()) continue;
      QList<int> Stopps;
      for (int n : Tabs[k]) Stopps << plat::CLng(n * (Boxbreite / 20));
      Box.setSelStart(k == 0 ? 0 : Umbrueche[k - 1] + 2);
      Box.setSelLength(0);
      Box.setSelTabs(Stopps);
    }
  }

 private:
  // The paragraph of a box position: a position inside or behind a CR LF belongs to the next one.
  int Absatz_an(int p) const {
    return int(std::lower_bound(Umbrueche.begin(), Umbrueche.end(), p) - Umbrueche.begin());
  }

  std::vector<Zeichenformat> Zeichen;
  std::vector<int> Umbrueche;       // positions of the CR of each CR LF
  std::vector<int> Einzuege;        // indent level of each paragraph
  std::vector<std::set<int>> Tabs;  // the tab marks used in each paragraph
};

void Text_formatieren(plat::RichTextBox& Box, const QString& Markup, const QString& Titel,
                      const QString& Text) {
  const double Boxbreite = plat::fromPixelsX(Box.width(), plat::ScaleMode::Twips);
  Formatplan Plan(Text);
  Format f;
  int pos = int(Len(Titel)) + 4;
  int Letzte_Laenge = -1;
  qsizetype s = 1;
  qsizetype p = 1;
  for (;;) {
    const qsizetype lt = InStr(p, Markup, QStringLiteral("<"));
    if (lt == 0) break;
    const qsizetype g = InStr(lt + 1, Markup, QStringLiteral(">"));
    if (g == 0) break;
    pos += int(lt - s);
    qsizetype n = InStr(g, Markup, QStringLiteral("<"));
    if (n == 0) n = Len(Markup);
    Format_aendern(f, plat::UCase(Mid(Markup, lt + 1, g - lt - 1)), pos, Text,
                   [&Plan](int p, int n) { Plan.Tab(p, n); });
    Letzte_Laenge = int(n - g);
    Plan.Auswahl(pos, Letzte_Laenge, f);
    s = g + 1;
    p = g;
  }
  Plan.Anwenden(Box, int(Len(Titel)) + 4, Boxbreite);
  // A markup that ends in a tag leaves its state at the end of the box, as the
  // format of text typed there.
  if (Letzte_Laenge == 0) {
    Box.setSelStart(pos);
    Box.setSelLength(0);
    Zeichen_formatieren(Box, f, true);
  }
}

}  // namespace

QString Tags_Entfernen(const Artikel_Markup& Markup) {
  QString Ergebnis;
  qsizetype last = 0;
  for (;;) {
    const qsizetype lt = InStr(last + 1, Markup, QStringLiteral("<"));
    if (lt == 0) return Ergebnis + Mid(Markup, last + 1);
    Ergebnis += Mid(Markup, last + 1, lt - last - 1);
    const qsizetype gt = InStr(lt + 1, Markup, QStringLiteral(">"));
    if (gt == 0) return Ergebnis;  // an unclosed tag ends the text
    const QString Tag = Mid(Markup, lt + 1, gt - lt - 1);
    last = gt;
    if (Tag == QLatin1String("_"))
      Ergebnis += QLatin1Char(' ');
    else if (Tag == QLatin1String("NZ"))
      Ergebnis += CRLF;
    else if (Ist_Medientag(Tag, {"PIC", "SND", "TXT", "AVI", "MP3"}))
      Ergebnis += Bezeichnung_ab_Anfuehrung(Tag);
  }
}

void RTF_Konvertierung(plat::RichTextBox& Box, const Artikel_Markup& Markup, const QString& Titel) {
  Box.setHideSelection(true);
  Box.setTextRtf(QString());
  Box.setRightMargin(plat::CLng(0.95 * plat::fromPixelsX(Box.width(), plat::ScaleMode::Twips)));
  Box.setSelIndent(0);
  Box.setSelFontName(QStringLiteral("Arial"));
  Box.setSelBold(false);
  Box.setSelItalic(false);
  Box.setSelUnderline(false);
  Box.setSelFontSize(Grundschrift);
  Box.setSelCharOffset(0);
  Box.setSelColor(0);

  QString Arbeitsmarkup = Zeilenumbrueche_vereinheitlichen(Markup);
  const QString Titelzeile = QString(Titel).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
  Box.setText(Text_sammeln(Arbeitsmarkup, Titelzeile));
  Titel_formatieren(Box, Titelzeile);
  Text_formatieren(Box, Arbeitsmarkup, Titelzeile, Box.text());
  Box.setHideSelection(false);
  Box.setSelStart(0);
  Box.setSelLength(0);
}
