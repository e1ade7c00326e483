#include "markup/Artikel_Markup.h"

#include <QHash>

#include "platform/core/Error.h"
#include "platform/core/Vb.h"

using plat::InStr;
using plat::Len;
using plat::Mid;

namespace {

const QHash<QString, Tag_Art>& Feste_Tags() {
  static const QHash<QString, Tag_Art> tags = [] {
    QHash<QString, Tag_Art> t{
        {"B_F", Tag_Art::Fett},      {"B_K", Tag_Art::Kursiv},    {"B_U", Tag_Art::Unterstrichen},
        {"B_G", Tag_Art::Gross},     {"B_GG", Tag_Art::Groesser}, {"B_GGG", Tag_Art::Am_Groessten},
        {"B_H", Tag_Art::Hoch},      {"B_T", Tag_Art::Tief},      {"D", Tag_Art::Normal},
        {"NZ", Tag_Art::Neue_Zeile}, {"B_L", Tag_Art::Linie},     {"_", Tag_Art::Festes_Leerzeichen},
        {"END", Tag_Art::Link_Ende},
    };
    return t;
  }();
  return tags;
}

// The tab number of "T_0" to "T_20" exactly, else -1 ("T_21", "T_5 ", "T_05" are no tabs).
int Tab_Nummer(const QString& gross) {
  static const QHash<QString, int> tabs = [] {
    QHash<QString, int> t;
    for (int n = 0; n <= 20; ++n) t.insert(QStringLiteral("T_%1").arg(n), n);
    return t;
  }();
  return tabs.value(gross, -1);
}

// The anchor number of the rest of a "REF_" content, -1 when it is no index of Sprungziele.
int Anker_Nummer(const QString& rest) {
  double n = 0;
  if (!plat::tryStep([&] { n = plat::Round(plat::Val(rest)); })) return -1;
  return n >= 0 && n <= Sprungziel_Hoechstzahl ? int(n) : -1;
}

// One media tag at position p (1-based) of the text, rewritten into its link
// form; empty when the tag is malformed.
// The next 1-based position of a character at or after p, for searches whose
// p only grows: it is looked for again only once p has passed it, so a text
// with many tags is read once, not once per tag.
class Naechstes {
 public:
  Naechstes(const QString& Text, QChar Zeichen) : Text(Text), Zeichen(Zeichen) {}
  qsizetype ab(qsizetype p) {
    if (Gesucht_ab == 0 || p < Gesucht_ab || (Stelle != 0 && Stelle < p)) {
      Stelle = Text.indexOf(Zeichen, p - 1) + 1;
      Gesucht_ab = p;
    }
    return Stelle;
  }

 private:
  const QString& Text;
  QChar Zeichen;
  qsizetype Gesucht_ab = 0;
  qsizetype Stelle = 0;
};

QString Medientag_als_Link(const QString& Text, qsizetype p, const QString& Art, Naechstes& Tagende,
                           qsizetype& Ende) {
  const qsizetype g = Tagende.ab(p);
  if (g == 0) return {};
  // Separator and quotes are looked for inside the tag only.
  const QString Tag = Mid(Text, p, g - p + 1);
  if (InStr(2, Tag, QStringLiteral("<")) > 0) return {};
  const qsizetype s = InStr(Tag, QStringLiteral("\", \""));
  const qsizetype q = InStr(Tag, QStringLiteral("\""));
  if (s == 0 || s + 5 > Len(Tag)) return {};
  const QString Bezeichnung = Mid(Tag, s + 4, Len(Tag) - s - 5);
  const QString Verweis = Mid(Tag, q, s - q + 1);
  Ende = g;
  return QStringLiteral("<L_") + Art + QLatin1Char('_') + Verweis + QStringLiteral(",\"") + Bezeichnung +
         QStringLiteral("\">") + Bezeichnung + QStringLiteral("<END>");
}

// The media kind whose tag begins at 1-based position p ("<PIC" ...), or "".
QString Medienart_bei(const QString& Text, qsizetype p) {
  for (const char* Art : {"PIC", "SND", "MP3", "AVI", "TXT", "LNK"})
    if (QStringView(Text).mid(p, 3) == QLatin1String(Art)) return QString::fromLatin1(Art);
  return {};
}

QString Bildart_Bereinigen(const QString& Text, const QString& Anfang) {
  QString Ergebnis;
  qsizetype kopiert = 1;
  Naechstes Anfuehrungen(Text, QLatin1Char('"'));
  Naechstes Tagenden(Text, QLatin1Char('>'));
  for (qsizetype p = InStr(Text, Anfang); p > 0; p = InStr(p + 1, Text, Anfang)) {
    if (p < kopiert) continue;  // inside the head of the tag before
    const qsizetype Anfuehrung = Anfuehrungen.ab(p);
    const qsizetype Tagende = Tagenden.ab(p);
    if (Anfuehrung == 0 || (Tagende > 0 && Tagende < Anfuehrung)) continue;
    const QString Kopf = Mid(Text, p, Anfuehrung - p);
    if (!Kopf.contains(QLatin1Char(' '))) continue;
    Ergebnis += Mid(Text, kopiert, p - kopiert) + QString(Kopf).remove(QLatin1Char(' '));
    kopiert = Anfuehrung;
  }
  if (kopiert == 1) return Text;
  return Ergebnis + Mid(Text, kopiert);
}

}  // namespace

