// The 1-based text helpers as tables of the cases the programs meet.
#include <gtest/gtest.h>

#include "platform/core/Ansi.h"
#include "platform/core/Strings.h"
#include "platform/core/VbError.h"

using namespace plat;

namespace {

// Reads the literal as UTF-8 up to its first zero byte, so a text that contains a zero character
// has to be built from QChar(0) instead.
QString u(const char* s) { return QString::fromUtf8(s); }

// True when f raises an Error numbered kInvalidCall. An Error with another number counts as false,
// just like no error, so a wrong error number fails the test too.
bool raisesInvalidCall(const std::function<void()>& f) {
  try {
    f();
  } catch (const Error& e) {
    return e.number() == kInvalidCall;
  }
  return false;
}

// A length beyond the end is cut to what is there, and Mid may start one past the last character,
// which gives an empty text (position 9 in the eight letters of "Kernbuch"). A start of 0 or a
// negative length raises the invalid-call error.
TEST(Strings, LeftRightMidCountFromOne) {
  const QString s = u("Kernbuch");
  EXPECT_EQ(Left(s, 4), u("Kern"));
  EXPECT_EQ(Left(s, 0), u(""));
  EXPECT_EQ(Left(s, 99), s);
  EXPECT_EQ(Right(s, 4), u("buch"));
  EXPECT_EQ(Right(s, 99), s);
  EXPECT_EQ(Mid(s, 1, 4), u("Kern"));
  EXPECT_EQ(Mid(s, 5), u("buch"));
  EXPECT_EQ(Mid(s, 5, 99), u("buch"));
  EXPECT_EQ(Mid(s, 8, 1), u("h"));
  EXPECT_EQ(Mid(s, 9), u(""));
  EXPECT_EQ(Mid(s, 3, 0), u(""));
  EXPECT_EQ(Mid(u("CD3:"), 3, 1), u("3"));
  EXPECT_TRUE(raisesInvalidCall([&] { Mid(s, 0); }));
  EXPECT_TRUE(raisesInvalidCall([&] { Mid(s, 1, -1); }));
  EXPECT_TRUE(raisesInvalidCall([&] { Left(s, -1); }));
  EXPECT_TRUE(raisesInvalidCall([&] { Right(s, -1); }));
}

TEST(Strings, InStrFindsOneBasedPositions) {
  struct Row {
    qsizetype start;
    const char* s;
    const char* find;
    Compare compare;
    qsizetype expected;
  };
  // The result counts from the beginning of the text, not from the start position: the search from
  // 2 in "<B_F>Text<D>" reports 10. An empty search text is found at the start position, except in
  // an empty text, where the answer is 0. Text comparison ignores case but matches character by
  // character, so "SSE" does not find "ße".
  const Row rows[] = {
      {1, "<B_F>Text<D>", "<", Compare::Binary, 1},
      {2, "<B_F>Text<D>", "<", Compare::Binary, 10},
      {1, "<B_F>Text<D>", ">", Compare::Binary, 5},
      {1, "abc", "x", Compare::Binary, 0},
      {1, "Kernbuch", "BUCH", Compare::Binary, 0},
      {1, "Kernbuch", "BUCH", Compare::Text, 5},
      {1, "Straße", "SSE", Compare::Text, 0},
      {1, "Straße", "ASSE", Compare::Text, 0},
      {1, "Straße", "ßE", Compare::Text, 5},
      {1, "Übung", "üb", Compare::Text, 1},
      {3, "abc", "", Compare::Binary, 3},
      {1, "", "", Compare::Binary, 0},
      {1, "", "a", Compare::Binary, 0},
      {4, "abc", "c", Compare::Binary, 0},
      {3, "abc", "c", Compare::Binary, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.s) + " / " + r.find);
    EXPECT_EQ(InStr(r.start, u(r.s), u(r.find), r.compare), r.expected);
  }
  EXPECT_EQ(InStr(u("a\"b\"c"), u("\"")), 2);
  EXPECT_TRUE(raisesInvalidCall([] { InStr(0, u("abc"), u("a")); }));
}

