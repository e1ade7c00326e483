/*
 * Maps 1-based text functions onto QString's 0-based ones: require checks arguments, positions
 * drop by one on the way in and rise by one on the way out, so a miss (-1) becomes 0. Ignoring
 * case means comparing upper-cased copies. These keep the length, and InStr, InStrRev and Replace
 * rely on that to use positions found in the copy for the original. StrComp instead asks a German
 * collator for the order.
 */
#include "platform/core/Strings.h"

#include <QCollator>
#include <QLocale>

#include "platform/core/Ansi.h"
#include "platform/core/VbError.h"

namespace plat {
namespace {

void require(bool ok) {
  if (!ok) throw vbError(kInvalidCall);
}

template <typename Map>
QString perCharacter(const QString& s, Map map) {
  QString out = s;
  for (qsizetype i = 0; i < out.size(); ++i) {
    // A surrogate pair is mapped as one character. A result that needs a different number of code
    // units is dropped and the character stays, which keeps the length unchanged.
    if (out[i].isHighSurrogate() && i + 1 < out.size() && out[i + 1].isLowSurrogate()) {
      const char32_t mapped = map(QChar::surrogateToUcs4(out[i], out[i + 1]));
      if (QChar::requiresSurrogates(mapped)) {
        out[i] = QChar(QChar::highSurrogate(mapped));
        out[i + 1] = QChar(QChar::lowSurrogate(mapped));
      }
      ++i;
    } else {
      const char32_t mapped = map(char32_t(out[i].unicode()));
      if (!QChar::requiresSurrogates(mapped)) out[i] = QChar(char16_t(mapped));
    }
  }
  return out;
}

QString folded(const QString& s, Compare compare) { return compare == Compare::Text ? UCase(s) : s; }

}  // namespace

QString Left(const QString& s, qsizetype n) {
  require(n >= 0);
  return s.left(n);
}

QString Right(const QString& s, qsizetype n) {
  require(n >= 0);
  return s.right(n);
}

QString Mid(const QString& s, qsizetype start) {
  require(start >= 1);
  return start > s.size() ? QString() : s.mid(start - 1);
}

QString Mid(const QString& s, qsizetype start, qsizetype length) {
  require(start >= 1 && length >= 0);
  return start > s.size() ? QString() : s.mid(start - 1, length);
}

qsizetype InStr(const QString& s, const QString& find, Compare compare) { return InStr(1, s, find, compare); }

qsizetype InStr(qsizetype start, const QString& s, const QString& find, Compare compare) {
  require(start >= 1);
  // The order of these tests decides the edge cases: two empty texts give 0, and an empty find
  // gives start even when that lies beyond the end.
  if (s.isEmpty()) return 0;
  if (find.isEmpty()) return start;
  if (start > s.size()) return 0;
  // Searching "abcabc" for "b" from 3 looks from index 2, finds index 4 and returns 5.
  return folded(s, compare).indexOf(folded(find, compare), start - 1) + 1;
}

qsizetype InStrRev(const QString& s, const QString& find, qsizetype start, Compare compare) {
  require(start == -1 || start >= 1);
  if (start == -1) start = s.size();
  if (start > s.size()) return 0;
  if (find.isEmpty()) return start;
  // Without this the index below could turn negative, which lastIndexOf would count from the end.
  if (find.size() > start) return 0;
  // lastIndexOf limits where a match begins, not where it ends, hence the subtraction. For "bc" in
  // "abcabc" with start 5 the limit is index 3, so the match at index 4 is passed over and the
  // result is 2.
  return folded(s, compare).lastIndexOf(folded(find, compare), start - find.size()) + 1;
}

QString LTrim(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s[i] == u' ') ++i;
  return s.mid(i);
}

QString RTrim(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1] == u' ') --n;
  return s.left(n);
}

QString Trim(const QString& s) { return LTrim(RTrim(s)); }

QString UCase(const QString& s) {
  return perCharacter(s, [](char32_t c) { return QChar::toUpper(c); });
}

QString LCase(const QString& s) {
  return perCharacter(s, [](char32_t c) { return QChar::toLower(c); });
}

QString Replace(const QString& s, const QString& find, const QString& with, qsizetype start, qsizetype count,
                Compare compare) {
  require(start >= 1 && count >= -1);
  const QString rest = Mid(s, start);
  if (find.isEmpty() || count == 0) return rest;
  const QString haystack = folded(rest, compare);
  const QString needle = folded(find, compare);
  QString out;
  qsizetype from = 0;
  for (qsizetype done = 0; count == -1 || done < count; ++done) {
    const qsizetype at = haystack.indexOf(needle, from);
    if (at < 0) break;
    // Matches are located in the folded copy but the text is taken from rest, so its case
    // survives.
    out += QStringView(rest).mid(from, at - from);
    out += with;
    // Continues behind the match, so inserted text is not searched again.
    from = at + find.size();
  }
  out += QStringView(rest).mid(from);
  return out;
}

QString Chr(int code) {
  require(code >= 0 && code <= 255);
  return QString(ansiChar(static_cast<unsigned char>(code)));
}

int Asc(const QString& s) {
  require(!s.isEmpty());
  return ansiByte(s[0]);
}

QString Space(qsizetype n) { return String(n, QChar(u' ')); }

QString String(qsizetype n, QChar c) {
  require(n >= 0);
  return QString(n, c);
}

QString String(qsizetype n, const QString& c) {
  require(!c.isEmpty());
  return String(n, c[0]);
}

int StrComp(const QString& a, const QString& b, Compare compare) {
  int r = 0;
  if (compare == Compare::Binary) {
    r = a.compare(b, Qt::CaseSensitive);
  } else {
    // Built at the first Text comparison and kept for later ones.
    static const QCollator collator = [] {
      QCollator c(QLocale(QLocale::German, QLocale::Germany));
      c.setCaseSensitivity(Qt::CaseInsensitive);
      return c;
    }();
    r = collator.compare(a, b);
  }
  // The size of a comparison result has no meaning, so it is cut down to its sign.
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool sameText(const QString& a, const QString& b, Compare compare) {
  // Folding keeps the length, so unequal sizes settle the answer without folding.
  return a.size() == b.size() && folded(a, compare) == folded(b, compare);
}

// One pass turns a run of four into two, so passes repeat until no pair is left.
QString collapseBackslashes(QString s) {
  const QString twice = QStringLiteral("\\\\");
  while (s.contains(twice)) s.replace(twice, QStringLiteral("\\"));
  return s;
}

}  // namespace plat
