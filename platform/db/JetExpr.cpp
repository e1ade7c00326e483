#include "platform/db/JetExpr.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <string>

namespace plat::jet {
namespace {

// Thrown where the reader meets SQL it does not know: the statement then keeps its tokens.
struct Unreadable {};

// How tightly the engine binds an expression's outermost operator (higher binds tighter).
enum Level { Or = 1, And, Not, Equality, Relation, Additive, Multiplicative, Collate, Unary, Primary };

struct Expr {
  std::vector<Token> tokens;
  int level = Primary;
  bool condition = false;  // the engine gives 1 or 0 for it
  bool column = false;     // a plain column: the engine compares with the column's collation
  bool collated = false;   // carries its own COLLATE
  bool text = false;       // may be text
  bool number = false;     // a number (or Null)
};

// Words with a meaning here. Each ends an operand or begins a clause: none is a column or an alias.
enum Keyword {
  kSelect,  // the verbs of the statements that hold expressions, kSelect to kReplace
  kInsert,
  kUpdate,
  kDelete,
  kReplace,
  kFrom,
  kWhere,
  kGroup,
  kHaving,
  kOrder,
  kBy,
  kAs,
  kOn,
  kAnd,
  kOr,
  kNot,
  kLike,
  kIs,
  kIn,
  kBetween,
  kEscape,
  kCollate,
  kUnion,
  kIntersect,
  kExcept,
  kLimit,
  kOffset,
  kInto,
  kValues,
  kSet,
  kJoin,
  kInner,
  kLeft,
  kRight,
  kOuter,
  kCross,
  kNatural,
  kUsing,
  kAsc,
  kDesc,
  kCase,
  kWhen,
  kThen,
  kElse,
  kEnd,
  kDistinct,
  kAll,
  kExists,
  kNull,
  kTop,
  kWindow,
  kCast,
  kKeywordCount,
  kNoKeyword = -1
};
constexpr const char* kKeywordText[kKeywordCount] = {
    "SELECT",   "INSERT",  "UPDATE", "DELETE",  "REPLACE", "FROM",      "WHERE",  "GROUP", "HAVING",
    "ORDER",    "BY",      "AS",     "ON",      "AND",     "OR",        "NOT",    "LIKE",  "IS",
    "IN",       "BETWEEN", "ESCAPE", "COLLATE", "UNION",   "INTERSECT", "EXCEPT", "LIMIT", "OFFSET",
    "INTO",     "VALUES",  "SET",    "JOIN",    "INNER",   "LEFT",      "RIGHT",  "OUTER", "CROSS",
    "NATURAL",  "USING",   "ASC",    "DESC",    "CASE",    "WHEN",      "THEN",   "ELSE",  "END",
    "DISTINCT", "ALL",     "EXISTS", "NULL",    "TOP",     "WINDOW",    "CAST"};

int keywordOf(const Token& t) {
  static const std::vector<QLatin1String> words(std::begin(kKeywordText), std::end(kKeywordText));
  if (t.type != Token::Word) return kNoKeyword;
  for (int k = 0; k < kKeywordCount; ++k)
    if (t.text.size() == words[size_t(k)].size() &&
        t.text.compare(words[size_t(k)], Qt::CaseInsensitive) == 0)
      return k;
  return kNoKeyword;
}

bool isComparison(const Token& t) {
  static const char* ops[] = {"=", "<>", "<", ">", "<=", ">=", "!=", "=="};
  for (const char* op : ops)
    if (isSymbol(t, op)) return true;
  return false;
}

bool isRelation(const Token& t) {
  return isSymbol(t, "<") || isSymbol(t, ">") || isSymbol(t, "<=") || isSymbol(t, ">=");
}

void append(std::vector<Token>& out, const std::vector<Token>& more) {
  out.insert(out.end(), more.begin(), more.end());
}

Token symbolToken(const char* s) { return {Token::Symbol, QLatin1String(s)}; }
Token wordToken(const char* w) { return {Token::Word, QLatin1String(w)}; }

// Tokens in brackets when the operator they stand beside would bind tighter.
std::vector<Token> bracketed(std::vector<Token> tokens, bool needed) {
  if (needed) {
    tokens.insert(tokens.begin(), symbolToken("("));
    tokens.push_back(symbolToken(")"));
  }
  return tokens;
}

// A condition used as a value: Jet's True is -1, the engine's 1.
Expr asValue(Expr e) {
  if (!e.condition) return e;
  Expr v;
  v.tokens = bracketed(std::move(e.tokens), e.level != Primary);
  v.tokens.insert(v.tokens.begin(), symbolToken("-"));
  v.level = Unary;
  v.number = true;
  return v;
}

Expr withJetCollation(Expr e) {
  e.tokens = bracketed(std::move(e.tokens), e.level < Collate);
  e.tokens.push_back(wordToken("COLLATE"));
  e.tokens.push_back(wordToken("JET"));
  e.level = Collate;
  e.collated = true;
  return e;
}

// Text the engine would compare by character code: an expression or a literal, not a column.
bool needsCollation(const Expr& e) { return e.text && !e.column && !e.collated; }

// An operator with what follows it ("IS NULL", "IN (...)", "BETWEEN a AND b").
Expr postfixed(Expr l, const std::vector<Token>& rest, Level level) {
  Expr e;
  e.tokens = bracketed(std::move(l.tokens), l.level < level);
  append(e.tokens, rest);
  e.level = level;
  return e;
}

Expr binary(Expr l, const std::vector<Token>& op, Expr r, Level level) {
  const bool bracketRight = r.level <= level;
  Expr e = postfixed(std::move(l), op, level);
  append(e.tokens, bracketed(std::move(r.tokens), bracketRight));
  return e;
}

Expr call(const char* function, const std::vector<Expr>& args) {
  Expr e;
  e.tokens = {wordToken(function), symbolToken("(")};
  for (size_t i = 0; i < args.size(); ++i) {
    if (i > 0) e.tokens.push_back(symbolToken(","));
    append(e.tokens, args[i].tokens);
  }
  e.tokens.push_back(symbolToken(")"));
  e.text = true;
  return e;
}

// Reads the engine tokens of one statement or criterion and writes them out
// again with Jet's expression rules, keeping every token it does not rewrite.
class Rewriter {
 public:
  explicit Rewriter(const std::vector<Token>& in) : in_(in) {
    keywords_.reserve(in.size());
    for (const Token& t : in) keywords_.push_back(keywordOf(t));
  }