// The start position is the last character a match may cover. In "abcabc" with start 5, the "bc"
// at 5 would need character 6, so the one at 2 is reported; with start 6 it is 5. The value -1
// means the end of the text. A start past the end finds nothing, and 0 is an invalid call.
TEST(Strings, InStrRevFindsTheLastMatchWithinStart) {
  EXPECT_EQ(InStrRev(u("a\\b\\c.bmp"), u("\\")), 4);
  EXPECT_EQ(InStrRev(u("abcabc"), u("bc")), 5);
  EXPECT_EQ(InStrRev(u("abcabc"), u("bc"), 5), 2);
  EXPECT_EQ(InStrRev(u("abcabc"), u("bc"), 6), 5);
  EXPECT_EQ(InStrRev(u("abcabc"), u("BC"), -1, Compare::Text), 5);
  EXPECT_EQ(InStrRev(u("abc"), u("x")), 0);
  EXPECT_EQ(InStrRev(u("abc"), u("a"), 9), 0);
  EXPECT_EQ(InStrRev(u("abc"), u("")), 3);
  EXPECT_TRUE(raisesInvalidCall([] { InStrRev(u("abc"), u("a"), 0); }));
}

// Tabs and line breaks stay, unlike with QString::trimmed, which strips all white space.
TEST(Strings, TrimRemovesBlanksOnly) {
  EXPECT_EQ(Trim(u("  Name  ")), u("Name"));
  EXPECT_EQ(LTrim(u("  Name  ")), u("Name  "));
  EXPECT_EQ(RTrim(u("  Name  ")), u("  Name"));
  EXPECT_EQ(Trim(u("\tName\r\n")), u("\tName\r\n"));
  EXPECT_EQ(Trim(u("   ")), u(""));
}

