// Jet's text rules for the engine: the JET collation (case folded per
// character, umlauts and accented letters sorted next to their base letter,
// ß next to ss, equal only when equal but for case) and Jet's LIKE patterns
// (* ? # [a-c] [!x]), registered on every connection.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace plat::jet {

// Collation order of two texts: < 0, 0 or > 0.
int compareText(const QString& a, const QString& b);
// The same on UTF-8 bytes, as the engine calls it.
int compareUtf8(const char* a, int alen, const char* b, int blen);

// A compiled LIKE pattern. Letters match without regard to case; "*" any run of
// characters, "?" any one character, "#" one digit, "[...]" one character of a
// list or range ("[!...]" one not in it; "[]" stands for no character). An unmatched "["
// throws DbError BadPattern.
// The characters of a UTF-8 text as LIKE compares them: decoded (an invalid
// byte becomes U+FFFD) and each lowered on its own.
void likeCharacters(const char* text, int length, std::u32string& out);

class LikePattern {
 public:
  explicit LikePattern(const QString& pattern);
  static LikePattern fromUtf8(const char* text, int length);
  bool matches(const QString& text) const;
  bool matchesUtf8(const char* text, int length) const;
  // The same on characters as likeCharacters gives them.
  bool matchesCharacters(const std::u32string& lowered) const;
  // The literal text every match begins with (lower case), empty when the
  // pattern starts with a wildcard.
  QString literalPrefix() const;
  std::u32string literalCharacters() const;
  // The longest run of literal characters (lower case) that every match holds.
  std::u32string longestLiteral() const;

  // How the pattern stands inside "* " & pattern & " *", where a word is a
  // run of characters between two blanks:
  // - Literal: no wildcard; LiteralThenStar: literal text, then only stars.
  enum class Form { Literal, LiteralThenStar, Other };
  Form form() const;
  // Whether every match is one whole word: no part may stand for a blank and
  // stars stand only before and after the other parts.
  bool matchesOneWord() const;
  // For a match that holds a blank: patterns of which the word before the
  // match's first blank matches one as a whole (the parts before a part that
  // may stand for a blank, or up to and with a star).
  std::vector<LikePattern> firstWordPatterns() const;

 private:
  struct Item {
    enum Kind { Literal, Star, AnyChar, Digit, Set };
    explicit Item(Kind k) : kind(k) {}
    Kind kind;
    char32_t ch = 0;
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;  // for Set: inclusive ranges
  };
  explicit LikePattern(const std::u32string& pattern);
  explicit LikePattern(std::vector<Item> items);
  void prepareRuns();
  bool matchItem(const Item& item, char32_t c) const;
  bool matchCodes(const std::u32string& text) const;
  // Where the run of literals at item p occurs in text from position s on;
  // npos when it does not.
  size_t findRun(const std::u32string& text, size_t s, size_t p) const;
  // Literals followed by one closing star ("Haus*"), the search field's pattern:
  // matched on the text's first characters without decoding the rest.
  bool matchesPrefixUtf8(const char* text, int length) const;
  std::vector<Item> items_;
  bool prefixOnly_ = false;
  // For each item that begins a run of literals after a star: the run's
  // characters, and how far a search may move on when the text's character
  // under the run's last one is c (c < 256; others are looked up in the run).
  std::vector<std::u32string> runs_;
  std::vector<std::array<std::uint32_t, 256>> skips_;
};

// For "column LIKE pattern": texts lo and hi with lo <= every match < hi in
// the JET collation, so the engine can answer a prefix search from an index.
// nullopt when the pattern starts with a wildcard.
std::optional<std::pair<QString, QString>> likeRange(const LikePattern& pattern);

// Registers the collation "JET" and the LIKE function on a connection.
void registerTextFunctions(sqlite3* db);

// The marker that starts the engine message of a rejected LIKE pattern.
inline constexpr const char* kBadPatternMarker = "JET-LIKE-PATTERN: ";

}  // namespace plat::jet