  // A statement, or else a criterion; anything else (DDL, PRAGMA) is not read to its end.
  std::vector<Token> run() {
    std::vector<Token> out;
    if (in_.empty()) return out;
    if (keywordAt() >= kSelect && keywordAt() <= kReplace) {
      statement(out);
    } else {
      out = expression().tokens;
    }
    if (at_ != in_.size()) throw Unreadable{};
    return out;
  }

 private:
  const Token* pos(size_t k = 0) const { return at_ + k < in_.size() ? &in_[at_ + k] : nullptr; }
  int keywordAt(size_t k = 0) const { return at_ + k < in_.size() ? keywords_[at_ + k] : kNoKeyword; }
  bool atWord(Keyword w, size_t k = 0) const { return keywordAt(k) == w; }
  bool atSymbol(const char* s, size_t k = 0) const { return pos(k) && isSymbol(*pos(k), s); }
  const Token& take() {
    if (at_ >= in_.size()) throw Unreadable{};
    return in_[at_++];
  }
  void expectSymbol(const char* s, std::vector<Token>& out) {
    if (!atSymbol(s)) throw Unreadable{};
    out.push_back(take());
  }
  void expectWord(Keyword w, std::vector<Token>& out) {
    if (!atWord(w)) throw Unreadable{};
    out.push_back(take());
  }
  bool atName(size_t k = 0) const {
    const Token* t = pos(k);
    return t && (t->type == Token::Name || (t->type == Token::Word && keywordAt(k) == kNoKeyword));
  }
  // A name, possibly qualified ("d.Druckwort").
  void takeName(std::vector<Token>& out) {
    if (!atName()) throw Unreadable{};
    out.push_back(take());
    while (atSymbol(".") && atName(1)) {
      out.push_back(take());
      out.push_back(take());
    }
  }
  // A clause's expressions end where the statement goes on with a clause word or ends.
  void expectClauseEnd() const {
    const Token* t = pos();
    if (t && !isSymbol(*t, ")") && keywordAt() == kNoKeyword) throw Unreadable{};
  }

  // --- Statements: up to the end or an unmatched ")" ---------------------------

  void statement(std::vector<Token>& out) {
    while (const Token* t = pos()) {
      if (isSymbol(*t, ")")) return;
      if (isSymbol(*t, "(")) {
        out.push_back(take());
        statement(out);
        expectSymbol(")", out);
      } else if (atWord(kSelect)) {
        out.push_back(take());
        if (atWord(kDistinct) || atWord(kAll)) out.push_back(take());
        selectList(out);
      } else if (atWord(kWhere) || atWord(kHaving) || atWord(kOn)) {
        out.push_back(take());
        append(out, expression().tokens);
        expectClauseEnd();
      } else if ((atWord(kOrder) || atWord(kGroup)) && atWord(kBy, 1)) {
        out.push_back(take());
        out.push_back(take());
        sortList(out);
      } else if (atWord(kSet)) {
        out.push_back(take());
        assignments(out);
      } else if (atWord(kValues)) {
        out.push_back(take());
        valueRows(out);
      } else {
        out.push_back(take());
      }
    }
  }