// Full Unicode upper case would turn "ß" into "SS" and lengthen the text. Here a character without
// a single-character counterpart stays as it is, so positions found in the converted text also
// hold in the original.
TEST(Strings, CaseIsPerCharacterAndKeepsTheLength) {
  struct Row {
    const char* in;
    const char* upper;
    const char* lower;
  };
  const Row rows[] = {
      {"Straße", "STRAßE", "straße"},
      {"Fußgänger", "FUßGÄNGER", "fußgänger"},
      {"mpegvideo", "MPEGVIDEO", "mpegvideo"},
      {"MciQtz.Drv", "MCIQTZ.DRV", "mciqtz.drv"},
      {"ÄÖÜ äöü", "ÄÖÜ ÄÖÜ", "äöü äöü"},
      {"ﬁ", "ﬁ", "ﬁ"},  // the ligature has no single-character upper case
      {"c:\\", "C:\\", "c:\\"},
      {"", "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in);
    EXPECT_EQ(UCase(u(r.in)), u(r.upper));
    EXPECT_EQ(LCase(u(r.in)), u(r.lower));
    EXPECT_EQ(UCase(u(r.in)).size(), u(r.in).size());
  }
}

TEST(Strings, ReplaceStartsTheResultAtStart) {
  EXPECT_EQ(Replace(u("a\\\\b\\\\c"), u("\\\\"), u("\\")), u("a\\b\\c"));
  // The characters before the start are dropped from the result, not just skipped: from position 3
  // "abcabc" is "cabc", which becomes "caxc".
  EXPECT_EQ(Replace(u("abcabc"), u("b"), u("x"), 3), u("caxc"));
  EXPECT_EQ(Replace(u("abcabc"), u("b"), u("x"), 1, 1), u("axcabc"));
  EXPECT_EQ(Replace(u("aBcabc"), u("b"), u("x"), 1, -1, Compare::Text), u("axcaxc"));
  // Inserted text is not searched again: the two pairs in "aaaa" each become "a", and the
  // resulting "aa" stays.
  EXPECT_EQ(Replace(u("aaaa"), u("aa"), u("a")), u("aa"));
  EXPECT_EQ(Replace(u("abc"), u(""), u("x")), u("abc"));
  EXPECT_EQ(Replace(u("abc"), u("b"), u("x"), 9), u(""));
  EXPECT_TRUE(raisesInvalidCall([] { Replace(u("abc"), u("b"), u("x"), 0); }));
}

TEST(Strings, ChrAndAscUseWindows1252) {
  struct Row {
    int code;
    const char* ch;
  };
  const Row rows[] = {{34, "\""}, {65, "A"},  {128, "€"}, {132, "„"}, {147, "“"}, {150, "–"},
                      {159, "Ÿ"}, {196, "Ä"}, {223, "ß"}, {252, "ü"}, {0, "\0"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    // u() would stop at the zero byte and return an empty text, for which Asc raises an error, so
    // the row for code 0 builds its character directly.
    const QString ch = r.code == 0 ? QString(QChar(0)) : u(r.ch);
    EXPECT_EQ(Chr(r.code), ch);
    EXPECT_EQ(Asc(ch), r.code);
  }
  EXPECT_EQ(Asc(u("Übung")), 220);
  EXPECT_EQ(Asc(u("Ω")), 63);  // not in the code page
  EXPECT_TRUE(raisesInvalidCall([] { Chr(256); }));
  EXPECT_TRUE(raisesInvalidCall([] { Chr(-1); }));
  EXPECT_TRUE(raisesInvalidCall([] { Asc(u("")); }));
}

// Every one of the 256 bytes must map to a character of its own, including those to which
// Windows-1252 assigns no character, or the way back would lose data.
TEST(Strings, AnsiRoundTripKeepsEveryByte) {
  QByteArray all;
  for (int i = 0; i < 256; ++i) all.append(char(i));
  EXPECT_EQ(toAnsi(fromAnsi(all)), all);
  // The "e" is written as \x65 because a hex escape takes in all hex digits that follow it; a
  // plain "e" after \xDF would be read as part of that escape.
  EXPECT_EQ(toAnsi(u("Grüße € „x“")), QByteArray("Gr\xFC\xDF\x65 \x80 \x84x\x93"));
  // The emoji takes two UTF-16 units but yields a single question mark.
  EXPECT_EQ(toAnsi(u("a😀b")), QByteArray("a?b"));
  // A lone surrogate is a character the code page lacks, not half of one.
  EXPECT_EQ(toAnsi(QString(QChar(0xD83D)) + u("x") + QChar(0xDE00)), QByteArray("?x?"));
}

// ansiByteOf returns an empty optional for a character the code page lacks, where ansiByte gives
// "?". Code that must tell a real question mark from a replacement needs the former. The
// unassigned 0x81 counts as present and maps to U+0081.
TEST(Strings, AnsiByteOfTellsALackingCharacterFromAQuestionMark) {
  EXPECT_EQ(ansiByteOf(QChar(u'?')), std::optional<unsigned char>('?'));
  EXPECT_EQ(ansiByteOf(QChar(0x20AC)), std::optional<unsigned char>(0x80));
  EXPECT_EQ(ansiByteOf(QChar(0x0081)), std::optional<unsigned char>(0x81));
  EXPECT_EQ(ansiByteOf(QChar(0x03A9)), std::nullopt);
  EXPECT_EQ(ansiByte(QChar(0x03A9)), '?');
}

TEST(Strings, SpaceAndString) {
  EXPECT_EQ(Space(3), u("   "));
  EXPECT_EQ(Space(0), u(""));
  EXPECT_EQ(String(4, QChar(u'-')), u("----"));
  // Given a text, String repeats its first character, which is why an empty text is an invalid
  // call.
  EXPECT_EQ(String(2, u("xyz")), u("xx"));
  // The zero character is a real part of the QString, so this compares 255 characters, not 254.
  EXPECT_EQ(String(254, QChar(u' ')) + QChar(0), QString(254, u' ') + QChar(0));
  EXPECT_TRUE(raisesInvalidCall([] { Space(-1); }));
  EXPECT_TRUE(raisesInvalidCall([] { String(2, u("")); }));
}

// The result is -1, 0 or 1. Binary order goes by code, so "a" (97) comes after "A" (65). sameText
// ignores case unless Compare::Binary is given, and it does not treat "SS" and "ß" as equal.
TEST(Strings, TextComparisonIgnoresCase) {
  EXPECT_EQ(StrComp(u("abc"), u("ABC"), Compare::Binary), 1);
  EXPECT_EQ(StrComp(u("abc"), u("ABC"), Compare::Text), 0);
  EXPECT_EQ(StrComp(u("Apfel"), u("birne"), Compare::Text), -1);
  EXPECT_EQ(StrComp(u("Äpfel"), u("Birne"), Compare::Text), -1);  // German order, not code order
  EXPECT_EQ(StrComp(u("Zebra"), u("apfel"), Compare::Text), 1);
  EXPECT_TRUE(sameText(u("KERNBUCH"), u("kernbuch")));
  EXPECT_FALSE(sameText(u("KERNBUCH"), u("kernbuch"), Compare::Binary));
  EXPECT_FALSE(sameText(u("STRASSE"), u("straße")));
}

}  // namespace
