// Reads RTF into a QTextDocument: the part of RTF that word processors write for formatted
// text (font and colour tables, sizes, bold, italic, underline, raised and lowered text,
// indents, alignment, tabs, breaks, Windows-1252 and Unicode characters, PNG, JPEG and DIB
// pictures). Unknown control words and destinations are skipped.
#pragma once

#include <QByteArray>

class QTextCursor;

namespace plat {

// Whether the data begins, after blanks, with an RTF header "{\rtf".
bool looksLikeRtf(const QByteArray& data);

// Inserts the RTF document at the cursor, replacing its selection, and leaves the cursor
// behind the inserted text. A paragraph mark at the very end ends the last paragraph and
// adds no empty one, as in word processors. Broken input (unclosed or stray braces, a cut-off
// escape, huge numbers, deep nesting) is read as far as it makes sense and never fails.
void readRtf(const QByteArray& rtf, QTextCursor& cursor);

}  // namespace plat
