/*
 * Turns article markup into searchable or readable plain text and headwords into folded keys, one
 * character at a time. The two markup functions share one scanner and differ only in whether
 * punctuation survives. Nothing here keeps state between calls.
 */
#include "tools/builder/Text.h"

namespace tools {

namespace {

// With punctuation dropped, "Haus,<NZ>Hof" becomes " Haus Hof ": the comma gives a blank and the
// one for the tag is swallowed. With punctuation kept it becomes " Haus, Hof ". Empty markup gives
// a single blank.
QString plainTextOf(const QString& markup, bool keepPunctuation) {
  // The leading blank also lets the check for a doubled blank work from the first character on.
  QString out(1, ' ');
  out.reserve(markup.size() + 2);
  bool inTag = false;
  for (QChar c : markup) {
    if (inTag) {
      if (c == '>') inTag = false;
      continue;
    }
    // A tag counts as a blank, so words parted only by a line break tag do not run together. If no
    // closing bracket follows, the rest of the text is skipped.
    if (c == '<') {
      inTag = true;
      // Hyphen and apostrophe stay even in the search text, as they belong to the inside of words.
      c = ' ';
    } else if (!keepPunctuation && c.isPunct() && c != '-' && c != '\'') {
      c = ' ';
    } else if (c.isSpace()) {
      c = ' ';
    }
    if (c == ' ' && out.endsWith(' ')) continue;
    out += c;
  }
  if (!out.endsWith(' ')) out += ' ';
  return out;
}

}  // namespace

QString fullText(const QString& markup) { return plainTextOf(markup, false); }

QString plainText(const QString& markup) { return plainTextOf(markup, true); }

QString sortKey(const QString& headword) {
  QString key;
  key.reserve(headword.size());
  // Lowering the case first means that the cases below need only the small letters: "Äpfel"
  // becomes "äpfel" and then "apfel".
  for (QChar c : headword.toLower()) {
    switch (c.unicode()) {
      case '_':
      case '\'':
      case '`':
      case 0x00B4:
        // Goes on with the next character of the loop, so nothing is added to the key.
        continue;
      case 0x00E4:
        key += 'a';
        break;  // ä
      case 0x00F6:
        key += 'o';
        break;  // ö
      case 0x00FC:
        key += 'u';
        break;  // ü
      case 0x00E7:
        key += 'c';
        break;  // ç
      default:
        key += c;
    }
  }
  return key;
}

}  // namespace tools
