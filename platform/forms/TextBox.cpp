/*
 * Puts one of two Qt editors inside a control and gives callers the same text, selection and
 * settings whichever is in use. After construction one of line_ and multi_ is set and the other is
 * null; switching replaces the editor, and install() puts the stored settings on the new one. The
 * multi-line editor holds a line break as one character while callers see CR LF, so its texts and
 * positions pass through the conversion helpers both ways. Text changes reach fireChange() through
 * the editor's textChanged signal.
 */
#include "platform/forms/TextBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTextBlock>

#include "platform/draw/Color.h"
#include "platform/forms/VbConstants.h"

namespace plat {

namespace {

// The editor counts a line break as one character, VB as two (CR LF).
int toEditorPos(const QString& vbText, int pos) {
  pos = std::clamp(pos, 0, int(vbText.size()));
  // Takes off one for each CR before the position: in "a", CR, LF, "b" position 3 becomes 1 + 1 =
  // 2. A position between CR and LF becomes the one before the break.
  return pos - int(vbText.left(pos).count(QLatin1Char('\r')));
}

int toVbPos(const QString& plain, int pos) {
  pos = std::clamp(pos, 0, int(plain.size()));
  // The reverse: in "a", LF, "b" position 2 becomes 3.
  return pos + int(plain.left(pos).count(QLatin1Char('\n')));
}

QString toVbText(QString plain) { return plain.replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }

QString toPlain(QString text) {
  // The pairs must go first; replacing single CRs before them would turn each CR LF into two
  // breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

int selLengthOf(const QTextCursor& c, const QString& plain) {
  // Converts both ends before subtracting, so a break inside the selection counts as two.
  return toVbPos(plain, c.selectionEnd()) - toVbPos(plain, c.selectionStart());
}

Qt::Alignment qtAlignment(int alignment) {
  if (alignment == vbRightJustify) return Qt::AlignRight | Qt::AlignVCenter;
  if (alignment == vbCenter) return Qt::AlignHCenter | Qt::AlignVCenter;
  // Values other than right and centre fall back to left.
  return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

TextBox::TextBox(QWidget* container) : Control(container) {
  setForeColor(sysColor::WindowText);
  setBackColor(sysColor::Window);
  setMousePointer(vbDefault);
  auto* line = new QLineEdit(this);
  line_ = line;
  install(line);
  connect(line, &QLineEdit::textChanged, this, [this] { fireChange(); });
}

QWidget* TextBox::editor() const {
  if (multi_) return multi_;
  return line_;
}

void TextBox::install(QWidget* editor) {
  editor->setGeometry(rect());
  editor->setFocusPolicy(Qt::StrongFocus);
  editor->setPalette(palette());
  editor->setFont(font());
  // Focus given to the control goes on to the editor, which takes the keys.
  setFocusProxy(editor);
  forwardInputOf(editor, true);
  editor->show();
  // A new editor starts with Qt's defaults, so the stored values are applied again through their
  // own setters.
  setBorderStyle(borderStyle_);
  setLocked(locked_);
  setMaxLength(maxLength_);
  setAlignment(alignment_);
}

QString TextBox::Text() const { return multi_ ? toVbText(multi_->toPlainText()) : line_->text(); }

void TextBox::setText(const QString& text) {
  if (multi_)
    multi_->setPlainText(toPlain(text));
  else
    line_->setText(text);
}

void TextBox::setMaxLength(int length) {
  maxLength_ = std::max(0, length);
  // QLineEdit has no "unlimited" value, so 0 is mapped to 32767, its default maximum.
  if (line_) line_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
  enforceMaxLength();
}

void TextBox::enforceMaxLength() {
  // QPlainTextEdit has no length limit of its own, so the text is cut after the change. The limit
  // counts CR LF as two: with 4, the text "a", CR, LF, "bc" loses its "c".
  if (!multi_ || maxLength_ <= 0) return;
  const QString vb = Text();
  if (vb.size() <= maxLength_) return;
  // Without the blocker the replacement would emit textChanged and come back in here; the
  // textChanged handler still fires Change once afterwards.
  const QSignalBlocker block(multi_);
  multi_->setPlainText(toPlain(vb.left(maxLength_)));
  // setPlainText() leaves the cursor at the start, where further typing would go in front of the
  // text.
  multi_->moveCursor(QTextCursor::End);
}

void TextBox::setBorderStyle(int style) {
  borderStyle_ = style;
  if (line_) line_->setFrame(style != 0);
  if (multi_) multi_->setFrameShape(style != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextBox::setLocked(bool on) {
  locked_ = on;
  if (line_) line_->setReadOnly(on);
  if (multi_) multi_->setReadOnly(on);
}

void TextBox::setMultiLine(bool on) {
  if (on == MultiLine()) return;
  // Must be read before the editor that holds it is deleted.
  const QString text = Text();
  delete editor();
  line_ = nullptr;
  multi_ = nullptr;
  if (on) {
    auto* multi = new QPlainTextEdit(this);
    multi_ = multi;
    // Set before the signal is connected, so carrying the text over fires no Change; the same
    // order holds for the one-line editor below.
    multi->setPlainText(toPlain(text));
    connect(multi, &QPlainTextEdit::textChanged, this, [this] {
      enforceMaxLength();
      fireChange();
    });
    install(multi);
  } else {
    auto* line = new QLineEdit(this);
    line_ = line;
    line->setText(text);
    connect(line, &QLineEdit::textChanged, this, [this] { fireChange(); });
    install(line);
  }
}

void TextBox::setAlignment(int alignment) {
  alignment_ = alignment;
  // Only the one-line editor is aligned; the value is kept for a later switch back to it.
  if (line_) line_->setAlignment(qtAlignment(alignment));
}

int TextBox::SelStart() const {
  // With a selection the cursor may stand at either end, so the start of the selection is asked
  // for instead.
  if (line_) return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
  const QTextCursor c = multi_->textCursor();
  return toVbPos(multi_->toPlainText(), c.selectionStart());
}

void TextBox::setSelStart(int start) {
  if (line_) {
    line_->setCursorPosition(std::clamp(start, 0, int(line_->text().size())));
    return;
  }
  QTextCursor c = multi_->textCursor();
  // Moving without KeepAnchor also drops the selection, so callers set the start before the
  // length.
  c.setPosition(toEditorPos(Text(), start));
  multi_->setTextCursor(c);
}

int TextBox::SelLength() const {
  if (line_) return int(line_->selectedText().size());
  return selLengthOf(multi_->textCursor(), multi_->toPlainText());
}

void TextBox::setSelLength(int length) {
  const int start = SelStart();
  if (line_) {
    // Cuts the length at the end of the text: 10 characters, start 8 and length 5 select 2.
    line_->setSelection(start, std::clamp(length, 0, int(line_->text().size()) - start));
    return;
  }
  const QString vb = Text();
  QTextCursor c = multi_->textCursor();
  c.setPosition(toEditorPos(vb, start));
  // The anchor stays at the start set above; an end beyond the text is clamped by toEditorPos().
  c.setPosition(toEditorPos(vb, start + std::max(0, length)), QTextCursor::KeepAnchor);
  multi_->setTextCursor(c);
}

QString TextBox::SelText() const {
  if (line_) return line_->selectedText();
  // QTextCursor gives breaks in a selection as paragraph separators (U+2029), which have to become
  // LF before toVbText() can see them.
  return toVbText(multi_->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

void TextBox::setSelText(const QString& text) {
  if (line_) {
    // Replaces the selection, or inserts at the cursor when there is none.
    line_->insert(text);
    return;
  }
  multi_->textCursor().insertText(toPlain(text));
}

void TextBox::copyFrom(const Control& other) {
  Control::copyFrom(other);
  auto* box = qobject_cast<const TextBox*>(&other);
  if (!box) return;
  // The mode comes first, since it decides which editor the other setters reach; the text comes
  // last, so that the copied limit already applies to it.
  setMultiLine(box->MultiLine());
  setBorderStyle(box->borderStyle_);
  setLocked(box->locked_);
  setMaxLength(box->maxLength_);
  setAlignment(box->alignment_);
  setText(box->Text());
}

void TextBox::applyFont() {
  Control::applyFont();
  // There may be no editor yet: the constructor sets the colours before it creates one.
  if (QWidget* e = editor()) e->setFont(font());
}

void TextBox::applyColors() {
  Control::applyColors();
  if (QWidget* e = editor()) e->setPalette(palette());
}

void TextBox::resizeEvent(QResizeEvent* e) {
  Control::resizeEvent(e);
  editor()->setGeometry(rect());
}

}  // namespace plat
