// VB's standard buttons: CheckBox (Value 0 unchecked, 1 checked, 2 grayed),
// OptionButton (Value true/false; one per container is chosen) and
// CommandButton (Caption with "&" access key; Style 1 graphical shows its
// BackColor). Click fires when a check box's or option button's value
// changes (by the user or by code) and when a command button is pressed and
// released.
#pragma once

#include "platform/forms/Control.h"

class QCheckBox;
class QRadioButton;
class QPushButton;

namespace plat {

class CheckBox : public Control {
  Q_OBJECT

 public:
  explicit CheckBox(QWidget* container = nullptr);
  QString Caption() const;
  void setCaption(const QString& caption);
  int Value() const;
  void setValue(int value);
  void copyFrom(const Control& other) override;

 protected:
  void applyFont() override;
  void applyColors() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QCheckBox* box_;
};

class OptionButton : public Control {
  Q_OBJECT

 public:
  explicit OptionButton(QWidget* container = nullptr);
  QString Caption() const;
  void setCaption(const QString& caption);
  bool Value() const;
  void setValue(bool on);
  void copyFrom(const Control& other) override;

 protected:
  void applyFont() override;
  void applyColors() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QRadioButton* button_;
};

class CommandButton : public Control {
  Q_OBJECT

 public:
  explicit CommandButton(QWidget* container = nullptr);
  QString Caption() const;
  void setCaption(const QString& caption);
  // 0 standard, 1 graphical (shows BackColor).
  int Style() const { return style_; }
  void setStyle(int style);
  // Presses the button from code (VB's Value = True): fires Click.
  void setValue(bool on);
  void copyFrom(const Control& other) override;

 protected:
  void applyFont() override;
  void applyColors() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void fitCaption();

  QPushButton* button_;
  QString caption_;
  int style_ = 0;
};

}  // namespace plat
