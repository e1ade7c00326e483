// The number rules as tables: each row is one case the programs rely on.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Numbers.h"
#include "platform/core/VbError.h"

using namespace plat;

namespace {

// Runs f and returns the number of the Error it raises, or 0 when f returns normally. Exceptions
// of other types pass through and fail the test in gtest.
int errorNumberOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Error& e) {
    return e.number();
  }
  return 0;
}

// Fix cuts toward zero, Int goes down to the next lower whole number, and CInt and CLng round to
// the nearest with ties to the even neighbour. For -2.5 that is -2, -3 and -2; for -3.5 it is -3,
// -4 and -4.
TEST(Numbers, TruncateFloorAndHalfEvenAreDifferentRules) {
  struct Row {
    double v;
    double fix, floor;
    int cint;
  };
  const Row rows[] = {
      {2.5, 2, 2, 2},
      {3.5, 3, 3, 4},
      {-2.5, -2, -3, -2},
      {-3.5, -3, -4, -4},
      {10.24, 10, 10, 10},
      {10.56, 10, 10, 11},
      {-0.4, 0, -1, 0},
      {0.5, 0, 0, 0},
      {1.5, 1, 1, 2},
      {-2.7, -2, -3, -3},
      {32767.4, 32767, 32767, 32767},
      {62.5, 62, 62, 62},
      {80.0, 80, 80, 80},
      {-32768.5, -32768, -32769, -32768},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.v);
    EXPECT_EQ(Fix(r.v), r.fix);
    EXPECT_EQ(Int(r.v), r.floor);
    EXPECT_EQ(CInt(r.v), r.cint);
    EXPECT_EQ(CLng(r.v), r.cint);
  }
}

// The range is checked after rounding. 32767.5 is a tie that goes to the even 32768 and overflows,
// while 32767.4 in the table above still fits. Likewise -32768.5 rounds to -32768 and passes, but
// -32768.6 becomes -32769.
TEST(Numbers, CIntAndCLngOverflowWithErrorSix) {
  EXPECT_EQ(errorNumberOf([] { CInt(32767.5); }), kOverflow);
  EXPECT_EQ(errorNumberOf([] { CInt(-32768.6); }), kOverflow);
  EXPECT_EQ(errorNumberOf([] { CInt(40000); }), kOverflow);
  EXPECT_EQ(errorNumberOf([] { CInt(NAN); }), kOverflow);
  // 40000.5 lies between 40000 and 40001 and goes to the even one; the value is too large for CInt
  // but fits CLng.
  EXPECT_EQ(CLng(40000.5), 40000);
  EXPECT_EQ(CLng(2147483647.4), 2147483647);
  EXPECT_EQ(errorNumberOf([] { CLng(2147483647.5); }), kOverflow);
  EXPECT_EQ(errorNumberOf([] { CLng(-2147483649.0); }), kOverflow);
  try {
    CInt(1e6);
  } catch (const Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Überlauf"));
  }
}

TEST(Numbers, RoundIsHalfToEvenAtTheGivenDecimals) {
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(3.5), 4);
  EXPECT_EQ(Round(-2.5), -2);
  EXPECT_EQ(Round(2.51), 3);
  // 0.125 and 0.375 are exact in binary, so these are true ties: 12.5 hundredths go to 12, 37.5
  // hundredths go to 38.
  EXPECT_DOUBLE_EQ(Round(0.125, 2), 0.12);
  EXPECT_DOUBLE_EQ(Round(0.375, 2), 0.38);
  EXPECT_DOUBLE_EQ(Round(1.2345, 3), 1.234);
  // Megabytes of a disk: 64-bit byte counts divided by 1 048 576.
  EXPECT_EQ(Round(40.0 * 1024 * 1048576 / 1048576), 40960);
  EXPECT_EQ(errorNumberOf([] { Round(1.0, -1); }), kInvalidCall);
}

