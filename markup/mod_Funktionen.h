// The markup converters of mod_Funktionen: article markup to plain text (for
// the e-mail) and to formatted rich text (for the editor, papers, saving and
// printing). Neither lays out or draws anything.
#pragma once

#include <QString>

#include "markup/Artikel_Markup.h"

namespace plat {
class RichTextBox;
}

// The plain text: the text between tags, "_" as a blank, "NZ" as CR LF, and
// the label of each PIC, SND, TXT, AVI and MP3 tag; every other tag (also a
// lower-case one) is dropped. A "<" without a ">" after it ends the text there.
QString Tags_Entfernen(const Artikel_Markup& Markup);

// Replaces the box's content with the title (Skalierung x Titelschrift,
// underlined except for the descenders q p j y g after its first character),
// two line breaks and the markup as formatted text: Arial at Grundschrift;
// bold, italic and underline; raised and lowered text at half size; links,
// jumps and media labels in Lexikon_Farbe3; "NZ" and "B_L" as line breaks;
// "T_1" indents by 1/20 of the box's width until "T_0"; the right margin at
// 0.95 of the box's width. A "<" without a ">" after it ends the text there.
void RTF_Konvertierung(plat::RichTextBox& Box, const Artikel_Markup& Markup, const QString& Titel);
