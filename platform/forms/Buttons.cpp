/*
 * Wraps one Qt button widget inside each VB control: Qt draws and toggles it, while the Control
 * base supplies geometry, events and colours. Mouse, key and focus events of the inner widget
 * reach the handlers through the base's event filter, but Click comes from the Qt signals
 * stateChanged, toggled and clicked. Font, palette and size changes arrive at the control first
 * and are handed on by applyFont, applyColors and resizeEvent. Captions and values live in the Qt
 * widget, except that the command button keeps its own unbroken caption.
 */
#include "platform/forms/Buttons.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>

#include "platform/draw/Color.h"
#include "platform/forms/VbConstants.h"

namespace plat {

namespace {

// The Qt button inside a control follows the control's font and colours.
void adopt(Control* control, QWidget* inner) {
  // No layout manages the inner widget; it covers the control by this call and by each later
  // resizeEvent.
  inner->setGeometry(control->rect());
  inner->setFont(control->font());
  inner->setPalette(control->palette());
  inner->setAutoFillBackground(true);
}

// Grey is a state only code sets: a click ticks an empty or grey box and
// empties a ticked one, as a Windows check box does.
class TwoStateClickBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  // Setting the state emits stateChanged, so a user's click reaches fireClick by the same way as a
  // change from code.
  void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

}  // namespace

// ------------------------------------------------------------------ CheckBox

CheckBox::CheckBox(QWidget* container) : Control(container), box_(new TwoStateClickBox(this)) {
  box_->setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(box_);
  // Passing false leaves Click to the signal below; with true, one mouse click would fire it
  // twice.
  forwardInputOf(box_, false);
  adopt(this, box_);
  // Setting the state the box already has emits nothing, so no Click follows.
  connect(box_, &QCheckBox::stateChanged, this, [this] { fireClick(); });
}

QString CheckBox::Caption() const { return box_->text(); }
void CheckBox::setCaption(const QString& caption) { box_->setText(caption); }

int CheckBox::Value() const {
  switch (box_->checkState()) {
    case Qt::Checked:
      return vbChecked;
    case Qt::PartiallyChecked:
      return vbGrayed;
    default:
      return vbUnchecked;
  }
}

void CheckBox::setValue(int value) {
  // A number other than vbChecked and vbGrayed empties the box: 2 greys it, 3 or -1 unchecks it.
  box_->setCheckState(value == vbChecked  ? Qt::Checked
                      : value == vbGrayed ? Qt::PartiallyChecked
                                          : Qt::Unchecked);
}

void CheckBox::copyFrom(const Control& other) {
  Control::copyFrom(other);
  if (auto* box = qobject_cast<const CheckBox*>(&other)) {
    setCaption(box->Caption());
    // A copied value that differs from the present one fires Click on this element.
    setValue(box->Value());
  }
}

void CheckBox::applyFont() {
  Control::applyFont();
  if (box_) box_->setFont(font());
}

void CheckBox::applyColors() {
  Control::applyColors();
  if (box_) box_->setPalette(palette());
}

void CheckBox::resizeEvent(QResizeEvent* e) {
  Control::resizeEvent(e);
  box_->setGeometry(rect());
}

// -------------------------------------------------------------- OptionButton

OptionButton::OptionButton(QWidget* container) : Control(container), button_(new QRadioButton(this)) {
  // Qt groups radio buttons by parent; each lies alone in its control, so the
  // container's other option buttons are released here.
  button_->setAutoExclusive(false);
  button_->setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(button_);
  forwardInputOf(button_, false);
  adopt(this, button_);
  connect(button_, &QRadioButton::toggled, this, [this](bool on) {
    // The button that loses the choice stays silent. With A chosen, setting B switches A off,
    // whose toggled(false) ends here, and then fires B's Click, so B's handler already finds A
    // off.
    if (!on) return;
    if (QWidget* parent = parentWidget())
      for (OptionButton* other : parent->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly))
        if (other != this) other->setValue(false);
    fireClick();
  });
  // A click on the chosen button keeps it chosen (Qt would toggle it off).
  connect(button_, &QRadioButton::clicked, this, [this](bool checked) {
    if (checked) return;
    // With signals on, toggled(true) would fire Click although the choice has not changed.
    const QSignalBlocker block(button_);
    button_->setChecked(true);
  });
}

