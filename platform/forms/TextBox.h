// VB's TextBox: a one-line editor, or a multi-line one with MultiLine. Text,
// MaxLength (user input stops there), BorderStyle, Locked, Alignment and the
// selection (SelStart/SelLength/SelText, 0-based, a line break counting as
// its two characters CR LF). Change fires on every change of the text, also
// by code; KeyDown/KeyPress/KeyUp see each key first and may swallow or
// replace it.
#pragma once

#include "platform/forms/Control.h"

class QLineEdit;
class QPlainTextEdit;

namespace plat {

class TextBox : public Control {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* container = nullptr);

  QString Text() const;
  void setText(const QString& text);
  // 0: no limit.
  int MaxLength() const { return maxLength_; }
  void setMaxLength(int length);
  // 0 none, 1 fixed single.
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);
  bool Locked() const { return locked_; }
  void setLocked(bool on);
  bool MultiLine() const { return multi_ != nullptr; }
  // A design property: switching keeps the text.
  void setMultiLine(bool on);
  int Alignment() const { return alignment_; }
  void setAlignment(int alignment);

  int SelStart() const;
  void setSelStart(int start);
  int SelLength() const;
  void setSelLength(int length);
  QString SelText() const;
  void setSelText(const QString& text);

  void copyFrom(const Control& other) override;

 protected:
  void applyFont() override;
  void applyColors() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QWidget* editor() const;
  void install(QWidget* editor);
  void enforceMaxLength();

  QLineEdit* line_ = nullptr;
  QPlainTextEdit* multi_ = nullptr;
  int maxLength_ = 0;
  int borderStyle_ = 1;
  bool locked_ = false;
  int alignment_ = 0;
};

}  // namespace plat
