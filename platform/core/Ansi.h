// The Windows ANSI code page 1252, in which the system's INI files, the RTF
// escapes \'xx and the text files it writes for other programs are encoded.
// Every byte maps to one character and back, so decoding and encoding again
// keeps a file unchanged; the five bytes the code page leaves undefined map to
// their C1 control characters.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace plat {

// The character of one code-page byte.
QChar ansiChar(unsigned char byte);
// The code-page byte of a character, or nothing when the code page lacks it.
std::optional<unsigned char> ansiByteOf(QChar c);
// The code-page byte of a character; a character the code page lacks gives '?'.
unsigned char ansiByte(QChar c);

QString fromAnsi(const QByteArray& bytes);
// Characters the code page lacks become '?', as the system's conversion does;
// a character outside the basic plane (a surrogate pair) is one '?'.
QByteArray toAnsi(const QString& text);

}  // namespace plat
