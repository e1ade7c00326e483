// The clipboard's RTF format ("text/rtf", also offered as "text/richtext" for programs that
// ask for that name) and the conversion of RTF held in a QString into its bytes.
#pragma once

#include <QByteArray>
#include <QString>

class QMimeData;

namespace plat {

// RTF text as the controls hand it out (QString) to bytes: Windows-1252 where it has the
// character, an escape \uN? for the rest, so text that a caller appended stays readable.
QByteArray rtfBytes(const QString& rtf);

// Puts RTF on the clipboard, with the plain text beside it unless that is empty. Other
// formats on the clipboard are removed.
void copyRtfToClipboard(const QString& rtf, const QString& plainText = QString());

void addRtfToMimeData(QMimeData& mime, const QByteArray& rtf);
// The RTF of the mime data, empty when it has none.
QByteArray rtfFromMimeData(const QMimeData& mime);

}  // namespace plat
