// The article markup: plain text with tags in angle brackets. This module
// knows the tags (what a tag's content means), the link targets that a
// rendered page reports (Link_Ziel), and the two rewritings that prepare a
// text for the layout: media tags become links, picture tags lose their blanks.
#pragma once

#include <QString>

// A text in the article markup (field Artikel, info texts, assembled pages).
using Artikel_Markup = QString;

// What a tag does, read from its content in upper case.
enum class Tag_Art {
  Unbekannt,           // any other content, also "<>": takes no room, draws nothing
  Fett,                // "B_F"
  Kursiv,              // "B_K"
  Unterstrichen,       // "B_U"
  Gross,               // "B_G"
  Groesser,            // "B_GG"
  Am_Groessten,        // "B_GGG"
  Hoch,                // "B_H"
  Tief,                // "B_T"
  Normal,              // "D"
  Neue_Zeile,          // "NZ"
  Linie,               // "B_L"
  Tab,                 // "T_0" to "T_20"; Zahl = n
  Festes_Leerzeichen,  // "_"
  Link_Start,          // begins with "L_" or "GO_"
  Link_Ende,           // "END"
  Anker,               // begins with "REF_"; Zahl = the anchor (-1 when outside 0 to 200)
  Bild,                // begins with "PM" or "PL"
};

struct Markup_Tag {
  Tag_Art Art = Tag_Art::Unbekannt;
  int Zahl = 0;
};

// The highest anchor number (Sprungziele has 0 to 200).
inline constexpr int Sprungziel_Hoechstzahl = 200;

// The meaning of a tag content (the text between "<" and ">"), compared in
// upper case.
Markup_Tag Tag_Lesen(const QString& Inhalt);

// The Link_Ziel of a link start tag, its content as written:
//   article link (third character a code of 57 or less): "XXX" + the rest after "L_", trimmed;
//   jump "GO_" n: "REF" + the rest after "GO_", trimmed;
//   media link "L_PIC_...": the kind in upper case, a blank, the content from its 7th character.
// A content too short to name a target ("L_") gives "" (not clickable).
QString Link_Ziel(const QString& Inhalt);

// Rewrites every media tag (exact case "<PIC", "<SND", "<MP3", "<AVI", "<TXT",
// "<LNK") into the equivalent link: "<L_" kind "_" "reference","label" ">" label "<END>".
// A malformed media tag (no closing ">", no exact separator quote-comma-blank-quote
// inside it, or a "<" inside it) stays as it is and is ignored like any unknown tag.
QString Medien_Tags_Umschreiben(const QString& Text);

// Removes the blanks between "<PM" or "<PL" (exact case) and the tag's first
// double quote. Tags without a quote before their ">" stay as they are.
QString Bild_Tags_Bereinigen(const QString& Text);

// The text the layout reads: the markup with one blank appended, media and
// picture tags rewritten, and every lone CR or LF (one that is not part of a
// CR LF pair) made a blank, so that each line break is a CR LF pair.
QString Arbeitstext_Vorbereiten(const QString& Markup);
