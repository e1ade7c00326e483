// VB's ComboBox and ListBox: lists of texts with AddItem, RemoveItem, Clear,
// List(i), ListCount, ListIndex (-1: none) and ItemData. Click fires when the
// selected entry changes, by the user or by code setting ListIndex.
#pragma once

#include "platform/forms/Control.h"

class QComboBox;
class QListWidget;

namespace plat {

class ComboBox : public Control {
  Q_OBJECT

 public:
  explicit ComboBox(QWidget* container = nullptr);

  // 0 drop-down combo (the text can be typed), 2 drop-down list (choice only).
  int Style() const { return style_; }
  void setStyle(int style);

  // index -1 appends.
  void AddItem(const QString& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const;
  QString List(int index) const;
  void setList(int index, const QString& item);
  long ItemData(int index) const;
  void setItemData(int index, long data);
  // Index of the last entry added.
  int NewIndex() const { return newIndex_; }
  int ListIndex() const;
  void setListIndex(int index);
  // The edit text (Style 0) or the selected entry's text.
  QString Text() const;
  void setText(const QString& text);
  // The width in pixels that the closed box gives the chosen entry's text
  // before it cuts it off.
  int TextFieldWidth() const;

  void copyFrom(const Control& other) override;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QComboBox* box_;
  int style_ = 0;
  int newIndex_ = -1;
};

class ListBox : public Control {
  Q_OBJECT

 public:
  explicit ListBox(QWidget* container = nullptr);

  void AddItem(const QString& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const;
  QString List(int index) const;
  void setList(int index, const QString& item);
  long ItemData(int index) const;
  void setItemData(int index, long data);
  int NewIndex() const { return newIndex_; }
  int ListIndex() const;
  void setListIndex(int index);
  // The first visible entry.
  int TopIndex() const;
  void setTopIndex(int index);
  // The selected entry's text.
  QString Text() const;

  void copyFrom(const Control& other) override;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  QListWidget* list_;
  int newIndex_ = -1;
};

}  // namespace plat
