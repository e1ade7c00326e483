// Format patterns and date texts of the German setting, as tables.
#include <gtest/gtest.h>

#include "platform/core/Format.h"

using namespace plat;

namespace {

// Ties round away from zero here, unlike CInt: 2.25 gives "2,3" and -2.25 gives "-2,3". The tie is
// judged on the decimal value, so 1.005 becomes "1,01" although the stored double lies slightly
// below it.
TEST(Format, NumberPatterns) {
  struct Row {
    double v;
    const char* pattern;
    const char* expected;
  };
  // A result that rounds to zero loses its minus sign, so -0.04 reads "0,0". With "#" no zero is
  // filled in, but the comma stays: 0.5 gives ",5" and 5 gives "5,". A second section formats
  // negative values without a sign of their own, a third formats zero.
  const Row rows[] = {
      {5, "00", "05"},         {12, "00", "12"},           {123, "00", "123"},
      {0, "00", "00"},         {2.25, "0.0", "2,3"},       {2.35, "0.0", "2,4"},
      {-2.25, "0.0", "-2,3"},  {0.04, "0.0", "0,0"},       {-0.04, "0.0", "0,0"},
      {1.005, "0.00", "1,01"}, {1234.5, "#,##0", "1.235"}, {1234567.891, "#,##0.00", "1.234.567,89"},
      {0, "#,##0", "0"},       {999.5, "#,##0", "1.000"},  {0.5, "#.##", ",5"},
      {5, "#.##", "5,"},       {0.256, "0%", "26%"},       {7, "\"Nr. \"0", "Nr. 7"},
      {7, "0\" MB\"", "7 MB"}, {-7, "0;(0)", "(7)"},       {0, "0;(0);\"null\"", "null"},
      {42, "", "42"},          {1.5, "", "1,5"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.pattern) + " " + std::to_string(r.v));
    EXPECT_EQ(Format(r.v, QString::fromUtf8(r.pattern)), QString::fromUtf8(r.expected));
  }
}

// A mask made of "#" alone has no forced digit, so zero bytes give an empty text. The 19-digit
// count is beyond the 53-bit precision of a double, so the 64-bit overload must work on whole
// numbers.
TEST(Format, ByteCountsWithTheDiagnosisMask) {
  const QString mask = QStringLiteral("###,###,###,###,###,###");
  EXPECT_EQ(Format(quint64(0), mask), QString());
  EXPECT_EQ(Format(quint64(999), mask), QStringLiteral("999"));
  EXPECT_EQ(Format(quint64(1000), mask), QStringLiteral("1.000"));
  EXPECT_EQ(Format(quint64(2147483648ull), mask), QStringLiteral("2.147.483.648"));
  EXPECT_EQ(Format(quint64(17179869184ull), mask), QStringLiteral("17.179.869.184"));
  EXPECT_EQ(Format(quint64(1234567890123456789ull), mask), QStringLiteral("1.234.567.890.123.456.789"));
  EXPECT_EQ(Format(qint64(-1234), QStringLiteral("#,##0")), QStringLiteral("-1.234"));
  EXPECT_EQ(Format(3, QStringLiteral("00")), QStringLiteral("03"));
}

TEST(Format, DatePatterns) {
  const QDateTime dt(QDate(2026, 3, 5), QTime(14, 3, 7));
  struct Row {
    const char* pattern;
    const char* expected;
  };
  // "mm" is the month except after an hour, where it means minutes; "nn" means minutes without
  // that context. The slash becomes the German date separator, and "y" is the day of the year: 31
  // + 28 + 5 = 64.
  const Row rows[] = {
      {"dd.mm.yyyy", "05.03.2026"}, {"d.m.yy", "5.3.26"}, {"dd/mm/yyyy", "05.03.2026"},
      {"hh:mm:ss", "14:03:07"},     {"h:nn", "14:03"},    {"dddd, d. mmmm yyyy", "Donnerstag, 5. März 2026"},
      {"ddd mmm", "Do Mrz"},        {"mm", "03"},         {"y", "64"},
      {"\"am\" d.", "am 5."},       {"dd\\d", "05d"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.pattern);
    EXPECT_EQ(Format(dt, QString::fromUtf8(r.pattern)), QString::fromUtf8(r.expected));
  }
  EXPECT_EQ(Format(QDate(2026, 12, 20), QStringLiteral("dd.mm.yyyy")), QStringLiteral("20.12.2026"));
  EXPECT_EQ(Format(QTime(9, 5, 0), QStringLiteral("hh:mm")), QStringLiteral("09:05"));
}

// A date with time 00:00 is written without its time part, so midnight can't be told from a plain
// date in the text.
TEST(Format, DatesAndTimesAsText) {
  EXPECT_EQ(CStr(QDate(2026, 3, 5)), QStringLiteral("05.03.2026"));
  EXPECT_EQ(CStr(QTime(7, 8, 9)), QStringLiteral("07:08:09"));
  EXPECT_EQ(CStr(QDateTime(QDate(2026, 3, 5), QTime(7, 8, 9))), QStringLiteral("05.03.2026 07:08:09"));
  EXPECT_EQ(CStr(QDateTime(QDate(2026, 3, 5), QTime(0, 0))), QStringLiteral("05.03.2026"));
  // The day and month keys the calendar takes from characters 1-2 and 4-5.
  const QString shortDate = CStr(QDate(2026, 1, 1));
  // QString::mid counts from 0, so mid(0, 2) and mid(3, 2) are those characters. This works
  // because day and month are padded to two digits.
  EXPECT_EQ(shortDate.mid(0, 2), QStringLiteral("01"));
  EXPECT_EQ(shortDate.mid(3, 2), QStringLiteral("01"));
}

}  // namespace