  // Items of a select list; one that a later clause or Find may name by its
  // alias keeps the JET collation for its text.
  void selectList(std::vector<Token>& out) {
    for (;;) {
      if (atSymbol("*")) {
        out.push_back(take());
      } else if (atName() && atSymbol(".", 1) && atSymbol("*", 2)) {
        for (int k = 0; k < 3; ++k) out.push_back(take());
      } else {
        Expr e = asValue(expression());
        const bool as = atWord(kAs);
        const bool aliased = as || atName();
        if (aliased && needsCollation(e)) e = withJetCollation(std::move(e));
        append(out, e.tokens);
        if (as) out.push_back(take());
        if (aliased) out.push_back(take());
      }
      if (!atSymbol(",")) break;
      out.push_back(take());
    }
    expectClauseEnd();
  }

  // ORDER BY and GROUP BY items: text through an expression sorts and groups as the column would.
  void sortList(std::vector<Token>& out) {
    for (;;) {
      Expr e = asValue(expression());
      if (needsCollation(e)) e = withJetCollation(std::move(e));
      append(out, e.tokens);
      if (atWord(kAsc) || atWord(kDesc)) out.push_back(take());
      if (!atSymbol(",")) break;
      out.push_back(take());
    }
    expectClauseEnd();
  }

  void assignments(std::vector<Token>& out) {
    for (;;) {
      takeName(out);
      expectSymbol("=", out);
      append(out, asValue(expression()).tokens);
      if (!atSymbol(",")) break;
      out.push_back(take());
    }
    expectClauseEnd();
  }

  void valueRows(std::vector<Token>& out) {
    for (;;) {
      expectSymbol("(", out);
      for (const Expr& e : values()) append(out, e.tokens);
      expectSymbol(")", out);
      if (!atSymbol(",")) break;
      out.push_back(take());
    }
    expectClauseEnd();
  }

  // A list of values separated by ","; the separators are in the tokens of all but the last.
  std::vector<Expr> values() {
    std::vector<Expr> list;
    for (;;) {
      list.push_back(asValue(expression()));
      if (!atSymbol(",")) return list;
      list.back().tokens.push_back(take());
    }
  }

  // --- Expressions, in Jet's order of precedence ---------------------------------

  Expr expression() { return logical(kOr, Or, &Rewriter::conjunction); }
  Expr conjunction() { return logical(kAnd, And, &Rewriter::negation); }

  Expr logical(Keyword word, Level level, Expr (Rewriter::*operand)()) {
    Expr l = (this->*operand)();
    while (atWord(word)) {
      const Token op = take();
      l = binary(std::move(l), {op}, (this->*operand)(), level);
      l.condition = true;
    }
    return l;
  }

  Expr negation() {
    if (!atWord(kNot)) return comparison();
    Expr e;
    e.tokens = {take()};
    Expr operand = negation();
    append(e.tokens, bracketed(std::move(operand.tokens), operand.level < Not));
    e.level = Not;
    e.condition = true;
    return e;
  }

  Expr comparison() {
    Expr l = concatenation();
    for (;;) {
      if (pos() && isComparison(*pos())) {
        const Token op = take();
        Expr a = asValue(std::move(l)), b = asValue(concatenation());
        if (!a.column && !b.column && !a.collated && !b.collated && (a.text || b.text))
          b = withJetCollation(std::move(b));
        l = binary(std::move(a), {op}, std::move(b), isRelation(op) ? Relation : Equality);
      } else if (atWord(kIs)) {
        std::vector<Token> op{take()};
        if (atWord(kNot)) op.push_back(take());
        l = postfixed(asValue(std::move(l)), op, Equality);
        append(l.tokens, asValue(concatenation()).tokens);
      } else {
        const size_t k = atWord(kNot) ? 1 : 0;
        if (atWord(kLike, k)) {
          l = like(asValue(std::move(l)), negatedOperator());
        } else if (atWord(kIn, k)) {
          l = in(asValue(std::move(l)), negatedOperator());
        } else if (atWord(kBetween, k)) {
          l = between(asValue(std::move(l)), negatedOperator());
        } else {
          return l;
        }
      }
      l.condition = true;
    }
  }

