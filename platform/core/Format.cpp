/*
 * Turns numbers and dates into text by a format pattern. A number first becomes a Decimal, held as
 * strings of digits; formatDecimal picks the pattern section for its sign, and NumberPattern
 * parses that section, rounds the digits and lays them into the placeholders. Dates take another
 * path: one scan over the pattern hands each run of equal field letters to dateField, and the date
 * and time overloads both end in the QDateTime one. No state is carried from one call to the next.
 */
#include "platform/core/Format.h"

#include <charconv>
#include <cmath>

#include "platform/core/Numbers.h"

namespace plat {
namespace {

// A number as decimal digits, so that rounding works on what the number is
// written as (15 significant digits), not on its binary neighbour.
struct Decimal {
  bool negative = false;
  QString whole;     // without leading zeros, "" for 0
  QString fraction;  // without trailing zeros

  bool isZero() const { return whole.isEmpty() && fraction.isEmpty(); }

  // Restores the form that isZero relies on: zero must be two empty strings, so every step that
  // changes digits ends here.
  void normalise() {
    qsizetype lead = 0;
    while (lead < whole.size() && whole[lead] == u'0') ++lead;
    whole.remove(0, lead);
    while (fraction.endsWith(u'0')) fraction.chop(1);
  }

  // Moves two digits across the decimal point, padding first: 0.5 has the fraction "5", which
  // becomes "50" and then the whole part.
  void timesHundred() {
    fraction = fraction.leftJustified(2, u'0');
    whole += fraction.left(2);
    fraction.remove(0, 2);
    normalise();
  }

  // Half away from zero to `places` decimals.
  void round(qsizetype places) {
    if (fraction.size() <= places) return;
    // The first dropped digit alone decides, since the digits are decimal: 2.25 to one place sees
    // the second "5" and becomes 2.3.
    const bool up = fraction[places] >= u'5';
    fraction.truncate(places);
    if (up) {
      QString digits = whole + fraction;
      qsizetype i = digits.size() - 1;
      // The carry runs left through the nines and across the decimal point: 9.96 to one place
      // gives the digits "99", then "00", then "100", which is split again into "10" and "0".
      for (; i >= 0 && digits[i] == u'9'; --i) digits[i] = u'0';
      if (i >= 0)
        digits[i] = QChar(digits[i].unicode() + 1);
      else
        digits.prepend(u'1');
      whole = digits.left(digits.size() - places);
      fraction = digits.right(places);
    }
    normalise();
  }
};

Decimal fromDouble(double v) {
  Decimal d;
  d.negative = v < 0;
  char buf[64];
  // One digit before the point and 14 after it make the 15 significant digits; 1234.5 is written
  // as 1.23450000000000e+03.
  const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14).ptr;
  const QString s = QString::fromLatin1(buf, end - buf);  // d.ddddddddddddddde±XX
  const qsizetype e = s.indexOf(u'e');
  const QString mantissa = s.left(e).remove(u'.');
  const int exponent = s.mid(e + 1).toInt();
  // For 1234.5 the exponent 3 puts the point after four digits. For 0.05 the exponent -2 gives -1,
  // so one zero goes in front of the mantissa.
  const qsizetype point = exponent + 1;  // digits before the decimal point
  if (point <= 0) {
    d.fraction = QString(-point, u'0') + mantissa;
  } else if (point >= mantissa.size()) {
    d.whole = mantissa + QString(point - mantissa.size(), u'0');
  } else {
    d.whole = mantissa.left(point);
    d.fraction = mantissa.mid(point);
  }
  d.normalise();
  return d;
}

Decimal fromUnsigned(quint64 v, bool negative) {
  Decimal d;
  d.negative = negative;
  d.whole = QString::number(v);
  d.normalise();
  return d;
}

// One section of a number pattern.
struct NumberPattern {
  struct Token {
    bool placeholder;
    QChar ch;  // '0' or '#' for a placeholder, else literal text
    QString text;
  };
  QList<Token> whole;  // literals and placeholders up to the decimal point
  QList<Token> fraction;
  bool hasPoint = false;
  bool grouping = false;
  bool percent = false;

  // Sorts the section into tokens on either side of the first point. Quoted and escaped characters
  // are taken before the percent test, so only a bare "%" scales the value, though it is still
  // printed as text.
  explicit NumberPattern(const QString& p) {
    bool seenWholeDigit = false;
    for (qsizetype i = 0; i < p.size(); ++i) {
      const QChar c = p[i];
      QList<Token>& part = hasPoint ? fraction : whole;
      if (c == u'0' || c == u'#') {
        part.append({true, c, {}});
        seenWholeDigit = seenWholeDigit || !hasPoint;
      } else if (c == u'.' && !hasPoint) {
        hasPoint = true;
      } else if (c == u',' && !hasPoint && seenWholeDigit && i + 1 < p.size() &&
                 (p[i + 1] == u'0' || p[i + 1] == u'#')) {
        grouping = true;
      } else if (c == u'"') {
        const qsizetype close = p.indexOf(u'"', i + 1);
        const qsizetype stop = close < 0 ? p.size() : close;
        part.append({false, {}, p.mid(i + 1, stop - i - 1)});
        i = stop;
      } else if (c == u'\\' && i + 1 < p.size()) {
        part.append({false, {}, QString(p[++i])});
      } else {
        if (c == u'%') percent = true;
        part.append({false, {}, QString(c)});
      }
    }
  }