Markup_Tag Tag_Lesen(const QString& Inhalt) {
  const QString gross = plat::UCase(Inhalt);
  const auto fest = Feste_Tags().constFind(gross);
  if (fest != Feste_Tags().constEnd()) return {*fest, 0};
  if (const int n = Tab_Nummer(gross); n >= 0) return {Tag_Art::Tab, n};
  if (gross.startsWith(QLatin1String("L_")) || gross.startsWith(QLatin1String("GO_")))
    return {Tag_Art::Link_Start, 0};
  if (gross.startsWith(QLatin1String("REF_"))) return {Tag_Art::Anker, Anker_Nummer(Mid(gross, 5))};
  if (gross.startsWith(QLatin1String("PM")) || gross.startsWith(QLatin1String("PL")))
    return {Tag_Art::Bild, 0};
  return {};
}

QString Link_Ziel(const QString& Inhalt) {
  if (Len(Inhalt) < 3) return {};
  if (Inhalt.at(2).unicode() <= 57) return QStringLiteral("XXX") + plat::Trim(Mid(Inhalt, 3));
  if (plat::UCase(plat::Left(Inhalt, 3)) == QLatin1String("GO_"))
    return QStringLiteral("REF") + plat::Trim(Mid(Inhalt, 4));
  return plat::UCase(Mid(Inhalt, 3, 3)) + QLatin1Char(' ') + Mid(Inhalt, 7);
}

// One pass for all kinds: a rewritten tag holds no "<" that a later kind could find.
QString Medien_Tags_Umschreiben(const QString& Text) {
  QString Ergebnis;
  qsizetype kopiert = 1;  // next position of Text not yet in Ergebnis
  Naechstes Tagende(Text, QLatin1Char('>'));
  for (qsizetype p = InStr(Text, QStringLiteral("<")); p > 0; p = InStr(p + 1, Text, QStringLiteral("<"))) {
    if (p < kopiert) continue;
    const QString Art = Medienart_bei(Text, p);
    if (Art.isEmpty()) continue;
    qsizetype g = 0;
    const QString Link = Medientag_als_Link(Text, p, Art, Tagende, g);
    if (Link.isEmpty()) continue;
    Ergebnis += Mid(Text, kopiert, p - kopiert) + Link;
    kopiert = g + 1;
  }
  if (kopiert == 1) return Text;
  return Ergebnis + Mid(Text, kopiert);
}

QString Bild_Tags_Bereinigen(const QString& Text) {
  return Bildart_Bereinigen(Bildart_Bereinigen(Text, QStringLiteral("<PM")), QStringLiteral("<PL"));
}

QString Arbeitstext_Vorbereiten(const QString& Markup) {
  QString Text = Markup + QLatin1Char(' ');
  // Control characters other than tab and the line ends have no glyph.
  Text.removeIf([](QChar c) {
    return (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\r') &&
            c != QLatin1Char('\n')) ||
           c.unicode() == 0x7f;
  });
  // A line break is the pair CR LF; a CR or LF on its own is read as a blank.
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar c = Text.at(i);
    if (c == QLatin1Char('\r') && i + 1 < Text.size() && Text.at(i + 1) == QLatin1Char('\n')) {
      ++i;
    } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      Text[i] = QLatin1Char(' ');
    }
  }
  return Bild_Tags_Bereinigen(Medien_Tags_Umschreiben(Text));
}
