// The clipboard of the desktop: text, RTF (mime type "text/rtf", optionally
// with a plain-text form) and bitmaps. Each put replaces what was there.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace plat {

void clearClipboard();
void setClipboardText(const QString& text);
// RTF alone, or with `plainText` for programs that take no RTF.
void setClipboardRtf(const QByteArray& rtf, const std::optional<QString>& plainText = std::nullopt);
void setClipboardImage(const QImage& image);

QString clipboardText();
QByteArray clipboardRtf();  // empty when the clipboard holds no RTF
QImage clipboardImage();    // null when it holds no picture

}  // namespace plat
