/*
 * Orders texts and matches LIKE patterns by Jet's rules, and hands both to SQLite as the collation
 * JET and the function like. Both decode UTF-8 and lower it character by character; the collation
 * then compares base letters from a fold table and falls back on the lowered characters to break
 * ties. A pattern is compiled once into a list of items, and matching walks the text along that
 * list. Character ranges in a pattern and the index range for a prefix use the collation's own
 * order, so a change to the weights changes all three together.
 */
#include "platform/db/JetText.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QChar>
#include <algorithm>
#include <array>

#include "platform/db/DbError.h"

namespace plat::jet {
namespace {

// Maps one character to exactly one, so lowering never changes how many characters a text has.
// ASCII is answered without Qt's tables because most comparisons meet nothing else.
char32_t lower(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  return QChar::toLower(c);
}

// Primary weights: the base letter of accented Latin letters, ß as "ss".
class FoldTable {
 public:
  // Characters from this value up are not folded; weights() returns them unchanged as their own
  // weight.
  static constexpr char32_t kSize = 0x250;
  FoldTable() {
    for (char32_t c = 0; c < kSize; ++c) {
      first_[c] = lower(c);
      second_[c] = 0;
      if (c < 0xC0) continue;
      char32_t base = c;
      // Repeats until the character has no canonical decomposition left, so a letter with two
      // marks also ends at its base: ǖ (U+01D6) is filed under u.
      while (QChar::decompositionTag(base) == QChar::Canonical) {
        const QString d = QChar::decomposition(base);
        if (d.isEmpty()) break;
        base = d.at(0).unicode();
      }
      first_[c] = lower(base);
    }
    // These letters have no canonical decomposition, so the loop above left them as themselves.
    // The pairs must be set after it, since it resets second_ to 0, which means "no second
    // weight".
    setPair(0xDF, U's', U's');  // ß
    setPair(0xE6, U'a', U'e');  // æ
    setPair(0xC6, U'a', U'e');
    setPair(0x153, U'o', U'e');  // œ
    setPair(0x152, U'o', U'e');
    first_[0xF8] = first_[0xD8] = U'o';  // ø
  }
  void append(char32_t lc, std::u32string& out) const {
    char32_t first = 0, second = 0;
    weights(lc, first, second);
    out.push_back(first);
    if (second) out.push_back(second);
  }
  // The primary weight of a lowered character, and a second one for ß and the ligatures.
  void weights(char32_t lc, char32_t& first, char32_t& second) const {
    if (lc >= kSize) {
      first = lc;
      second = 0;
      return;
    }
    first = first_[lc];
    second = second_[lc];
  }

 private:
  void setPair(char32_t c, char32_t a, char32_t b) {
    first_[c] = a;
    second_[c] = b;
  }
  std::array<char32_t, kSize> first_{};
  std::array<char32_t, kSize> second_{};
};

// Built on the first call and shared from then on; C++ guarantees that a local static is
// initialised once even when several threads arrive together.
const FoldTable& foldTable() {
  static const FoldTable table;
  return table;
}

// Decodes one character at p (invalid bytes become U+FFFD) and advances p.
inline char32_t decodeOne(const unsigned char*& p, const unsigned char* end) {
  // The caller must make sure that p < end, because the first byte is read unchecked. At least one
  // byte is consumed, so loops over a text always end.
  char32_t c = *p++;
  if (c < 0x80) return c;
  int extra = 0;
  if (c >= 0xF0 && c < 0xF8) {
    c &= 0x07;
    extra = 3;
  } else if (c >= 0xE0 && c < 0xF0) {
    c &= 0x0F;
    extra = 2;
  } else if (c >= 0xC0 && c < 0xE0) {
    c &= 0x1F;
    extra = 1;
  } else {
    return 0xFFFD;
  }
  for (; extra > 0; --extra) {
    // The byte that breaks a sequence is not consumed and is decoded next on its own: C3 41 gives
    // U+FFFD and then A.
    if (p >= end || (*p & 0xC0) != 0x80) return 0xFFFD;
    // Each following byte adds six bits: for ü, C3 BC, 0x03 shifted by six with 0x3C gives 0xFC.
    c = (c << 6) | (*p++ & 0x3F);
  }
  return c;
}

// Walks a UTF-8 text as its stream of primary weights (ß gives two).
class PrimaryCursor {
 public:
  PrimaryCursor(const char* s, int len)
      : p_(reinterpret_cast<const unsigned char*>(s)), end_(p_ + len), table_(foldTable()) {}
  bool next(char32_t& out) {
    // A second weight left by the previous character goes out before the next one is decoded, so ß
    // yields s, s just as "ss" does.
    if (pending_) {
      out = pending_;
      pending_ = 0;
      return true;
    }
    if (p_ >= end_) return false;
    table_.weights(lower(decodeOne(p_, end_)), out, pending_);
    return true;
  }

