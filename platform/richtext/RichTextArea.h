// The editing surface inside RichTextBox and TextEditor: a QTextEdit whose copy puts RTF on
// the clipboard beside Qt's own formats, whose paste reads RTF, and whose keys can be
// refused by its owner before they are handled.
#pragma once

#include <QTextEdit>
#include <functional>

namespace plat {

class RichTextArea : public QTextEdit {
 public:
  explicit RichTextArea(QWidget* parent = nullptr);

  // Asked for every key press; false drops the key.
  std::function<bool(QKeyEvent*)> acceptKey;

  using QAbstractScrollArea::setViewportMargins;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace plat
