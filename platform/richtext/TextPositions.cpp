/*
 * Both conversions walk the text blocks from the start of the document and add up widths, so their
 * cost grows with the position asked for. unitWidth sets what a character counts and appendUnits
 * writes just as many characters, which keeps positions and extracted text in step.
 */
#include "platform/richtext/TextPositions.h"

#include <QTextBlock>
#include <QTextDocument>

namespace plat::richtext {

namespace {

// Must equal the length of the "\r\n" that the functions below append for a line separator or a
// block end.
constexpr int kBreakWidth = 2;

int unitWidth(QChar c) {
  if (c == QChar::LineSeparator) return kBreakWidth;
  if (c == QChar::ObjectReplacementCharacter) return 0;
  return 1;
}

int widthOf(const QString& s, int count) {
  int width = 0;
  for (int i = 0; i < count; ++i) width += unitWidth(s[i]);
  return width;
}

void appendUnits(QString& out, const QString& s) {
  for (QChar c : s) {
    if (c == QChar::LineSeparator)
      out += QLatin1String("\r\n");
    else if (c != QChar::ObjectReplacementCharacter)
      out += c;
  }
}

}  // namespace

QString plainText(const QTextDocument& doc) { return plainText(doc, 0, doc.characterCount()); }

QString plainText(const QTextDocument& doc, int from, int to) {
  QString out;
  for (QTextBlock b = doc.findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
    const QString s = b.text();
    const int start = qMax(from - b.position(), 0);
    const int end = qMin(to - b.position(), int(s.size()));
    if (end > start) appendUnits(out, s.mid(start, end - start));
    // The break after a block sits at this position and is added only when the range covers it;
    // the last block has none.
    const int separator = b.position() + s.size();
    if (b.next().isValid() && separator >= from && separator < to) out += QLatin1String("\r\n");
  }
  return out;
}

int textLength(const QTextDocument& doc) { return textPosition(doc, doc.characterCount()); }

int documentPosition(const QTextDocument& doc, int textPos) {
  int offset = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const QString s = b.text();
    for (int i = 0; i < s.size(); ++i) {
      // Testing before adding puts a position between CR and LF on the next character: in "a",
      // separator, "b", text position 2 gives index 2, the "b".
      if (offset >= textPos) return b.position() + i;
      offset += unitWidth(s[i]);
    }
    if (offset >= textPos || !b.next().isValid()) return b.position() + s.size();
    offset += kBreakWidth;
  }
  return 0;
}

int textPosition(const QTextDocument& doc, int docPos) {
  int offset = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const QString s = b.text();
    // The last block also takes positions beyond the end, clamped to its length; textLength relies
    // on this.
    if (docPos <= b.position() + s.size() || !b.next().isValid())
      return offset + widthOf(s, qBound(0, docPos - b.position(), int(s.size())));
    offset += widthOf(s, s.size()) + kBreakWidth;
  }
  return offset;
}

}  // namespace plat::richtext
