// Text helpers with the 1-based positions and the rules of the system's
// language run-time, so that code that counts characters reads like the
// algorithm it follows. Invalid arguments (a start below 1, a negative length)
// raise error 5 as the run-time does. Upper and lower case are per character
// and keep the length (ß stays ß).
#pragma once

#include <QString>

namespace plat {

// Binary compares character codes exactly; Text ignores upper and lower case
// (and, in StrComp, orders as German text), as "Option Compare Text" does.
enum class Compare { Binary, Text };

inline qsizetype Len(const QString& s) { return s.size(); }

// The first n characters (all when n exceeds the length).
QString Left(const QString& s, qsizetype n);
// The last n characters.
QString Right(const QString& s, qsizetype n);
// From 1-based position `start` to the end, or `length` characters from there;
// a start beyond the end gives the empty text.
QString Mid(const QString& s, qsizetype start);
QString Mid(const QString& s, qsizetype start, qsizetype length);

// The 1-based position of `find` in `s` at or after `start`, or 0.
// An empty `find` gives `start`; an empty `s` gives 0.
qsizetype InStr(const QString& s, const QString& find, Compare compare = Compare::Binary);
qsizetype InStr(qsizetype start, const QString& s, const QString& find, Compare compare = Compare::Binary);
// The 1-based position of the last `find` that ends at or before `start`
// (-1: the end of `s`), or 0.
qsizetype InStrRev(const QString& s, const QString& find, qsizetype start = -1,
                   Compare compare = Compare::Binary);

// Every run of two or more backslashes becomes one backslash; nothing else changes.
QString collapseBackslashes(QString s);

// Blanks (and only blanks) removed at both ends, at the start, at the end.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);

QString UCase(const QString& s);
QString LCase(const QString& s);

// Replaces up to `count` (-1: all) occurrences of `find`, searching from
// `start`; as in the run-time the result begins at `start`, the characters
// before it are dropped.
QString Replace(const QString& s, const QString& find, const QString& with, qsizetype start = 1,
                qsizetype count = -1, Compare compare = Compare::Binary);

// The character of a Windows-1252 code 0..255; other codes raise error 5.
QString Chr(int code);
// The Windows-1252 code of the first character ('?' = 63 for one the code
// page lacks); an empty text raises error 5.
int Asc(const QString& s);

QString Space(qsizetype n);
// n times the character c (a text gives its first character; empty raises error 5).
QString String(qsizetype n, QChar c);
QString String(qsizetype n, const QString& c);

// -1, 0 or 1 as a sorts before, equal to or after b.
int StrComp(const QString& a, const QString& b, Compare compare = Compare::Binary);
// Equality under the comparison (Text: upper and lower case alike).
bool sameText(const QString& a, const QString& b, Compare compare = Compare::Text);

}  // namespace plat