  // "[NOT] LIKE", "[NOT] IN", "[NOT] BETWEEN".
  std::vector<Token> negatedOperator() {
    std::vector<Token> op;
    if (atWord(kNot)) op.push_back(take());
    op.push_back(take());
    return op;
  }

  Expr like(Expr text, const std::vector<Token>& op) {
    Expr e = binary(std::move(text), op, asValue(concatenation()), Equality);
    if (atWord(kEscape)) {
      e.tokens.push_back(take());
      append(e.tokens, asValue(concatenation()).tokens);
    }
    return e;
  }

  Expr in(Expr left, std::vector<Token> op) {
    expectSymbol("(", op);
    bool text = true;  // what a subquery gives is not known here
    if (atWord(kSelect)) {
      statement(op);
    } else if (!atSymbol(")")) {
      text = false;
      for (const Expr& v : values()) {
        text = text || v.text;
        append(op, v.tokens);
      }
    }
    expectSymbol(")", op);
    if (!left.column && !left.collated && !left.number && (left.text || text))
      left = withJetCollation(std::move(left));
    return postfixed(std::move(left), op, Equality);
  }

  Expr between(Expr value, std::vector<Token> op) {
    const Expr lo = asValue(concatenation());
    std::vector<Token> andWord;
    expectWord(kAnd, andWord);
    const Expr hi = asValue(concatenation());
    if (!value.column && !value.collated && (value.text || lo.text || hi.text))
      value = withJetCollation(std::move(value));
    append(op, lo.tokens);
    append(op, andWord);
    append(op, hi.tokens);
    return postfixed(std::move(value), op, Equality);
  }

  // "a & b & c": one call, Null only when every part is Null.
  Expr concatenation() {
    Expr first = sum();
    if (!atSymbol("&")) return first;
    std::vector<Expr> parts{asValue(std::move(first))};
    while (atSymbol("&")) {
      take();
      parts.push_back(asValue(sum()));
    }
    return call(kConcatFunction, parts);
  }

  // "+" beside a number adds as the engine does; otherwise it may join two texts.
  Expr sum() { return arithmetic(&Rewriter::modulo, "+", "-", Additive); }
  Expr modulo() { return arithmetic(&Rewriter::product, "%", nullptr, Multiplicative); }
  Expr product() { return arithmetic(&Rewriter::unary, "*", "/", Multiplicative); }

  Expr arithmetic(Expr (Rewriter::*operand)(), const char* op1, const char* op2, Level level) {
    Expr l = (this->*operand)();
    while (atSymbol(op1) || (op2 && atSymbol(op2))) {
      const Token op = take();
      Expr a = asValue(std::move(l)), b = asValue((this->*operand)());
      if (isSymbol(op, "+") && !a.number && !b.number) {
        l = call(kPlusFunction, {a, b});
      } else {
        l = binary(std::move(a), {op}, std::move(b), level);
        l.number = true;
      }
    }
    return l;
  }

  Expr unary() {
    if (!atSymbol("-") && !atSymbol("+")) return postfix();
    const Token op = take();
    Expr operand = asValue(unary());
    Expr e;
    e.tokens = {op};
    append(e.tokens, bracketed(std::move(operand.tokens), operand.level < Unary));
    e.level = Unary;
    e.number = isSymbol(op, "-") || operand.number;
    e.text = !e.number && operand.text;
    return e;
  }

  Expr postfix() {
    Expr e = primary();
    while (atWord(kCollate)) {
      e.tokens = bracketed(std::move(e.tokens), e.level < Collate);
      e.tokens.push_back(take());
      takeName(e.tokens);
      e.level = Collate;
      e.collated = true;
    }
    return e;
  }

  Expr primary() {
    if (!pos()) throw Unreadable{};
    const Token& t = *pos();
    Expr e;
    if (t.type == Token::Number) {
      e.tokens = {take()};
      e.number = true;
    } else if (t.type == Token::String || t.type == Token::Param) {
      e.tokens = {take()};
      e.text = true;
    } else if (isSymbol(t, "(")) {
      return brackets();
    } else if (atWord(kNull)) {
      e.tokens = {take()};
    } else if (atWord(kNot)) {
      return negation();
    } else if (atWord(kExists)) {
      e.tokens = {take()};
      expectSymbol("(", e.tokens);
      statement(e.tokens);
      expectSymbol(")", e.tokens);
      e.condition = true;
    } else if (atWord(kCase)) {
      return caseExpression();
    } else if (t.type == Token::Word && keywordAt() == kNoKeyword && atSymbol("(", 1)) {
      return functionCall();
    } else {
      takeName(e.tokens);
      e.column = e.text = true;
    }
    return e;
  }

