/*
 * Moves RTF between a QString and the clipboard's mime data. The text becomes bytes in rtfBytes,
 * and both mime names then carry the same bytes, so a reader may take whichever it finds.
 */
#include "platform/richtext/RtfClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/core/Ansi.h"

namespace plat {

namespace {

const QString kRtfMime = QStringLiteral("text/rtf");
const QString kRichTextMime = QStringLiteral("text/richtext");

}  // namespace

QByteArray rtfBytes(const QString& rtf) {
  QByteArray out;
  out.reserve(rtf.size());
  for (QChar c : rtf) {
    if (const auto b = ansiByteOf(c))
      out.append(char(*b));
    else
      out.append("\\u").append(QByteArray::number(qint16(c.unicode()))).append('?');
  }
  return out;
}

void copyRtfToClipboard(const QString& rtf, const QString& plainText) {
  auto* mime = new QMimeData;
  addRtfToMimeData(*mime, rtfBytes(rtf));
  if (!plainText.isEmpty()) mime->setText(plainText);
  // The clipboard takes ownership of mime.
  QGuiApplication::clipboard()->setMimeData(mime);
}

void addRtfToMimeData(QMimeData& mime, const QByteArray& rtf) {
  mime.setData(kRtfMime, rtf);
  mime.setData(kRichTextMime, rtf);
}

QByteArray rtfFromMimeData(const QMimeData& mime) {
  if (mime.hasFormat(kRtfMime)) return mime.data(kRtfMime);
  if (mime.hasFormat(kRichTextMime)) return mime.data(kRichTextMime);
  return {};
}

}  // namespace plat
