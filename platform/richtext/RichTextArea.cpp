#include "platform/richtext/RichTextArea.h"

#include <QKeyEvent>
#include <QMimeData>
#include <memory>

#include "platform/richtext/RtfClipboard.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

namespace plat {

RichTextArea::RichTextArea(QWidget* parent) : QTextEdit(parent) {}

void RichTextArea::keyPressEvent(QKeyEvent* event) {
  if (acceptKey && !acceptKey(event)) {
    event->accept();
    return;
  }
  QTextEdit::keyPressEvent(event);
}

// Qt's own mime data lists a fixed set of formats, so its content is copied into plain mime
// data that can take the RTF as well.
QMimeData* RichTextArea::createMimeDataFromSelection() const {
  const std::unique_ptr<QMimeData> own(QTextEdit::createMimeDataFromSelection());
  auto* mime = new QMimeData;
  for (const QString& format : own->formats()) mime->setData(format, own->data(format));
  const QTextCursor c = textCursor();
  addRtfToMimeData(*mime, writeRtf(*document(), c.selectionStart(), c.selectionEnd()));
  return mime;
}

bool RichTextArea::canInsertFromMimeData(const QMimeData* source) const {
  return !rtfFromMimeData(*source).isEmpty() || QTextEdit::canInsertFromMimeData(source);
}

void RichTextArea::insertFromMimeData(const QMimeData* source) {
  const QByteArray rtf = rtfFromMimeData(*source);
  if (rtf.isEmpty() || isReadOnly()) {
    QTextEdit::insertFromMimeData(source);
    return;
  }
  QTextCursor c = textCursor();
  readRtf(rtf, c);
  setTextCursor(c);
}

}  // namespace plat