// Blanks, tabs and line breaks are skipped even between digits, so "1 2 3" is 123. Reading stops
// at the first character that can't continue the number, and an exponent without digits is
// dropped: "2e+" is 2. The comma is no decimal sign here, so "1,5" is 1.
TEST(Numbers, ValReadsTheLeadingNumber) {
  struct Row {
    const char* text;
    double v;
  };
  // Hex values up to FFFF are read as signed 16-bit numbers: &HFFFF is -1 and &H8000 is -32768.
  // Longer ones are read as signed 32-bit, so &H10000 is 65536 and &HFFFFFFFF is -1. "&O" and a
  // bare "&" start octal: 17 is 8 + 7 = 15.
  const Row rows[] = {
      {"12abc", 12},      {"  42", 42},  {"1 2 3", 123},      {"1\t2\n3", 123},   {"-7.5x", -7.5},
      {"+3", 3},          {".5", 0.5},   {"1,5", 1},          {"abc", 0},         {"", 0},
      {"-", 0},           {"1e3", 1000}, {"1.5D2", 150},      {"2e", 2},          {"2e+", 2},
      {"&H1F", 31},       {"&hff", 255}, {"&HFFFF", -1},      {"&H8000", -32768}, {"&H10000", 65536},
      {"&HFFFFFFFF", -1}, {"&O17", 15},  {"&17", 15},         {"&H", 0},          {"5.", 5},
      {"0005", 5},        {"1e-400", 0}, {"12.34.56", 12.34},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(r.text)), r.v);
  }
  // Too large a number raises an error, while one too small, such as 1e-400, quietly becomes 0.
  // &H100000000 needs 33 bits.
  EXPECT_EQ(errorNumberOf([] { Val(QStringLiteral("1e400")); }), kOverflow);
  EXPECT_EQ(errorNumberOf([] { Val(QStringLiteral("&H100000000")); }), kOverflow);
}

TEST(Numbers, StrHasASignPlaceAndNoZeroBeforeThePoint) {
  struct Row {
    double v;
    const char* str;
    const char* cstr;
  };
  // Both functions write at most 15 significant digits, then switch to an exponent of at least two
  // digits. Str uses a point and puts a blank where the minus would stand; CStr uses the German
  // comma, keeps the leading zero and adds no blank. Negative zero is written as plain zero.
  const Row rows[] = {
      {0, " 0", "0"},
      {5, " 5", "5"},
      {-5, "-5", "-5"},
      {0.5, " .5", "0,5"},
      {-0.25, "-.25", "-0,25"},
      {1.28, " 1.28", "1,28"},
      {1024, " 1024", "1024"},
      {123456789012345.0, " 123456789012345", "123456789012345"},
      {1e16, " 1E+16", "1E+16"},
      {1.5e-5, " 1.5E-05", "1,5E-05"},
      {1.0 / 3, " .333333333333333", "0,333333333333333"},
      {-0.0, " 0", "0"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.v);
    EXPECT_EQ(Str(r.v), QString::fromLatin1(r.str));
    EXPECT_EQ(CStr(r.v), QString::fromLatin1(r.cstr));
  }
}

TEST(Numbers, SinglesHaveSevenSignificantDigits) {
  // 12 twips per pixel: 12 / 15 * 100 in single precision is 80, written " 80".
  const float percent = 12.0f / 15.0f * 100.0f;
  EXPECT_EQ(Str(percent), QStringLiteral(" 80"));
  EXPECT_EQ(Str(1.28f), QStringLiteral(" 1.28"));
  EXPECT_EQ(Str(1024.0f), QStringLiteral(" 1024"));
  // Eight digits are one too many for a single, so the value is rounded to seven and written with
  // an exponent.
  EXPECT_EQ(Str(12345678.0f), QStringLiteral(" 1.234568E+07"));
  EXPECT_EQ(CStr(1.28f), QStringLiteral("1,28"));
  // The same value as a double shows its binary tail.
  EXPECT_NE(Str(double(1.28f)), QStringLiteral(" 1.28"));
}

// 4294967296 is 2^32 and 18446744073709551615 is 2^64 - 1. Going through the double overload would
// cut the latter to 15 digits, so whole numbers need overloads of their own.
TEST(Numbers, WholeNumbersAsText) {
  EXPECT_EQ(Str(7), QStringLiteral(" 7"));
  EXPECT_EQ(Str(-7), QStringLiteral("-7"));
  EXPECT_EQ(Str(qint64(4294967296)), QStringLiteral(" 4294967296"));
  EXPECT_EQ(CStr(42), QStringLiteral("42"));
  EXPECT_EQ(CStr(quint64(18446744073709551615ull)), QStringLiteral("18446744073709551615"));
  EXPECT_EQ(CStr(short(-3)), QStringLiteral("-3"));
}

}  // namespace
