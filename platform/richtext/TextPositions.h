// Character positions as Windows counts them in a rich-text control's Text: every paragraph
// or line break is its two characters CR LF, and embedded pictures count nothing. The
// document's own positions count a break as one. All conversions happen here.
#pragma once

#include <QString>

class QTextDocument;

namespace plat::richtext {

// The text with CR LF breaks, pictures left out.
QString plainText(const QTextDocument& doc);
// The text between two document positions.
QString plainText(const QTextDocument& doc, int from, int to);
int textLength(const QTextDocument& doc);

// A text position inside a CR LF pair maps behind the break.
int documentPosition(const QTextDocument& doc, int textPosition);
int textPosition(const QTextDocument& doc, int documentPosition);

}  // namespace plat::richtext
