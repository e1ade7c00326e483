/*
 * Offers one document through text, RTF, selection and format properties, with lengths in twips
 * and positions counted in the plain text. Setters of the whole content go through
 * replaceContent(), which silences changed() and clears the undo history; edits to the selection
 * go through text cursors instead. The character setters share changeCharFormat(), and their
 * getters read formatAtSelection(). Cursor positions belong to the document, so the selection
 * properties translate them with textPosition() and documentPosition().
 */
#include "platform/richtext/RichTextBox.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextOption>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "platform/core/Ansi.h"
#include "platform/core/Error.h"
#include "platform/richtext/Formats.h"
#include "platform/richtext/RichTextArea.h"
#include "platform/richtext/RtfClipboard.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/richtext/TextPositions.h"
#include "platform/sys/Files.h"

namespace plat {

RichTextBox::RichTextBox(QWidget* parent) : QWidget(parent), area_(new RichTextArea(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(area_);
  // Focus given to the box goes on to the editing area, which takes the keys.
  setFocusProxy(area_);
  // Qt sends this signal while the change is being made, so the counter still shows whether the
  // program caused it.
  connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
    if (programChanges_ == 0 && (removed || added)) emit changed();
  });
  applyHideSelection();
}

RichTextBox::~RichTextBox() = default;

QTextDocument* RichTextBox::document() const { return area_->document(); }

// A count and not a flag, so that nested calls stay silent until the outermost one ends. The guard
// lowers it even when change() throws.
void RichTextBox::withoutChangeEvent(const std::function<void()>& change) {
  struct Guard {
    int& count;
    explicit Guard(int& c) : count(++c) {}
    ~Guard() { --count; }
  } guard(programChanges_);
  change();
}

void RichTextBox::replaceContent(const std::function<void()>& replace) {
  withoutChangeEvent(replace);
  // Without this the user could undo back into the former content.
  document()->clearUndoRedoStacks();
}

// ---- content

QString RichTextBox::textRtf() const { return QString::fromLatin1(writeRtf(*document())); }

void RichTextBox::setTextRtf(const QString& rtf) {
  if (rtf.isEmpty()) {
    replaceContent([this] { area_->clear(); });
    return;
  }
  const QByteArray bytes = rtfBytes(rtf);
  // The plain-text branch passes on the string as given and not its bytes, so no encoding comes
  // between.
  if (looksLikeRtf(bytes))
    loadRtfOrText(bytes);
  else
    setText(rtf);
}

void RichTextBox::loadRtfOrText(const QByteArray& bytes) {
  // Content decides here, not the caller: a plain file that loadFile() was told to read as RTF
  // still shows as text.
  if (!looksLikeRtf(bytes)) {
    setText(fromAnsi(bytes));
    return;
  }
  replaceContent([&] {
    area_->clear();
    QTextCursor c(document());
    readRtf(bytes, c);
    // A new cursor stands at position 0, so the loaded document starts with the caret at its top
    // and nothing selected.
    area_->setTextCursor(QTextCursor(document()));
  });
}

QString RichTextBox::text() const { return richtext::plainText(*document()); }

void RichTextBox::setText(const QString& text) {
  // Both formats are read before the document is cleared, as the new text is to look like the text
  // at the old cursor.
  const QTextCharFormat format = area_->currentCharFormat();
  const QTextBlockFormat blockFormat = area_->textCursor().blockFormat();
  QString normalized = text;
  // CR LF goes first, or a pair would make two paragraphs.
  normalized.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QChar('\r'), QChar('\n'));
  replaceContent([&] {
    document()->clear();
    QTextCursor c(document());
    c.setBlockFormat(blockFormat);
    // An empty paragraph takes its font from here, so setting an empty text keeps the format as
    // well.
    c.setBlockCharFormat(format);
    c.insertText(normalized, format);
    area_->setTextCursor(QTextCursor(document()));
    area_->setCurrentCharFormat(format);
  });
}

// ---- selection

int RichTextBox::selStart() const {
  return richtext::textPosition(*document(), area_->textCursor().selectionStart());
}

void RichTextBox::setSelStart(int start) {
  QTextCursor c = area_->textCursor();
  // Moving without KeepAnchor drops the selection, so a caller sets the start first and the length
  // after it.
  c.setPosition(richtext::documentPosition(*document(), qMax(start, 0)));
  area_->setTextCursor(c);
}

int RichTextBox::selLength() const {
  const QTextCursor c = area_->textCursor();
  // Both ends are translated before subtracting, which gives the unit that setSelLength() takes.
  return richtext::textPosition(*document(), c.selectionEnd()) -
         richtext::textPosition(*document(), c.selectionStart());
}

void RichTextBox::setSelLength(int length) {
  const int start = selStart();
  QTextCursor c = area_->textCursor();
  c.setPosition(richtext::documentPosition(*document(), start));
  // Added in 64 bits and capped: start 10 with length INT_MAX gives INT_MAX instead of
  // overflowing. A negative length counts as 0.
  const int end = int(qMin<qint64>(qint64(start) + qMax(length, 0), INT_MAX));
  c.setPosition(richtext::documentPosition(*document(), end), QTextCursor::KeepAnchor);
  area_->setTextCursor(c);
}

