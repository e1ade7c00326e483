// Format as the system's language run-time does it on its German setting
// (decimal comma, thousands point, dates day.month.year), for the number and
// date patterns the programs use, and dates and times as text (CStr).
//
// Number patterns: "0" a digit always shown, "#" a digit shown only when
// significant, "." the decimal separator, "," between integer placeholders
// groups by threes, "%" multiplies by 100; other characters, "quoted" text and
// \x stand as they are before or after the digits. Up to three sections
// "positive;negative;zero". Halves are rounded away from zero.
//   Format(5, "00") = "05"; Format(1234.5, "#,##0") = "1.235";
//   Format(0, "###,###") = ""; Format(2.25, "0.0") = "2,3".
// Date patterns: d dd ddd dddd, m mm mmm mmmm (minutes right after h or hh),
// yy yyyy, h hh, n nn, s ss; "/" is the date separator "." and ":" the time
// separator. Format(date, "dd.mm.yyyy") = "05.03.2026".
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <concepts>
#include <type_traits>

namespace plat {

QString Format(double value, const QString& pattern);
QString Format(qint64 value, const QString& pattern);
QString Format(quint64 value, const QString& pattern);
template <std::integral T>
QString Format(T value, const QString& pattern) {
  if constexpr (std::is_unsigned_v<T>)
    return Format(static_cast<quint64>(value), pattern);
  else
    return Format(static_cast<qint64>(value), pattern);
}

QString Format(const QDateTime& value, const QString& pattern);
QString Format(const QDate& value, const QString& pattern);
QString Format(const QTime& value, const QString& pattern);

// The short date "05.03.2026", the time "14:03:07", and both with a blank
// between (the date alone at midnight), as the German setting writes them.
QString CStr(const QDate& d);
QString CStr(const QTime& t);
QString CStr(const QDateTime& dt);

}  // namespace plat