 private:
  // p_ must stay declared before end_, which is initialised from it.
  const unsigned char* p_;
  const unsigned char* end_;
  const FoldTable& table_;
  char32_t pending_ = 0;
};

int comparePrimaryUtf8(const char* a, int alen, const char* b, int blen) {
  PrimaryCursor ca(a, alen), cb(b, blen);
  for (;;) {
    char32_t x = 0, y = 0;
    const bool hx = ca.next(x), hy = cb.next(y);
    // When one text runs out first it is a prefix of the other in weights and sorts before it;
    // when both end together the primary level is a tie.
    if (!hx || !hy) return hx == hy ? 0 : (hx ? 1 : -1);
    if (x != y) return x < y ? -1 : 1;
  }
}

// Breaks a tie of the primary weights. "strasse" and "straße" have equal weights; here s (0x73)
// meets ß (0xDF), so "strasse" comes first.
int compareLoweredUtf8(const char* a, int alen, const char* b, int blen) {
  auto pa = reinterpret_cast<const unsigned char*>(a), pb = reinterpret_cast<const unsigned char*>(b);
  const auto ea = pa + alen, eb = pb + blen;
  while (pa < ea && pb < eb) {
    const char32_t x = lower(decodeOne(pa, ea)), y = lower(decodeOne(pb, eb));
    if (x != y) return x < y ? -1 : 1;
  }
  return (pa < ea) ? 1 : (pb < eb ? -1 : 0);
}

// Decodes UTF-8 and lowers every character.
void decodeLower(const char* s, int len, std::u32string& out) {
  // At most one character per byte; written in place, then cut to size.
  out.resize(size_t(len));
  auto p = reinterpret_cast<const unsigned char*>(s);
  const auto end = p + len;
  size_t n = 0;
  while (p < end) out[n++] = lower(decodeOne(p, end));
  out.resize(n);
}

}  // namespace

void likeCharacters(const char* text, int length, std::u32string& out) { decodeLower(text, length, out); }

namespace {

std::u32string lowerCodes(const QString& s) {
  const QByteArray utf8 = s.toUtf8();
  std::u32string out;
  decodeLower(utf8.constData(), int(utf8.size()), out);
  return out;
}

void primaryOf(const std::u32string& lowered, std::u32string& out) {
  out.clear();
  const FoldTable& t = foldTable();
  for (char32_t c : lowered) t.append(c, out);
}

int compareCodes(const std::u32string& a, const std::u32string& b) {
  const int r = a.compare(b);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Primary weights first, then the lowered characters themselves.
int compareLowered(const std::u32string& a, const std::u32string& b) {
  // The buffers keep their memory between calls. They are shared by all calls on a thread, so
  // nothing called from here may come back into this function.
  thread_local std::u32string pa, pb;
  primaryOf(a, pa);
  primaryOf(b, pb);
  const int r = compareCodes(pa, pb);
  return r != 0 ? r : compareCodes(a, b);
}

// Gives pattern ranges the order of the collation: ä has the weight of a and loses only the tie to
// it, so it lies within a-c, and ß, weighing "ss", lies within s-t.
int compareChars(char32_t a, char32_t b) {
  if (a == b) return 0;
  return compareLowered(std::u32string(1, a), std::u32string(1, b));
}

[[noreturn]] void badPattern(const QString& why) {
  throw DbError(DbError::Kind::BadPattern, QStringLiteral("Ungültiges Suchmuster für LIKE: %1.").arg(why));
}

}  // namespace

// ASCII characters have a single weight, the lowered letter, so the first difference between two
// of them settles the order without decoding. From the first other byte on, the rest is compared
// by weights and then by lowered characters: "Apfel" and "Äpfel" tie on the weights, and a < ä
// puts "Apfel" first. Indexes with the JET collation are stored in this order, so they must be
// rebuilt if it changes.
int compareUtf8(const char* a, int alen, const char* b, int blen) {
  const int n = alen < blen ? alen : blen;
  for (int i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (ca >= 0x80 || cb >= 0x80) {  // equal up to here, and i is a character boundary in both
      const int r = comparePrimaryUtf8(a + i, alen - i, b + i, blen - i);
      return r != 0 ? r : compareLoweredUtf8(a + i, alen - i, b + i, blen - i);
    }
    const char32_t fa = lower(ca), fb = lower(cb);
    if (fa != fb) return fa < fb ? -1 : 1;
  }
  return alen == blen ? 0 : (alen < blen ? -1 : 1);
}

int compareText(const QString& a, const QString& b) {
  const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
  return compareUtf8(ua.constData(), int(ua.size()), ub.constData(), int(ub.size()));
}

LikePattern::LikePattern(const QString& pattern) : LikePattern(lowerCodes(pattern)) {}

LikePattern LikePattern::fromUtf8(const char* text, int length) {
  std::u32string codes;
  decodeLower(text, length, codes);
  return LikePattern(codes);
}

// Expects lowered characters, since matching compares them directly with lowered text. A "]"
// without an opening bracket is an ordinary literal.
LikePattern::LikePattern(const std::u32string& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    const char32_t c = p[i];
    if (c == U'*') {
      // Neighbouring stars become one item, as a second one could match nothing more: "a**b" gives
      // a, star, b.
      if (items_.empty() || items_.back().kind != Item::Star) items_.push_back(Item(Item::Star));
    } else if (c == U'?') {
      items_.push_back(Item(Item::AnyChar));
    } else if (c == U'#') {
      items_.push_back(Item(Item::Digit));
    } else if (c == U'[') {
      // The first "]" closes the list, so a list cannot contain that character.
      const size_t close = p.find(U']', i + 1);
      if (close == std::u32string::npos)
        badPattern(QStringLiteral("zu „[“ fehlt die schließende Klammer „]“"));
      std::u32string list = p.substr(i + 1, close - i - 1);
      i = close;
      if (list.empty()) continue;  // "[]": the empty text, consumes nothing
      Item set(Item::Set);
      size_t k = 0;
      // A "!" negates only when something follows it; "[!]" is a set that holds the exclamation
      // mark itself.
      if (list[0] == U'!' && list.size() > 1) {
        set.negated = true;
        k = 1;
      }
      for (; k < list.size(); ++k) {
        // A hyphen makes a range only between two characters. At either end of the list it stands
        // for itself: "[a-]" matches a or a hyphen.
        if (k + 2 < list.size() && list[k + 1] == U'-') {
          if (compareChars(list[k], list[k + 2]) > 0)
            badPattern(QStringLiteral("der Bereich „%1-%2“ ist absteigend")
                           .arg(QString::fromUcs4(&list[k], 1), QString::fromUcs4(&list[k + 2], 1)));
          set.ranges.emplace_back(list[k], list[k + 2]);
          // Together with the loop's own step this passes over all three characters of the range.
          k += 2;
        } else {
          set.ranges.emplace_back(list[k], list[k]);
        }
      }
      items_.push_back(std::move(set));
    } else {
      Item lit(Item::Literal);
      lit.ch = c;
      items_.push_back(lit);
    }
  }
  prepareRuns();
}

// Builds a pattern from part of another one's items. The runs are prepared anew because they
// depend on positions and on where the item list ends.
LikePattern::LikePattern(std::vector<Item> items) : items_(std::move(items)) { prepareRuns(); }

void LikePattern::prepareRuns() {
  // A lone star qualifies too: there are no literals before it, and matchesPrefixUtf8 then accepts
  // any text.
  prefixOnly_ =
      !items_.empty() && items_.back().kind == Item::Star &&
      std::all_of(items_.begin(), items_.end() - 1, [](const Item& i) { return i.kind == Item::Literal; });
  runs_.assign(items_.size(), {});
  skips_.resize(items_.size());
  for (size_t k = 1; k < items_.size(); ++k) {
    if (items_[k - 1].kind != Item::Star) continue;
    std::u32string& run = runs_[k];
    for (size_t j = k; j < items_.size() && items_[j].kind == Item::Literal; ++j) run.push_back(items_[j].ch);
    // Fills in how far findRun may move on. For the run "haus" the default is 4, with h 3, a 2 and
    // u 1. The last character is left out below, since its distance of 0 would stop the search
    // from advancing. A repeated character keeps its rightmost place: in "anna" n ends up with 1.
    skips_[k].fill(std::uint32_t(run.size()));
    for (size_t j = 0; j + 1 < run.size(); ++j)
      if (run[j] < 256) skips_[k][run[j]] = std::uint32_t(run.size() - 1 - j);
  }
}

// Tests one lowered character against one item. A star is never matched here; matchCodes handles
// it, because it may take any number of characters.
bool LikePattern::matchItem(const Item& item, char32_t c) const {
  switch (item.kind) {
    case Item::Literal:
      return item.ch == c;
    case Item::AnyChar:
      return true;
    case Item::Digit:
      return c >= U'0' && c <= U'9';
    case Item::Set: {
      bool in = false;
      for (const auto& [lo, hi] : item.ranges) {
        // A single character must be met exactly, so "[a]" does not take ä, while a range follows
        // the collation and "[a-c]" does.
        if (lo == hi ? c == lo : (compareChars(lo, c) <= 0 && compareChars(c, hi) <= 0)) {
          in = true;
          break;
        }
      }
      return in != item.negated;
    }
    case Item::Star:
      break;
  }
  return false;
}

// Boyer-Moore-Horspool: compares at the run's last character and moves on by
// its distance from the run's end.
size_t LikePattern::findRun(const std::u32string& text, size_t s, size_t p) const {
  // Where no run of literals begins at p, as with "*?" or a star at the end, there is nothing to
  // search for and matching continues at s.
  if (p >= runs_.size() || runs_[p].empty()) return s;
  const std::u32string& run = runs_[p];
  const size_t len = run.size(), n = text.size();
  const char32_t last = run[len - 1];
  for (size_t i = s; i + len <= n;) {
    const char32_t c = text[i + len - 1];
    // With the run "haus" in "im haus", the first window ends on h, which moves it by 3, and the
    // second window matches at 3.
    if (c == last && std::equal(run.begin(), run.end() - 1, text.begin() + ptrdiff_t(i))) return i;
    if (c < 256) {
      i += skips_[p][c];
    } else {
      // Looks for the character's rightmost place before the run's end. A run of one character has
      // no such part, and len - 2 would wrap around.
      const size_t j = len == 1 ? std::u32string::npos : run.find_last_of(c, len - 2);
      i += j == std::u32string::npos ? len : len - 1 - j;
    }
  }
  return std::u32string::npos;
}

// Wildcard match with backtracking to the last star only: O(text x pattern).
// After a star the text is searched for the literals that follow it, so a
// long text is not tried at every position.
bool LikePattern::matchCodes(const std::u32string& text) const {
  const size_t n = text.size(), m = items_.size();
  // starP is the last star passed, SIZE_MAX while there is none, and starS the text position where
  // the items after it were last tried.
  size_t p = 0, s = 0, starP = SIZE_MAX, starS = 0;
  while (s < n) {
    if (p + 1 == m && items_[p].kind == Item::Star) return true;  // a closing star takes any rest
    if (p < m && items_[p].kind == Item::Star) {
      starP = p++;
      starS = s = findRun(text, s, p);
      if (s == std::u32string::npos) return false;
    } else if (p < m && matchItem(items_[p], text[s])) {
      ++p;
      ++s;
    } else if (starP != SIZE_MAX) {
      // Lets the last star take more text and tries its followers again: "*aus" on "hausaus" first
      // matches at 1, has text left over, and then succeeds at 4. Earlier stars need no retry, as
      // their leftmost match leaves the most text for what follows.
      p = starP + 1;
      starS = s = findRun(text, starS + 1, p);
      if (s == std::u32string::npos) return false;
    } else {
      return false;
    }
  }
  while (p < m && items_[p].kind == Item::Star) ++p;
  // The text is used up, so the items left over may only be stars. An empty text therefore matches
  // "*" but not "?".
  return p == m;
}

bool LikePattern::matches(const QString& text) const { return matchCodes(lowerCodes(text)); }

bool LikePattern::matchesCharacters(const std::u32string& lowered) const { return matchCodes(lowered); }

bool LikePattern::matchesPrefixUtf8(const char* text, int length) const {
  auto p = reinterpret_cast<const unsigned char*>(text);
  const auto end = p + length;
  // Valid only when prefixOnly_ is set: all items before the last are then literals, and the
  // closing star needs no test.
  for (size_t k = 0; k + 1 < items_.size(); ++k)
    if (p >= end || lower(decodeOne(p, end)) != items_[k].ch) return false;
  return true;
}

bool LikePattern::matchesUtf8(const char* text, int length) const {
  if (prefixOnly_) return matchesPrefixUtf8(text, length);
  thread_local std::u32string codes;
  decodeLower(text, length, codes);
  return matchCodes(codes);
}

std::u32string LikePattern::literalCharacters() const {
  std::u32string prefix;
  for (const Item& item : items_) {
    if (item.kind != Item::Literal) break;
    prefix.push_back(item.ch);
  }
  return prefix;
}

std::u32string LikePattern::longestLiteral() const {
  std::u32string longest, run;
  for (const Item& item : items_) {
    if (item.kind == Item::Literal) {
      run.push_back(item.ch);
      // Only a longer run replaces the one held, so the first of several equally long runs is
      // returned.
      if (run.size() > longest.size()) longest = run;
    } else {
      run.clear();
    }
  }
  return longest;
}

QString LikePattern::literalPrefix() const {
  const std::u32string prefix = literalCharacters();
  return QString::fromUcs4(prefix.data(), qsizetype(prefix.size()));
}

LikePattern::Form LikePattern::form() const {
  // "haus" is Literal, "haus*" is LiteralThenStar, and "haus*tür" or "h?us" is Other. The empty
  // pattern counts as Literal, a lone star as LiteralThenStar.
  size_t i = 0;
  while (i < items_.size() && items_[i].kind == Item::Literal) ++i;
  if (i == items_.size()) return Form::Literal;
  while (i < items_.size() && items_[i].kind == Item::Star) ++i;
  return i == items_.size() ? Form::LiteralThenStar : Form::Other;
}

bool LikePattern::matchesOneWord() const {
  // The parts that are no star must stand together: a star between two of
  // them could reach over a blank.
  size_t first = items_.size(), last = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].kind == Item::Star) continue;
    // Covers a literal blank as well as "?" and negated sets such as "[!a]", which would accept
    // one.
    if (matchItem(items_[i], U' ')) return false;
    first = std::min(first, i);
    last = i;
  }
  // In "*haus*" no star lies between h and s, so the answer is true; in "h*s" one does, and the
  // answer is false.
  for (size_t i = first; i < last; ++i)
    if (items_[i].kind == Item::Star) return false;
  return true;
}

