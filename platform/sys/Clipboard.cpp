/*
 * Thin calls on the application's one QClipboard, which need a running QGuiApplication. RTF goes
 * through QMimeData, as QClipboard has no call of its own for it.
 */
#include "platform/sys/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace plat {
namespace {
const QString kRtf = QStringLiteral("text/rtf");
}

void clearClipboard() { QGuiApplication::clipboard()->clear(); }

void setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void setClipboardRtf(const QByteArray& rtf, const std::optional<QString>& plainText) {
  auto* data = new QMimeData;
  data->setData(kRtf, rtf);
  if (plainText) data->setText(*plainText);
  // The clipboard takes ownership of data, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(data);
}

void setClipboardImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }

QString clipboardText() { return QGuiApplication::clipboard()->text(); }

QByteArray clipboardRtf() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // mimeData may return null, which reads as no RTF.
  return data ? data->data(kRtf) : QByteArray();
}

QImage clipboardImage() { return QGuiApplication::clipboard()->image(); }

}  // namespace plat
