/*
 * Builds RTF and plain text documents in memory and hands the finished bytes to writeBytes(). For
 * RTF, title and paragraphs both pass through rtfText(), so the markup around them stays intact
 * whatever characters they contain.
 */
#include "tools/media/Documents.h"

#include "platform/core/Ansi.h"
#include "tools/media/FileOutput.h"

namespace tools {
namespace {

QByteArray rtfText(const QString& text) {
  QByteArray out;
  // Going by code points keeps a surrogate pair together. A carriage return falls under the
  // control characters left out, so CR LF gives one \line.
  for (char32_t c : text.toUcs4()) {
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += char(c);
    } else if (c == '\n') {
      out += "\\line ";
    } else if (c == '\t') {
      out += "\\tab ";
    } else if (c >= 0x20 && c < 0x80) {
      out += char(c);
    } else if (c < 0x80) {
      continue;  // other control characters are left out
    } else if (const auto b = c <= 0xFFFF ? plat::ansiByteOf(QChar(c)) : std::nullopt) {
      out += QByteArray("\\'") + QByteArray::number(*b, 16).rightJustified(2, '0');
    } else {
      // Characters beyond code page 1252, as signed 16-bit units with '?' for older readers.
      for (QChar unit : QString::fromUcs4(&c, 1))
        out += "\\u" + QByteArray::number(qint16(unit.unicode())) + "?";
    }
  }
  return out;
}

}  // namespace

QByteArray rtfDocument(const QString& title, const QStringList& paragraphs) {
  QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
      "\\viewkind4\\uc1\\pard\\f0\\fs20{\\b\\fs28 " +
      rtfText(title) + "}\\par\r\n\\par\r\n";
  // The title's group is closed by now, so its bold and size do not reach the paragraphs.
  for (const QString& paragraph : paragraphs) rtf += rtfText(paragraph) + "\\par\r\n";
  return rtf + "}\r\n";
}

void writeRtfDocument(const QString& path, const QString& title, const QStringList& paragraphs) {
  writeBytes(path, rtfDocument(title, paragraphs));
}

void writeTextDocument(const QString& path, const QString& title, const QStringList& paragraphs) {
  QString text = title + "\r\n";
  // CR LF is reduced to LF first; otherwise the second replacement would turn it into CR CR LF.
  for (const QString& paragraph : paragraphs)
    text += "\r\n" + QString(paragraph).replace("\r\n", "\n").replace('\n', "\r\n") + "\r\n";
  writeBytes(path, plat::toAnsi(text));
}

}  // namespace tools