QString RichTextBox::selText() const {
  const QTextCursor c = area_->textCursor();
  return richtext::plainText(*document(), c.selectionStart(), c.selectionEnd());
}

void RichTextBox::selectAll() { area_->selectAll(); }

void RichTextBox::copy() const { area_->copy(); }

QString RichTextBox::selRtf() const {
  const QTextCursor c = area_->textCursor();
  return QString::fromLatin1(writeRtf(*document(), c.selectionStart(), c.selectionEnd()));
}

void RichTextBox::setSelRtf(const QString& rtf) {
  // textCursor() returns a copy that carries the selection; insertText() replaces what it selects,
  // and the copy has to be set back for the area's caret to follow.
  QTextCursor c = area_->textCursor();
  const QByteArray bytes = rtfBytes(rtf);
  if (looksLikeRtf(bytes))
    readRtf(bytes, c);
  else
    c.insertText(rtf);
  area_->setTextCursor(c);
}

// ---- character formats

QTextCharFormat RichTextBox::formatAtSelection() const {
  const QTextCursor selection = area_->textCursor();
  // Without a selection this is the format of the next typed character, including one just chosen
  // through changeCharFormat().
  if (!selection.hasSelection()) return area_->currentCharFormat();
  QTextCursor c(document());
  // charFormat() describes the character before the cursor, so a selection from 5 is read at 6,
  // its first character.
  c.setPosition(selection.selectionStart() + 1);
  return c.charFormat();
}

// Changes every piece of the selection on its own, so that formats computed from the whole
// format (the drawn offset of raised text depends on the font) stay right.
void RichTextBox::changeCharFormat(const std::function<void(QTextCharFormat&)>& change) {
  QTextCursor selection = area_->textCursor();
  if (!selection.hasSelection()) {
    QTextCharFormat f = area_->currentCharFormat();
    change(f);
    area_->setCurrentCharFormat(f);
    // A length of 1 is the paragraph separator alone. With no text to carry the format, the
    // paragraph itself stores it, so that it survives when the cursor moves away.
    if (selection.block().length() == 1) selection.setBlockCharFormat(f);
    return;
  }
  const int start = selection.selectionStart();
  const int end = selection.selectionEnd();
  struct Piece {
    int from, to;
    QTextCharFormat format;
  };
  // Pieces are gathered first and changed afterwards, because a format change can split or join
  // fragments under the iterators.
  QList<Piece> pieces;
  for (QTextBlock b = document()->findBlock(start); b.isValid() && b.position() < end; b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      // Clips the fragment to the selection: with 3 to 10 selected, a fragment from 8 to 13 gives
      // the piece 8 to 10.
      const int from = qMax(start, frag.position());
      const int to = qMin(end, frag.position() + frag.length());
      if (from < to) pieces.append({from, to, frag.charFormat()});
    }
  }
  QTextCursor c(document());
  // One edit block makes the change a single undo step. Formats do not alter text lengths, so the
  // gathered positions hold throughout the loop.
  c.beginEditBlock();
  for (Piece& p : pieces) {
    change(p.format);
    c.setPosition(p.from);
    c.setPosition(p.to, QTextCursor::KeepAnchor);
    c.setCharFormat(p.format);
  }
  c.endEditBlock();
}

QString RichTextBox::selFontName() const {
  const QStringList families = formatAtSelection().fontFamilies().toStringList();
  // A format that names no family shows in the document's default font, so that one is reported.
  return families.isEmpty() ? document()->defaultFont().family() : families.first();
}

void RichTextBox::setSelFontName(const QString& name) {
  changeCharFormat([&](QTextCharFormat& f) {
    f.setFontFamilies({name});
    // The drawn offset is a percentage of the font's height, so a change of family, size or weight
    // has to recompute it from the stored twips.
    richtext::refreshCharOffset(f);
  });
}

double RichTextBox::selFontSize() const {
  const double points = formatAtSelection().fontPointSize();
  // fontPointSize() is 0 when the format sets no size of its own.
  return points > 0 ? points : document()->defaultFont().pointSizeF();
}

void RichTextBox::setSelFontSize(double points) {
  changeCharFormat([&](QTextCharFormat& f) {
    f.setFontPointSize(points);
    richtext::refreshCharOffset(f);
  });
}

// Weights from DemiBold up count as bold, although setSelBold() writes just Bold or Normal.
bool RichTextBox::selBold() const { return formatAtSelection().fontWeight() >= QFont::DemiBold; }

void RichTextBox::setSelBold(bool on) {
  changeCharFormat([&](QTextCharFormat& f) {
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    richtext::refreshCharOffset(f);
  });
}

bool RichTextBox::selItalic() const { return formatAtSelection().fontItalic(); }

void RichTextBox::setSelItalic(bool on) {
  changeCharFormat([&](QTextCharFormat& f) { f.setFontItalic(on); });
}

