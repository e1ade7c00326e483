// Windows-1252 ("ANSI") text, the encoding of the RTF escapes \'xx and of the text files
// the rich-text controls read and write. Undefined bytes map to the C1 code points.
#pragma once

#include <QByteArray>
#include <QString>

namespace plat::richtext {

QChar windows1252Char(unsigned char byte);
// The byte of a character, or -1 when Windows-1252 has none for it.
int windows1252Byte(QChar c);

QString decodeWindows1252(const QByteArray& bytes);
// Characters without a Windows-1252 byte become '?'.
QByteArray encodeWindows1252(const QString& text);

}  // namespace plat::richtext
