#include "tools/media/Documents.h"

#include <QHash>

#include "tools/media/FileOutput.h"

namespace tools {
namespace {

// Code page 1252 differs from Latin-1 only in 0x80 to 0x9F.
int windows1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
  static const QHash<char32_t, int> high = {
      {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
      {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
      {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
      {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
      {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F}};
  return high.value(c, -1);
}

QByteArray rtfText(const QString& text) {
  QByteArray out;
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
    } else if (int b = windows1252(c); b >= 0x80) {
      out += QByteArray("\\'") + QByteArray::number(b, 16).rightJustified(2, '0');
    } else if (c >= 0x80) {
      // Characters beyond code page 1252, as signed 16-bit units with '?' for older readers.
      for (QChar unit : QString::fromUcs4(&c, 1))
        out += "\\u" + QByteArray::number(qint16(unit.unicode())) + "?";
    }
  }
  return out;
}

}  // namespace

QByteArray toWindows1252(const QString& text) {
  QByteArray out;
  for (char32_t c : text.toUcs4()) {
    const int b = windows1252(c);
    out += b >= 0 ? char(b) : '?';
  }
  return out;
}

QByteArray rtfDocument(const QString& title, const QStringList& paragraphs) {
  QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
      "\\viewkind4\\uc1\\pard\\f0\\fs20{\\b\\fs28 " +
      rtfText(title) + "}\\par\r\n\\par\r\n";
  for (const QString& paragraph : paragraphs) rtf += rtfText(paragraph) + "\\par\r\n";
  return rtf + "}\r\n";
}

void writeRtfDocument(const QString& path, const QString& title, const QStringList& paragraphs) {
  writeBytes(path, rtfDocument(title, paragraphs));
}

void writeTextDocument(const QString& path, const QString& title, const QStringList& paragraphs) {
  QString text = title + "\r\n";
  for (const QString& paragraph : paragraphs)
    text += "\r\n" + QString(paragraph).replace("\r\n", "\n").replace('\n', "\r\n") + "\r\n";
  writeBytes(path, toWindows1252(text));
}

}  // namespace tools
