// The number rules of the system's language run-time in one place: truncating,
// flooring and half-to-even rounding, the leading number of a text (Val), and
// numbers as text (Str with its sign place, CStr without it). Use the helper
// whose rule the behaviour names; never round by hand.
#pragma once

#include <QString>
#include <QtGlobal>
#include <concepts>
#include <type_traits>

namespace plat {

// Truncates toward zero: Fix(-2.7) = -2.
double Fix(double v);
// The next lower whole number: Int(-2.2) = -3.
double Int(double v);
// Half-to-even rounding to `digits` decimals: Round(2.5) = 2, Round(3.5) = 4.
// Negative digits raise error 5.
double Round(double v, int digits = 0);
// Nearest 16-bit integer, halves to the even one; outside -32768..32767 raises error 6 (Überlauf).
int CInt(double v);
// Nearest 32-bit integer, halves to the even one; out of range raises error 6.
qint32 CLng(double v);

// The number at the start of a text: blanks, tabs and line feeds are skipped
// wherever they stand, reading stops at the first character that cannot
// continue the number ("12abc" gives 12, "1,5" gives 1, "abc" gives 0).
// Accepts a sign, a point as decimal separator, an exponent with E or D, and
// "&H" (hexadecimal) and "&O" (octal) numbers, which are 16-bit when they fit
// in four hex digits and 32-bit otherwise ("&HFFFF" gives -1). A number beyond
// the range of a double, or a hex/octal number beyond 32 bits, raises error 6.
double Val(const QString& text);

// A number as Str writes it: a leading blank in the place of the sign for a
// number that is not negative, a point as decimal separator, no zero before
// the point (" .5", "-.25"), and at most 15 significant digits for a double
// and 7 for a single, with an exponent beyond that (" 1E+16", " 1.5E-05").
QString Str(double v);
QString Str(float v);
QString Str(qint64 v);
template <std::integral T>
QString Str(T v) {
  return Str(static_cast<qint64>(v));
}

// A number as CStr (and concatenation with &) writes it: like Str without the
// sign place and with the zero before the point, and with the decimal comma of
// the system's German setting: CStr(1.5) = "1,5", CStr(-0.5) = "-0,5".
QString CStr(double v);
QString CStr(float v);
QString CStr(qint64 v);
QString CStr(quint64 v);
template <std::integral T>
QString CStr(T v) {
  if constexpr (std::is_unsigned_v<T>)
    return CStr(static_cast<quint64>(v));
  else
    return CStr(static_cast<qint64>(v));
}

}  // namespace plat