  Expr brackets() {
    std::vector<Token> tokens{take()};
    Expr e;
    if (atWord(kSelect)) {
      statement(tokens);
      e.text = true;
    } else {
      e = expression();
      append(tokens, e.tokens);
    }
    expectSymbol(")", tokens);
    e.tokens = std::move(tokens);
    e.level = Primary;
    return e;
  }

  Expr functionCall() {
    Expr e;
    e.tokens = {take(), take()};
    if (atSymbol("*")) {
      e.tokens.push_back(take());
    } else if (!atSymbol(")")) {
      if (atWord(kDistinct)) e.tokens.push_back(take());
      for (const Expr& a : values()) append(e.tokens, a.tokens);
    }
    expectSymbol(")", e.tokens);
    e.text = true;
    return e;
  }

  Expr caseExpression() {
    Expr e;
    e.tokens = {take()};
    const bool simple = !atWord(kWhen);
    if (simple) append(e.tokens, asValue(expression()).tokens);
    while (atWord(kWhen)) {
      e.tokens.push_back(take());
      const Expr when = expression();
      append(e.tokens, simple ? asValue(when).tokens : when.tokens);
      expectWord(kThen, e.tokens);
      append(e.tokens, asValue(expression()).tokens);
    }
    if (atWord(kElse)) {
      e.tokens.push_back(take());
      append(e.tokens, asValue(expression()).tokens);
    }
    expectWord(kEnd, e.tokens);
    e.text = true;
    return e;
  }

  const std::vector<Token>& in_;
  std::vector<int> keywords_;  // of each token, kNoKeyword for all but the words above
  size_t at_ = 0;
};

// --- Engine functions --------------------------------------------------------------

void appendText(std::string& out, sqlite3_value* v) {
  const auto* s = reinterpret_cast<const char*>(sqlite3_value_text(v));
  if (s) out.append(s, size_t(sqlite3_value_bytes(v)));
}

void resultText(sqlite3_context* ctx, const std::string& s) {
  sqlite3_result_text(ctx, s.data(), int(s.size()), SQLITE_TRANSIENT);
}

// jet_concat(a, ...): the parts as text, Null taken for empty text; Null when every part is Null.
void concatFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  std::string out;
  bool any = false;
  for (int i = 0; i < argc; ++i) {
    if (sqlite3_value_type(argv[i]) == SQLITE_NULL) continue;
    any = true;
    appendText(out, argv[i]);
  }
  if (any) {
    resultText(ctx, out);
  } else {
    sqlite3_result_null(ctx);
  }
}

// A value as the engine's arithmetic reads it; true when it is a whole number.
bool wholeNumber(sqlite3_value* v, sqlite3_int64& n) {
  const int type = sqlite3_value_numeric_type(v);
  if (type == SQLITE_FLOAT) return false;
  n = sqlite3_value_int64(v);
  return type == SQLITE_INTEGER || double(n) == sqlite3_value_double(v);
}

// jet_plus(a, b): Null when either is Null, two texts joined, otherwise their sum.
void plusFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const int ta = sqlite3_value_type(argv[0]), tb = sqlite3_value_type(argv[1]);
  if (ta == SQLITE_NULL || tb == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  if (ta == SQLITE_TEXT && tb == SQLITE_TEXT) {
    std::string out;
    appendText(out, argv[0]);
    appendText(out, argv[1]);
    resultText(ctx, out);
    return;
  }
  sqlite3_int64 a = 0, b = 0, sum = 0;
  const bool wholeA = wholeNumber(argv[0], a), wholeB = wholeNumber(argv[1], b);
  if (wholeA && wholeB && !__builtin_add_overflow(a, b, &sum)) {
    sqlite3_result_int64(ctx, sum);
  } else {
    sqlite3_result_double(ctx, sqlite3_value_double(argv[0]) + sqlite3_value_double(argv[1]));
  }
}

}  // namespace

std::vector<Token> applyExpressionRules(const std::vector<Token>& tokens) {
  std::vector<Token> out;
  try {
    out = Rewriter(tokens).run();
  } catch (const Unreadable&) {
    out = tokens;
  }
  for (Token& t : out)
    if (isSymbol(t, "&")) t.text = QStringLiteral("||");
  return out;
}

void registerExpressionFunctions(sqlite3* db) {
  sqlite3_create_function_v2(db, kConcatFunction, -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                             concatFunction, nullptr, nullptr, nullptr);
  sqlite3_create_function_v2(db, kPlusFunction, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, plusFunction,
                             nullptr, nullptr, nullptr);
}

}  // namespace plat::jet