  // With minimum set, the places that must be shown, up to the last "0"; otherwise all
  // placeholders, which is the precision to round to. "0.0#" gives 1 and 2.
  qsizetype fractionPlaces(bool minimum) const {
    qsizetype n = 0, last = 0;
    for (const Token& t : fraction)
      if (t.placeholder) {
        ++n;
        if (t.ch == u'0') last = n;
      }
    return minimum ? last : n;
  }

  QString wholeText(const Decimal& d) const {
    // Every placeholder from the first "0" on shows a digit, zero or not.
    qsizetype placeholders = 0, firstZero = -1;
    for (const Token& t : whole)
      if (t.placeholder) {
        if (t.ch == u'0' && firstZero < 0) firstZero = placeholders;
        ++placeholders;
      }
    const qsizetype minimum = firstZero < 0 ? 0 : placeholders - firstZero;
    // With "00" the minimum is 2 and 5 becomes "05"; with "###" it is 0, so a zero value leaves no
    // digits at all.
    const QString digits = d.whole.rightJustified(minimum, u'0');
    QString out;
    qsizetype next = digits.size();  // digits are handed out from the right
    qsizetype seen = 0;
    for (qsizetype i = whole.size() - 1; i >= 0; --i) {
      const Token& t = whole[i];
      if (!t.placeholder) {
        out.prepend(t.text);
        continue;
      }
      ++seen;
      // The leftmost placeholder takes all the digits that remain, so a number longer than its
      // pattern is not cut: 1234 under "0" prints in full.
      const qsizetype take = seen == placeholders ? next : qMin<qsizetype>(1, next);
      for (qsizetype k = 0; k < take; ++k) {
        --next;
        const qsizetype fromRight = digits.size() - next;
        // The point goes in before the 4th, 7th and every further third digit from the right is
        // prepended, so 1235 under "#,##0" becomes "1.235".
        if (grouping && fromRight > 1 && (fromRight - 1) % 3 == 0) out.prepend(u'.');
        out.prepend(digits[next]);
      }
    }
    return out;
  }

  QString fractionText(const Decimal& d) const {
    // Padding reaches only to the last "0"; a "#" beyond the available digits prints nothing, so
    // 2.5 under "0.00#" gives "2,50".
    QString digits = d.fraction.leftJustified(fractionPlaces(true), u'0');
    QString out;
    qsizetype next = 0;
    for (const Token& t : fraction) {
      if (!t.placeholder)
        out += t.text;
      else if (next < digits.size())
        out += digits[next++];
    }
    return out;
  }

  QString apply(Decimal d, bool withSign) const {
    // Scaling must come before rounding: 0.125 under "0%" becomes 12.5 and then "13%", where
    // rounding first would give zero.
    if (percent) d.timesHundred();
    d.round(fractionPlaces(false));
    QString out = wholeText(d);
    if (hasPoint) out += u',' + fractionText(d);
    // Tested after rounding, so -0.4 under "0" prints "0" and not "-0".
    if (withSign && d.negative && !d.isZero()) out.prepend(u'-');
    return out;
  }
};

// Splits at semicolons outside quotes. Quotes and backslashes stay in the text because
// NumberPattern interprets them later; an escaped character is copied together with its backslash,
// so "\;" does not split.
QStringList sections(const QString& pattern) {
  QStringList out{QString()};
  bool quoted = false;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == u'"') quoted = !quoted;
    if (c == u';' && !quoted) {
      out.append(QString());
      continue;
    }
    out.last() += c;
    if (c == u'\\' && i + 1 < pattern.size()) out.last() += pattern[++i];
  }
  return out;
}

// The section is chosen by the value before rounding. A negative section gets the magnitude and
// must supply its own sign: -5 under "0;(0)" gives "(5)". An absent or empty section falls back to
// the first one, which prints the minus sign.
QString formatDecimal(const Decimal& d, const QString& pattern) {
  const QStringList parts = sections(pattern);
  if (d.negative && parts.size() >= 2 && !parts[1].isEmpty()) {
    Decimal positive = d;
    positive.negative = false;
    return NumberPattern(parts[1]).apply(positive, false);
  }
  if (d.isZero() && parts.size() >= 3 && !parts[2].isEmpty()) return NumberPattern(parts[2]).apply(d, false);
  return NumberPattern(parts[0]).apply(d, true);
}

