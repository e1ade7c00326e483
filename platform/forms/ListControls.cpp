/*
 * Wraps Qt's combo box and list widget as controls whose entries are addressed by zero-based
 * index. Each control owns one inner Qt widget that holds the entries and the selection, fills the
 * control and is resized with it. Qt's selection signals are turned into Click, and edits of the
 * combo's text into Change. Methods that rearrange the combo's entries or mode block those signals
 * where the program should see no event. Most index arguments pass through checkIndex(), which
 * throws before anything is modified.
 */
#include "platform/forms/ListControls.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

#include "platform/core/Error.h"
#include "platform/draw/Color.h"

namespace plat {

namespace {

// Accepts 0 to count - 1. Insertions pass the entry count plus one, because the position behind
// the last entry is valid for them.
void checkIndex(int index, int count) {
  if (index < 0 || index >= count)
    throw Error(
        QStringLiteral("Ungültiger Listenindex %1 (die Liste hat %2 Einträge).").arg(index).arg(count), 381);
}

// A combo box's frame and button as narrow as a Windows combo's: a box
// designed for its longest entry must show that entry whole, and the
// application style's wider button and padding would cut it.
class ComboStyle : public QProxyStyle {
 public:
  // Creates a separate instance of the application's style, because QProxyStyle takes ownership of
  // the style it is given and the application must keep its own.
  ComboStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    if (control != CC_ComboBox) return QProxyStyle::subControlRect(control, option, part, widget);
    // For a 100-pixel box the frame leaves pixels 1 to 98: the text field takes 1 to 83 and the
    // button 84 to 98.
    const QRect r = option->rect.adjusted(kFrame, kFrame, -kFrame, -kFrame);
    QRect rect;
    if (part == SC_ComboBoxArrow)
      rect = QRect(r.right() - kButton + 1, r.top(), kButton, r.height());
    else if (part == SC_ComboBoxEditField)
      rect = QRect(r.left(), r.top(), r.width() - kButton, r.height());
    else
      return QProxyStyle::subControlRect(control, option, part, widget);
    // Mirrors the rectangle for right-to-left layouts, so the code above can assume the button is
    // on the right.
    return visualRect(option->direction, option->rect, rect);
  }

 private:
  static constexpr int kFrame = 1;
  static constexpr int kButton = 15;
};

QStyle* comboStyle() {
  // One instance serves all combo boxes, as a widget does not own the style set on it. The
  // application deletes it as its child; the QPointer then turns null and a later call creates a
  // new one.
  static QPointer<ComboStyle> style;
  if (!style) {
    style = new ComboStyle;
    style->setParent(qApp);
  }
  return style;
}

}  // namespace

// ------------------------------------------------------------------ ComboBox

ComboBox::ComboBox(QWidget* container) : Control(container), box_(new QComboBox(this)) {
  setForeColor(sysColor::WindowText);
  setBackColor(sysColor::Window);
  box_->setStyle(comboStyle());
  box_->setGeometry(rect());
  box_->setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(box_);
  forwardInputOf(box_, false);
  setStyle(0);
  connect(box_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Index -1 means the selection was cleared, which is not a Click.
    if (index >= 0) fireClick();
  });
  connect(box_, &QComboBox::editTextChanged, this, [this] { fireChange(); });
}

void ComboBox::setStyle(int style) {
  style_ = style;
  // Keeps the mode switch and the restoring of the index from firing Click or Change.
  const QSignalBlocker block(box_);
  const int index = box_->currentIndex();
  box_->setEditable(style == 0);
  // Turning the box editable gives it a new line edit, whose input has to be forwarded as well.
  if (box_->lineEdit()) forwardInputOf(box_->lineEdit(), false);
  box_->setCurrentIndex(index);
}

void ComboBox::AddItem(const QString& item, int index) {
  // Selection and typed text are saved before the insertion, since Qt may replace both when the
  // first entry arrives.
  const int before = box_->currentIndex();
  const QString edit = box_->currentText();
  const int at = index < 0 ? box_->count() : index;
  // With three entries, index -1 becomes 3 and the limit is 4, so appending passes and index 4
  // throws.
  checkIndex(at, box_->count() + 1);
  const QSignalBlocker block(box_);
  box_->insertItem(at, item);
  // The Qt box selects its first entry by itself; a VB list keeps no selection.
  if (before < 0) {
    box_->setCurrentIndex(-1);
    if (box_->isEditable()) box_->setEditText(edit);
  }
  newIndex_ = at;
}

void ComboBox::RemoveItem(int index) {
  checkIndex(index, box_->count());
  box_->removeItem(index);
}

void ComboBox::Clear() {
  // Emptying the list fires neither Click nor Change.
  const QSignalBlocker block(box_);
  box_->clear();
  newIndex_ = -1;
}

int ComboBox::ListCount() const { return box_->count(); }

// Reading outside the list gives an empty string, whereas setList() throws.
QString ComboBox::List(int index) const {
  return index >= 0 && index < box_->count() ? box_->itemText(index) : QString();
}

void ComboBox::setList(int index, const QString& item) {
  checkIndex(index, box_->count());
  box_->setItemText(index, item);
}

long ComboBox::ItemData(int index) const {
  checkIndex(index, box_->count());
  // An entry that was never given data reads as 0.
  return box_->itemData(index).toLongLong();
}

