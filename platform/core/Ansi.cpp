/*
 * Converts between code-page bytes and UTF-16 text. Only 0x80 to 0x9F needs a table; the other
 * bytes equal their code points. ansiChar reads that table forwards, ansiByteOf searches it
 * through a reversed map, and the string functions apply them character by character.
 */
#include "platform/core/Ansi.h"

#include <QHash>

namespace plat {
namespace {
// 0x80-0x9F; the five bytes the code page leaves undefined keep their C1 control character.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Built on the first call and kept from then on; C++ makes the initialisation of a local static
// thread-safe.
const QHash<char16_t, unsigned char>& highBytes() {
  static const QHash<char16_t, unsigned char> map = [] {
    QHash<char16_t, unsigned char> m;
    for (int i = 0; i < 32; ++i) m.insert(kHigh[i], static_cast<unsigned char>(0x80 + i));
    return m;
  }();
  return map;
}
}  // namespace

QChar ansiChar(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return QChar(kHigh[byte - 0x80]);
  return QChar(static_cast<char16_t>(byte));
}

std::optional<unsigned char> ansiByteOf(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
  // U+20AC is found here and gives 0x80; U+0080 has no entry, because byte 0x80 stands for the
  // euro sign, and gives nothing.
  const auto found = highBytes().constFind(u);
  if (found == highBytes().constEnd()) return std::nullopt;
  return *found;
}

unsigned char ansiByte(QChar c) { return ansiByteOf(c).value_or('?'); }

QString fromAnsi(const QByteArray& bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < bytes.size(); ++i) text[i] = ansiChar(static_cast<unsigned char>(bytes[i]));
  return text;
}

QByteArray toAnsi(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A character outside the basic plane is one '?', not two.
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    bytes.append(static_cast<char>(ansiByte(text[i])));
  }
  return bytes;
}

}  // namespace plat