bool RichTextBox::selUnderline() const { return formatAtSelection().fontUnderline(); }

void RichTextBox::setSelUnderline(bool on) {
  changeCharFormat([&](QTextCharFormat& f) { f.setFontUnderline(on); });
}

quint32 RichTextBox::selColor() const {
  const QBrush brush = formatAtSelection().foreground();
  // A format without a brush has no colour of its own and is reported as 0, black.
  return brush.style() == Qt::NoBrush ? 0 : richtext::rgbFromColor(brush.color());
}

void RichTextBox::setSelColor(quint32 rgb) {
  changeCharFormat([&](QTextCharFormat& f) { f.setForeground(richtext::colorFromRgb(rgb)); });
}

int RichTextBox::selCharOffset() const { return richtext::charOffset(formatAtSelection()); }

void RichTextBox::setSelCharOffset(int twips) {
  changeCharFormat([&](QTextCharFormat& f) { richtext::setCharOffset(f, twips); });
}

// ---- paragraphs

int RichTextBox::selIndent() const {
  QTextCursor c(document());
  // Reads the paragraph where the selection starts; the area's own cursor would give the one at
  // its moving end, which may be the last.
  c.setPosition(area_->textCursor().selectionStart());
  return richtext::twipsFromPixels(c.blockFormat().leftMargin());
}

void RichTextBox::setSelIndent(int twips) {
  // Holds nothing but the margin, so merging it changes that one setting in the selected
  // paragraphs and leaves their tabs and alignment.
  QTextBlockFormat f;
  f.setLeftMargin(richtext::pixelsFromTwips(twips));
  area_->textCursor().mergeBlockFormat(f);
}

QList<int> RichTextBox::selTabs() const {
  QTextCursor c(document());
  c.setPosition(area_->textCursor().selectionStart());
  QList<int> twips;
  for (const QTextOption::Tab& t : c.blockFormat().tabPositions())
    twips << richtext::twipsFromPixels(t.position);
  return twips;
}

void RichTextBox::setSelTabs(const QList<int>& twips) {
  QList<int> sorted = twips;
  // Sorted so that the stored stops run from left to right whatever order the caller gives; the
  // caller's list is left untouched.
  std::sort(sorted.begin(), sorted.end());
  QList<QTextOption::Tab> tabs;
  for (int t : sorted) tabs << QTextOption::Tab(richtext::pixelsFromTwips(t), QTextOption::LeftTab);
  QTextBlockFormat f;
  f.setTabPositions(tabs);
  area_->textCursor().mergeBlockFormat(f);
}

// ---- appearance

int RichTextBox::rightMargin() const { return rightMargin_; }

void RichTextBox::setRightMargin(int twips) {
  // 0, also for negative input, means wrapping at the widget's width. 1500 twips wrap at 100
  // pixels, and the lower bound of 1 catches tiny values: 7 twips would round to 0.
  rightMargin_ = qMax(twips, 0);
  if (rightMargin_ > 0) {
    area_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    area_->setLineWrapColumnOrWidth(qMax(1, qRound(richtext::pixelsFromTwips(rightMargin_))));
  } else {
    area_->setLineWrapMode(QTextEdit::WidgetWidth);
  }
}

bool RichTextBox::hideSelection() const { return hideSelection_; }

void RichTextBox::setHideSelection(bool hide) {
  hideSelection_ = hide;
  applyHideSelection();
}

void RichTextBox::applyHideSelection() {
  QPalette pal = area_->palette();
  // The normal colours come from the application's palette, because hiding overwrites the area's
  // own.
  const QPalette standard = QApplication::palette(area_);
  if (hideSelection_) {
    // The selection itself remains; in the inactive state it is painted with the colours of
    // ordinary text and so cannot be told apart.
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Inactive, QPalette::Base));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Inactive, QPalette::Text));
  } else {
    pal.setColor(QPalette::Inactive, QPalette::Highlight,
                 standard.color(QPalette::Inactive, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 standard.color(QPalette::Inactive, QPalette::HighlightedText));
  }
  area_->setPalette(pal);
}

bool RichTextBox::locked() const { return area_->isReadOnly(); }

void RichTextBox::setLocked(bool locked) { area_->setReadOnly(locked); }

// ---- files

QByteArray RichTextBox::readFileBytes(const QString& path) { return readFile(path, kMaxTextFileBytes); }

void RichTextBox::writeFileBytes(const QString& path, const QByteArray& bytes) { writeFile(path, bytes); }

void RichTextBox::loadFile(const QString& path, int type) {
  const QByteArray bytes = readFileBytes(path);
  // As TextFile, RTF source is shown as it stands, with its control words.
  if (type == TextFile)
    setText(fromAnsi(bytes));
  else
    loadRtfOrText(bytes);
}

void RichTextBox::saveFile(const QString& path, int type) const {
  // As TextFile the formatting is lost, and the text is written in the ANSI encoding that
  // loadFile() reads back.
  writeFileBytes(path, type == TextFile ? toAnsi(text()) : writeRtf(*document()));
}

}  // namespace plat