const char* const kMonths[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                               "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
const char* const kMonthsShort[] = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                                    "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
const char* const kDays[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
const char* const kDaysShort[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

QString padded(int v, qsizetype count) {
  return count >= 2 ? QString::number(v).rightJustified(2, u'0') : QString::number(v);
}

// The run length selects the form: for March, "m" gives 3, "mm" 03, "mmm" Mrz and "mmmm" März. A
// single "y" gives the day of the year. The name tables start at Monday and January, hence the
// minus one on Qt's numbers, which start at 1.
QString dateField(QChar kind, qsizetype count, const QDate& d, const QTime& t, bool minute) {
  switch (kind.toLower().unicode()) {
    case u'd':
      if (count >= 4) return QString::fromUtf8(kDays[d.dayOfWeek() - 1]);
      if (count == 3) return QString::fromUtf8(kDaysShort[d.dayOfWeek() - 1]);
      return padded(d.day(), count);
    case u'm':
      if (minute) return padded(t.minute(), count);
      if (count >= 4) return QString::fromUtf8(kMonths[d.month() - 1]);
      if (count == 3) return QString::fromUtf8(kMonthsShort[d.month() - 1]);
      return padded(d.month(), count);
    case u'y':
      if (count == 1) return QString::number(d.dayOfYear());
      if (count < 4) return padded(d.year() % 100, 2);
      return QString::number(d.year()).rightJustified(4, u'0');
    case u'h':
      return padded(t.hour(), count);
    case u'n':
      return padded(t.minute(), count);
    case u's':
      return padded(t.second(), count);
  }
  return QString(count, kind);
}

}  // namespace

QString Format(double value, const QString& pattern) {
  if (pattern.isEmpty()) return CStr(value);
  return formatDecimal(fromDouble(value), pattern);
}

QString Format(qint64 value, const QString& pattern) {
  if (pattern.isEmpty()) return CStr(value);
  // Negating in unsigned arithmetic also covers the smallest qint64, whose magnitude does not fit
  // the signed type. Integers bypass double and so keep all their digits.
  const quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
  return formatDecimal(fromUnsigned(magnitude, value < 0), pattern);
}

QString Format(quint64 value, const QString& pattern) {
  if (pattern.isEmpty()) return CStr(value);
  return formatDecimal(fromUnsigned(value, false), pattern);
}

QString Format(const QDateTime& value, const QString& pattern) {
  if (!value.isValid()) return QString();
  const QDate d = value.date();
  const QTime t = value.time();
  QString out;
  bool afterHour = false;
  for (qsizetype i = 0; i < pattern.size();) {
    const QChar c = pattern[i];
    const QChar lower = c.toLower();
    if (QStringLiteral("dmyhns").contains(lower)) {
      qsizetype n = 1;
      while (i + n < pattern.size() && pattern[i + n].toLower() == lower) ++n;
      // The flag outlasts separators and changes only with the next field, so in "dd.mm.yyyy
      // hh:mm" the first "mm" is the month and the second the minutes.
      out += dateField(c, n, d, t, lower == u'm' && afterHour);
      afterHour = lower == u'h';
      i += n;
      continue;
    }
    if (c == u'"') {
      const qsizetype close = pattern.indexOf(u'"', i + 1);
      // An unclosed quote takes the rest of the pattern as text and ends the loop.
      const qsizetype stop = close < 0 ? pattern.size() : close;
      out += pattern.mid(i + 1, stop - i - 1);
      i = stop + 1;
      continue;
    }
    if (c == u'\\' && i + 1 < pattern.size()) {
      out += pattern[i + 1];
      i += 2;
      continue;
    }
    out += c == u'/' ? QChar(u'.') : c;
    ++i;
  }
  return out;
}

QString Format(const QDate& value, const QString& pattern) {
  return Format(QDateTime(value, QTime(0, 0)), pattern);
}

// The day is 30 December 1899, the zero day of Visual Basic dates, so date letters in the pattern
// show that day.
QString Format(const QTime& value, const QString& pattern) {
  return Format(QDateTime(QDate(1899, 12, 30), value), pattern);
}

QString CStr(const QDate& d) { return Format(d, QStringLiteral("dd.mm.yyyy")); }

// Here "mm" means minutes because it follows the hour; in the date pattern above it follows the
// day and means the month.
QString CStr(const QTime& t) { return Format(t, QStringLiteral("hh:mm:ss")); }

QString CStr(const QDateTime& dt) {
  if (dt.time() == QTime(0, 0)) return CStr(dt.date());
  return CStr(dt.date()) + u' ' + CStr(dt.time());
}

}  // namespace plat
