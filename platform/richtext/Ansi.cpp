/*
 * Converts between Windows-1252 bytes and UTF-16 one character at a time. Bytes outside 0x80 to
 * 0x9F equal their code points, so the table covers just those 32; decoding indexes it and
 * encoding searches it.
 */
#include "platform/richtext/Ansi.h"

#include <array>

namespace plat::richtext {

namespace {

// 0x80..0x9F; the five undefined bytes keep their C1 code points.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QChar windows1252Char(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return QChar(kHighTable[byte - 0x80]);
  return QChar(byte);
}

int windows1252Byte(QChar c) {
  const char16_t u = c.unicode();
  // 0x80 to 0x9F must go on to the search: U+0081 is in the table and gives 0x81, while U+0080 is
  // not and gives -1.
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  for (int i = 0; i < int(kHighTable.size()); ++i)
    if (kHighTable[i] == u) return 0x80 + i;
  return -1;
}

QString decodeWindows1252(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (char b : bytes) text.append(windows1252Char(static_cast<unsigned char>(b)));
  return text;
}

QByteArray encodeWindows1252(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (QChar c : text) {
    const int b = windows1252Byte(c);
    bytes.append(b < 0 ? '?' : char(b));
  }
  return bytes;
}

}  // namespace plat::richtext
