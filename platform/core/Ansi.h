// The Windows ANSI code page 1252, in which the system's INI files and the
// text files it writes for other programs are encoded. Every byte maps to one
// character and back, so decoding and encoding again keeps a file unchanged.
#pragma once

#include <QByteArray>
#include <QString>

namespace plat {

// The character of one code-page byte.
QChar ansiChar(unsigned char byte);
// The code-page byte of a character; a character the code page lacks gives '?'.
unsigned char ansiByte(QChar c);

QString fromAnsi(const QByteArray& bytes);
// Characters the code page lacks become '?', as the system's conversion does.
QByteArray toAnsi(const QString& text);

}  // namespace plat
