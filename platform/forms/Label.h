// VB's Label: a caption drawn in the label's font and ForeColor, measured with
// the same text metrics as the drawing surfaces. The text always starts at the
// top and wraps at word boundaries within the width (a word wider than the
// label is broken); AutoSize fits the label to its text: without WordWrap the
// width grows to the widest line, with WordWrap the height grows.
#pragma once

#include <QStringList>

#include "platform/forms/Control.h"

namespace plat {

class Label : public Control {
  Q_OBJECT

 public:
  explicit Label(QWidget* container = nullptr);

  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  bool WordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);
  // vbLeftJustify, vbRightJustify, vbCenter.
  int Alignment() const { return alignment_; }
  void setAlignment(int alignment);
  // 0 transparent, 1 opaque (BackColor behind the text).
  int BackStyle() const { return backStyle_; }
  void setBackStyle(int style);
  // 0 none, 1 fixed single (a one-pixel line).
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);
  // With UseMnemonic (the default) a single "&" is not shown and "&&" shows
  // as "&"; without it the caption is shown as it is.
  bool UseMnemonic() const { return useMnemonic_; }
  void setUseMnemonic(bool on);

  // The caption as shown, broken into the lines that are drawn.
  QStringList shownLines() const;
  // The width of a text in one line in the label's font, and the width that a
  // line may take inside the border, both in pixels.
  int textWidthPx(const QString& text) const;
  int lineWidthPx() const;

  void copyFrom(const Control& other) override;

 protected:
  void applyFont() override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QString shownText() const;
  void fit();

  QString caption_;
  bool autoSize_ = false;
  bool wordWrap_ = false;
  int alignment_ = 0;
  int backStyle_ = 1;
  int borderStyle_ = 0;
  bool useMnemonic_ = true;
  bool fitting_ = false;
};

// Breaks text into lines no wider than widthPx in the metrics' font: at line
// breaks (CR LF, CR, LF), then at blanks, breaking a single too-wide word
// between characters. widthPx <= 0 breaks only at line breaks.
QStringList wrapText(const QString& text, const TextMetrics& metrics, int widthPx);

}  // namespace plat