void ComboBox::setItemData(int index, long data) {
  checkIndex(index, box_->count());
  // The cast picks one QVariant constructor; a plain long would be ambiguous.
  box_->setItemData(index, qlonglong(data));
}

int ComboBox::ListIndex() const { return box_->currentIndex(); }

// -1 clears the selection. Signals stay active, so selecting a different entry from code fires
// Click.
void ComboBox::setListIndex(int index) {
  if (index != -1) checkIndex(index, box_->count());
  box_->setCurrentIndex(index);
}

QString ComboBox::Text() const {
  if (box_->isEditable()) return box_->currentText();
  return box_->currentIndex() >= 0 ? box_->currentText() : QString();
}

void ComboBox::setText(const QString& text) {
  if (box_->isEditable()) {
    box_->setEditText(text);
    return;
  }
  // Compares whole texts without regard to case. If nothing matches, the selection stays as it is.
  const int index = box_->findText(text, Qt::MatchFixedString);
  if (index >= 0) box_->setCurrentIndex(index);
}

// Asks the style for the same field rectangle that the box uses. A 100-pixel control gives 83 when
// editable and 82 as a closed list.
int ComboBox::TextFieldWidth() const {
  QStyleOptionComboBox option;
  option.initFrom(box_);
  option.rect = rect();  // the box fills the control, also before its first showing
  option.editable = box_->isEditable();
  option.frame = box_->hasFrame();
  const QRect field =
      box_->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box_);
  // The closed box draws its text one pixel inside the field, cut at its edge.
  return box_->isEditable() ? field.width() : field.width() - 1;
}

// Takes over the style and the entry texts, not the item data or the selection. AddItem() appends
// and blocks signals, so no Click fires.
void ComboBox::copyFrom(const Control& other) {
  Control::copyFrom(other);
  auto* combo = qobject_cast<const ComboBox*>(&other);
  if (!combo) return;
  setStyle(combo->style_);
  for (int i = 0; i < combo->ListCount(); ++i) AddItem(combo->List(i));
}

void ComboBox::resizeEvent(QResizeEvent* e) {
  Control::resizeEvent(e);
  box_->setGeometry(rect());
}

// ------------------------------------------------------------------- ListBox

ListBox::ListBox(QWidget* container) : Control(container), list_(new QListWidget(this)) {
  setForeColor(sysColor::WindowText);
  setBackColor(sysColor::Window);
  list_->setGeometry(rect());
  list_->setFocusPolicy(Qt::StrongFocus);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  setFocusProxy(list_);
  // Qt delivers a list's mouse events to its viewport, not to the list widget itself.
  forwardInputOf(list_->viewport(), false);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means that no entry is current, so no Click fires.
    if (row >= 0) fireClick();
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { fireDblClick(); });
}

void ListBox::AddItem(const QString& item, int index) {
  const int at = index < 0 ? list_->count() : index;
  checkIndex(at, list_->count() + 1);
  list_->insertItem(at, item);
  newIndex_ = at;
}

void ListBox::RemoveItem(int index) {
  checkIndex(index, list_->count());
  // takeItem() only detaches the item and passes its ownership to the caller, hence the delete.
  delete list_->takeItem(index);
}

void ListBox::Clear() {
  const QSignalBlocker block(list_);
  list_->clear();
  newIndex_ = -1;
}

int ListBox::ListCount() const { return list_->count(); }

QString ListBox::List(int index) const {
  return index >= 0 && index < list_->count() ? list_->item(index)->text() : QString();
}

void ListBox::setList(int index, const QString& item) {
  checkIndex(index, list_->count());
  list_->item(index)->setText(item);
}

// The number is kept in the item's UserRole, separate from its text; without one the result is 0.
long ListBox::ItemData(int index) const {
  checkIndex(index, list_->count());
  return list_->item(index)->data(Qt::UserRole).toLongLong();
}

void ListBox::setItemData(int index, long data) {
  checkIndex(index, list_->count());
  list_->item(index)->setData(Qt::UserRole, qlonglong(data));
}

int ListBox::ListIndex() const { return list_->currentRow(); }

void ListBox::setListIndex(int index) {
  if (index != -1) checkIndex(index, list_->count());
  list_->setCurrentRow(index);
}

int ListBox::TopIndex() const {
  // Probes just inside the viewport's top-left corner; an empty list has no item there and gives
  // 0.
  const QListWidgetItem* top = list_->itemAt(QPoint(1, 1));
  return top ? list_->row(top) : 0;
}

void ListBox::setTopIndex(int index) {
  checkIndex(index, list_->count());
  // Near the end the list cannot scroll far enough, so TopIndex() may then report a smaller index.
  list_->scrollToItem(list_->item(index), QAbstractItemView::PositionAtTop);
}

// Without a selection the row is -1, for which List() returns an empty string.
QString ListBox::Text() const { return List(list_->currentRow()); }

void ListBox::copyFrom(const Control& other) {
  Control::copyFrom(other);
  auto* box = qobject_cast<const ListBox*>(&other);
  if (!box) return;
  for (int i = 0; i < box->ListCount(); ++i) AddItem(box->List(i));
}

void ListBox::resizeEvent(QResizeEvent* e) {
  Control::resizeEvent(e);
  list_->setGeometry(rect());
}

}  // namespace plat
