/*
 * Rounds numbers and converts them to and from text without using the C locale. CInt and CLng
 * share one range check around halfEven. Str and CStr both start from the text of general and
 * differ in what they do with it: a sign place and no leading zero, or a decimal comma. Val reads
 * through ValReader, which hides blanks, collects a cleaned number text and converts that in one
 * go.
 */
#include "platform/core/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/VbError.h"

namespace plat {
namespace {

// floor makes d lie in 0 to 1 for negative values too: -2.5 gives f = -3 and d = 0.5, and as -3 is
// odd the result is -2.
double halfEven(double v) {
  const double f = std::floor(v);
  const double d = v - f;
  if (d > 0.5) return f + 1;
  if (d < 0.5) return f;
  return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

// The range is tested after rounding, so for CInt 32767.4 passes and 32767.5, which becomes 32768,
// raises the error. NaN has to be caught first because it would pass both comparisons.
double roundedInRange(double v, double lo, double hi) {
  if (!std::isfinite(v)) throw vbError(kOverflow);
  const double r = halfEven(v);
  if (r < lo || r > hi) throw vbError(kOverflow);
  return r;
}

// The run-time's general number text: `digits` significant digits, plain
// below 10^digits and down to 1E-05, with an exponent of at least two digits beyond.
QString general(double v, int digits) {
  if (v == 0) v = 0;  // no "-0"
  char buf[64];
  // to_chars, unlike printf, ignores the C locale's decimal separator.
  const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits).ptr;
  return QString::fromLatin1(buf, end - buf).toUpper();
}

// "0.5" becomes ".5" and "-0.25" becomes "-.25"; "0" and "10.5" stay as they are.
QString withoutLeadingZero(QString s) {
  if (s.startsWith(QLatin1String("0."))) return s.mid(1);
  if (s.startsWith(QLatin1String("-0."))) return s.remove(1, 1);
  return s;
}

QString signPlace(const QString& s) { return s.startsWith(u'-') ? s : u' ' + s; }

QString germanDecimal(QString s) { return s.replace(u'.', u','); }

// Skips the blanks, tabs and line feeds that Val ignores anywhere.
struct ValReader {
  // A reference, so the text must outlive the reader.
  const QString& text;
  qsizetype pos = 0;
  // Moves pos past blanks even when nothing is taken. At the end it gives the null character,
  // which is neither digit nor sign, so the reading loops stop there.
  QChar peek() {
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t' || text[pos] == u'\n')) ++pos;
    return pos < text.size() ? text[pos] : QChar();
  }
  QChar take() {
    const QChar c = peek();
    ++pos;
    return c;
  }
};

int digitValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  // Above both radices in use, so it ends the loop in radixValue.
  return 99;
}

bool isAsciiDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

double radixValue(ValReader& r, int radix) {
  quint64 value = 0;
  for (;;) {
    const int digit = digitValue(r.peek());
    if (digit >= radix) break;
    r.take();
    value = value * radix + digit;
    // Testing after each digit keeps value far from the 64-bit limit however long the text is.
    if (value > 0xFFFFFFFFull) throw vbError(kOverflow);
  }
  // The sign comes from the width: &HFFFF is 65535, fits 16 bits and becomes -1, while &H10000
  // stays 65536. With no digits the result is 0.
  if (value <= 0xFFFF) return static_cast<qint16>(static_cast<quint16>(value));
  return static_cast<qint32>(static_cast<quint32>(value));
}

}  // namespace

double Fix(double v) { return std::trunc(v); }

double Int(double v) { return std::floor(v); }

double Round(double v, int digits) {
  if (digits < 0) throw vbError(kInvalidCall);
  if (!std::isfinite(v)) return v;
  const double scale = std::pow(10.0, digits);
  const double scaled = v * scale;
  // A huge value or digit count makes the product infinite or NaN; such a value is returned
  // unrounded.
  if (!std::isfinite(scaled)) return v;
  return halfEven(scaled) / scale;
}

int CInt(double v) { return static_cast<int>(roundedInRange(v, -32768.0, 32767.0)); }

qint32 CLng(double v) { return static_cast<qint32>(roundedInRange(v, -2147483648.0, 2147483647.0)); }

double Val(const QString& text) {
  ValReader r{text};
  if (r.peek() == u'&') {
    r.take();
    const QChar kind = r.peek().toUpper();
    if (kind == u'H' || kind == u'O') r.take();
    // A bare & without H or O is read as octal too: "&17" gives 15.
    return radixValue(r, kind == u'H' ? 16 : 8);
  }
  QString number;
  if (r.peek() == u'+' || r.peek() == u'-') number += r.take();
  bool digits = false;
  auto readDigits = [&] {
    while (isAsciiDigit(r.peek())) {
      number += r.take();
      digits = true;
    }
  };
  readDigits();
  if (r.peek() == u'.') {
    number += r.take();
    readDigits();
  }
  if (!digits) return 0;
  const QChar e = r.peek().toUpper();
  // D is rewritten as E, the letter from_chars knows: "1D3" gives 1000. The exponent is appended
  // only once a digit was seen, so "2E+" gives 2.
  if (e == u'E' || e == u'D') {
    const qsizetype mark = r.pos;
    QString exponent = QStringLiteral("E");
    r.take();
    if (r.peek() == u'+' || r.peek() == u'-') exponent += r.take();
    bool expDigits = false;
    while (isAsciiDigit(r.peek())) {
      exponent += r.take();
      expDigits = true;
    }
    if (expDigits)
      number += exponent;
    else
      r.pos = mark;
  }
  // from_chars takes no "+" and ignores the C locale, unlike strtod.
  const QByteArray latin = number.toLatin1();
  const char* first = latin.constData() + (latin.startsWith('+') ? 1 : 0);
  double v = 0;
  const auto result = std::from_chars(first, latin.constData() + latin.size(), v);
  // Out of range is an underflow only with a negative exponent; it then gives 0.
  if (result.ec == std::errc::result_out_of_range && !number.contains(QLatin1String("E-")))
    throw vbError(kOverflow);
  return v;
}

QString Str(double v) { return signPlace(withoutLeadingZero(general(v, 15))); }

// Seven digits hide what widening to double adds: 0.1 as a float gives " .1", not "
// .100000001490116".
QString Str(float v) { return signPlace(withoutLeadingZero(general(v, 7))); }

QString Str(qint64 v) { return signPlace(QString::number(v)); }

QString CStr(double v) { return germanDecimal(general(v, 15)); }

QString CStr(float v) { return germanDecimal(general(v, 7)); }

QString CStr(qint64 v) { return QString::number(v); }

QString CStr(quint64 v) { return QString::number(v); }

}  // namespace plat