std::vector<LikePattern> LikePattern::firstWordPatterns() const {
  std::vector<LikePattern> patterns;
  // After the last part that is no star, a star adds no pattern: a first word
  // that reaches into it matches the whole pattern.
  size_t end = items_.size();
  while (end > 0 && items_[end - 1].kind == Item::Star) --end;
  // For "a?b*c" the "?" may be the blank, which gives the pattern "a", and the star may reach over
  // it, which gives "a?b*".
  for (size_t i = 0; i < end; ++i) {
    if (items_[i].kind == Item::Star)
      patterns.push_back(LikePattern(std::vector<Item>(items_.begin(), items_.begin() + ptrdiff_t(i) + 1)));
    else if (matchItem(items_[i], U' '))
      patterns.push_back(LikePattern(std::vector<Item>(items_.begin(), items_.begin() + ptrdiff_t(i))));
  }
  return patterns;
}

std::optional<std::pair<QString, QString>> likeRange(const LikePattern& pattern) {
  const QString prefix = pattern.literalPrefix();
  if (prefix.isEmpty()) return std::nullopt;
  // For "Grüß*" the bounds are "gruss" and "gruss" followed by the highest code point. The bare
  // weights sort before any accented spelling with the same weights, so they are the lowest start.
  // The range also holds "Grussel", so LIKE still has to test the rows found.
  std::u32string primary;
  primaryOf(lowerCodes(prefix), primary);
  const QString lo = QString::fromUcs4(primary.data(), qsizetype(primary.size()));
  const char32_t top = 0x10FFFF;
  return std::make_pair(lo, lo + QString::fromUcs4(&top, 1));
}

