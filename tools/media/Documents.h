// Text document writers for MM_Medien\Texte (and help or imprint texts): RTF written by hand in
// the ANSI code page 1252 it declares, with the title in bold and every character outside ASCII
// as \'xx (or \uN? where 1252 has none), and plain ANSI text (code page 1252, CR LF line ends).
// Failures throw plat::Error.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tools {

// An RTF document: the title in bold and larger, then one paragraph per entry.
QByteArray rtfDocument(const QString& title, const QStringList& paragraphs);

void writeRtfDocument(const QString& path, const QString& title, const QStringList& paragraphs);

// Plain text: the title, an empty line, then the paragraphs separated by empty lines.
void writeTextDocument(const QString& path, const QString& title, const QStringList& paragraphs);

}  // namespace tools