QString OptionButton::Caption() const { return button_->text(); }
void OptionButton::setCaption(const QString& caption) { button_->setText(caption); }
bool OptionButton::Value() const { return button_->isChecked(); }
void OptionButton::setValue(bool on) { button_->setChecked(on); }

void OptionButton::copyFrom(const Control& other) {
  Control::copyFrom(other);
  // Value is left out: choosing the copy would switch off the chosen button of the same container.
  if (auto* button = qobject_cast<const OptionButton*>(&other)) setCaption(button->Caption());
}

void OptionButton::applyFont() {
  Control::applyFont();
  if (button_) button_->setFont(font());
}

void OptionButton::applyColors() {
  Control::applyColors();
  if (button_) button_->setPalette(palette());
}

void OptionButton::resizeEvent(QResizeEvent* e) {
  Control::resizeEvent(e);
  button_->setGeometry(rect());
}

// ------------------------------------------------------------- CommandButton

CommandButton::CommandButton(QWidget* container) : Control(container), button_(new QPushButton(this)) {
  button_->setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(button_);
  forwardInputOf(button_, false);
  adopt(this, button_);
  // Takes back the fill that adopt turned on; a push button's style paints the face itself.
  button_->setAutoFillBackground(false);
  connect(button_, &QPushButton::clicked, this, [this] { fireClick(); });
}

QString CommandButton::Caption() const { return caption_; }
void CommandButton::setCaption(const QString& caption) {
  // The Qt button's text may hold added line breaks, so the caption is kept here as it was set.
  caption_ = caption;
  fitCaption();
}

// A caption wider than the button breaks at blanks onto further lines, as
// the system's buttons show it.
void CommandButton::fitCaption() {
  const QFontMetrics metrics(button_->font());
  // At a width of 8 pixels or less there is no room, and the caption stays in one piece.
  const int room = width() - 8;
  const auto breit = [&](const QString& text) {
    return metrics.horizontalAdvance(QString(text).remove(u'&'));
  };
  QStringList lines;
  // A word joins the last line while both fit. At a room of 60, with "Save all" 45 wide and "Save
  // all files" 70, "files" starts a second line. A single word wider than the room gets its own
  // line and is not split.
  for (const QString& word : caption_.split(u' ')) {
    if (!lines.isEmpty() && breit(lines.back() + u' ' + word) <= room)
      lines.back() += u' ' + word;
    else
      lines << word;
  }
  button_->setText(room > 0 && breit(caption_) > room ? lines.join(u'\n') : caption_);
}

void CommandButton::setStyle(int style) {
  style_ = style;
  // The base may find its own palette unchanged, but the override still rebuilds the button's
  // palette, where the style counts.
  applyColors();
}

void CommandButton::setValue(bool on) {
  // Fires the event directly, without a pressed look on the Qt button; false does nothing.
  if (on) fireClick();
}

void CommandButton::copyFrom(const Control& other) {
  Control::copyFrom(other);
  if (auto* button = qobject_cast<const CommandButton*>(&other)) {
    setCaption(button->Caption());
    setStyle(button->style_);
  }
}

void CommandButton::applyFont() {
  Control::applyFont();
  if (!button_) return;
  button_->setFont(font());
  fitCaption();
}

void CommandButton::applyColors() {
  Control::applyColors();
  if (!button_) return;
  QPalette pal = palette();
  // BackColor stays stored in the control and shows on the face once the style is 1.
  if (style_ != 1) pal.setColor(QPalette::Button, QColor(192, 192, 192));
  // A disabled button shows its caption greyed, whatever its ForeColor.
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
  button_->setPalette(pal);
}

void CommandButton::resizeEvent(QResizeEvent* e) {
  Control::resizeEvent(e);
  button_->setGeometry(rect());
  fitCaption();
}

}  // namespace plat