namespace {

int collate(void*, int alen, const void* a, int blen, const void* b) {
  return compareUtf8(static_cast<const char*>(a), alen, static_cast<const char*>(b), blen);
}

void deletePattern(void* p) { delete static_cast<LikePattern*>(p); }

// like(pattern, text): what the engine calls for "text LIKE pattern".
void likeFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  // A NULL on either side gives NULL, as SQL comparisons do, and not "no match".
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  // The text must be fetched before its size: the fetch may convert the value to UTF-8, and the
  // byte count then refers to that form.
  const char* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
  const int textBytes = sqlite3_value_bytes(argv[1]);
  // The engine keeps this data for as long as the pattern argument stays constant in the
  // statement, so a scan compiles the pattern once and not per row.
  if (auto* cached = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 0))) {
    sqlite3_result_int(ctx, cached->matchesUtf8(text, textBytes) ? 1 : 0);
    return;
  }
  LikePattern* pattern = nullptr;
  try {
    const char* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    pattern = new LikePattern(LikePattern::fromUtf8(p, sqlite3_value_bytes(argv[0])));
  } catch (const DbError& e) {
    // The exception must not travel through the engine's C code, so it becomes an error message;
    // the marker in front identifies it as a rejected pattern.
    const QByteArray msg = QByteArray(kBadPatternMarker) + e.text().toUtf8();
    sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
    return;
  }
  // The match has to come before the hand-over, because sqlite3_set_auxdata may destroy the
  // pattern at once.
  sqlite3_result_int(ctx, pattern->matchesUtf8(text, textBytes) ? 1 : 0);
  sqlite3_set_auxdata(ctx, 0, pattern, deletePattern);  // the engine owns it from here
}

}  // namespace

void registerTextFunctions(sqlite3* db) {
  sqlite3_create_collation_v2(db, "JET", SQLITE_UTF8, nullptr, collate, nullptr);
  // Replaces the built-in two-argument like. With that replaced, SQLite no longer derives index
  // ranges from LIKE itself, which is why likeRange supplies them.
  sqlite3_create_function_v2(db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, likeFunction,
                             nullptr, nullptr, nullptr);
}

}  // namespace plat::jet
