/*
 * Turns a Jet SQL statement into tokens and parameters for SQLite, and splits a translated SELECT
 * into its clauses. translate() tokenizes the text, lets mapDdl() swap the column types of CREATE
 * TABLE and ALTER TABLE, walks the tokens once in Translator and passes the result to
 * applyExpressionRules(). Token text changes form on the way: tokenize() strips quotes and
 * brackets, Translator adds the engine's quotes, so code reading a Translation meets names and
 * strings already quoted. The step methods share one input position and look back at tokens
 * already emitted, so their order matters. Text that cannot be read ends in a DbError.
 */
#include "platform/db/JetSql.h"

#include <QDateTime>
#include <QSet>

#include "platform/db/DbError.h"
#include "platform/db/JetExpr.h"
#include "platform/db/JetText.h"

namespace plat::jet {
namespace {

// Being noreturn, it lets readQuoted() and dateLiteral() end in this call without a return value.
[[noreturn]] void syntaxError(const QString& sql, const QString& why) {
  throw DbError(DbError::Kind::Statement, QStringLiteral("Syntaxfehler in der SQL-Anweisung: %1.").arg(why),
                {}, sql);
}

bool isWordStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Reads a quoted run from pos (at the opening quote); a doubled closing quote
// stands for itself when doubling is allowed.
QString readQuoted(const QString& sql, int& pos, QChar close, bool doubling, const QString& what) {
  // On success pos is left just past the closing quote, where tokenize() goes on. With doubling,
  // 'it''s' yields it's; without it, the first closing character ends the run.
  QString out;
  for (int i = pos + 1; i < sql.size(); ++i) {
    if (sql[i] != close) {
      out += sql[i];
    } else if (doubling && i + 1 < sql.size() && sql[i + 1] == close) {
      out += close;
      ++i;
    } else {
      pos = i + 1;
      return out;
    }
  }
  syntaxError(sql, QStringLiteral("%1 ohne Ende").arg(what));
}

int readNumber(const QString& sql, int i) {
  auto digits = [&](int j) {
    while (j < sql.size() && sql[j].isDigit()) ++j;
    return j;
  };
  i = digits(i);
  if (i < sql.size() && sql[i] == u'.') i = digits(i + 1);
  // The exponent is taken only if a digit follows it, after an optional sign: "1e5" is one number,
  // while "1ex" gives the number 1 and then the word ex.
  if (i < sql.size() && (sql[i] == u'e' || sql[i] == u'E')) {
    int j = i + 1;
    if (j < sql.size() && (sql[j] == u'+' || sql[j] == u'-')) ++j;
    if (j < sql.size() && sql[j].isDigit()) i = digits(j);
  }
  return i;
}

// Adds the outer quotes and doubles the inner ones, so it's becomes 'it''s'. It expects raw text;
// a string quoted before would gain a second set.
QString quoteString(const QString& s) {
  QString out = s;
  out.replace(u'\'', QLatin1String("''"));
  return u'\'' + out + u'\'';
}

Token word(const QString& text) { return {Token::Word, text}; }
Token symbol(const QString& text) { return {Token::Symbol, text}; }

// "#1/31/2024#", "#2024-01-31#", each optionally with a time: Jet writes US dates.
QString dateLiteral(const QString& sql, const QString& text) {
  const QString t = text.simplified();
  static const char* formats[] = {"M/d/yyyy H:mm:ss", "M/d/yyyy H:mm", "M/d/yyyy", "yyyy-MM-dd H:mm:ss",
                                  "yyyy-MM-dd H:mm",  "yyyy-MM-dd",    "H:mm:ss",  "H:mm"};
  // A format has to match the whole text, so a date without a time falls through to a later entry.
  // Month comes before day with slashes: #3/4/2024# becomes '2024-03-04 00:00:00'. The fixed-width
  // result makes text order equal to date order.
  for (const char* f : formats) {
    const QDateTime dt = QDateTime::fromString(t, QLatin1String(f));
    if (dt.isValid()) return quoteString(dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    const QDate d = QDate::fromString(t, QLatin1String(f));
    if (d.isValid())
      return quoteString(d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"));
  }
  syntaxError(sql, QStringLiteral("ungültiges Datum #%1#").arg(text));
}

// --- Jet DDL: column types ---------------------------------------------------

struct TypeMapping {
  QStringList words;
  bool text = false;     // gets COLLATE JET
  bool counter = false;  // becomes the row id
  bool yesNo = false;    // defaults to 0 (No) as in Jet
  // True copies a size such as "(50)" from the Jet type to the engine type; false drops it.
  bool keepSize = false;
};

// Matches without regard to case. A type in none of the sets passes through as written, size
// included, so an engine type name survives.
TypeMapping mapType(const QString& jetType) {
  static const QSet<QString> textTypes = {"TEXT",         "CHAR",     "VARCHAR",  "CHARACTER", "STRING",
                                          "ALPHANUMERIC", "NCHAR",    "NVARCHAR", "MEMO",      "LONGTEXT",
                                          "NOTE",         "LONGCHAR", "NTEXT",    "GUID"};
  static const QSet<QString> intTypes = {"BYTE", "INTEGER1", "TINYINT", "SHORT",    "SMALLINT", "INTEGER2",
                                         "LONG", "INT",      "INTEGER", "INTEGER4", "BIGINT"};
  static const QSet<QString> realTypes = {"SINGLE", "REAL",    "FLOAT4",  "DOUBLE",   "FLOAT", "FLOAT8",
                                          "NUMBER", "NUMERIC", "DECIMAL", "CURRENCY", "MONEY"};
  static const QSet<QString> dateTypes = {"DATETIME", "DATE", "TIME", "TIMESTAMP"};
  static const QSet<QString> blobTypes = {"BINARY",    "VARBINARY", "LONGBINARY",
                                          "OLEOBJECT", "GENERAL",   "IMAGE"};
  static const QSet<QString> boolTypes = {"YESNO", "BIT", "LOGICAL", "LOGICAL1", "BOOLEAN"};
  const QString t = jetType.toUpper();
  // In SQLite, AUTOINCREMENT is accepted only on INTEGER PRIMARY KEY, so the four words go
  // together and a size or seed such as "(1,1)" is dropped.
  if (t == "COUNTER" || t == "AUTOINCREMENT" || t == "IDENTITY")
    return {{"INTEGER", "PRIMARY", "KEY", "AUTOINCREMENT"}, false, true};
  if (textTypes.contains(t)) {
    const bool sized = t != "MEMO" && t != "LONGTEXT" && t != "NOTE" && t != "LONGCHAR" && t != "NTEXT";
    return {{"TEXT"}, true, false, false, sized};
  }
  if (intTypes.contains(t)) return {{"INTEGER"}};
  if (realTypes.contains(t)) return {{"REAL"}};
  if (dateTypes.contains(t)) return {{"DATETIME"}};
  if (blobTypes.contains(t)) return {{"BLOB"}};
  if (boolTypes.contains(t)) return {{"YESNO"}, false, false, true};
  return {{jetType}, false, false, false, true};
}

// Returns the index after the ")" that matches a "(" at i, or i itself if there is no "(" there.
// An unclosed group runs to the end of the tokens.
size_t skipParens(const std::vector<Token>& in, size_t i) {
  if (i >= in.size() || !isSymbol(in[i], "(")) return i;
  int depth = 0;
  for (; i < in.size(); ++i) {
    if (isSymbol(in[i], "(")) ++depth;
    if (isSymbol(in[i], ")") && --depth == 0) return i + 1;
  }
  return i;
}

// One column definition starting at its type (in[i]); appends the engine's tokens.
size_t mapColumnType(const std::vector<Token>& in, size_t i, std::vector<Token>& out) {
  // The return value is the index of the "," or ")" that ends the column, which is left for the
  // caller to emit. If no type word is at i, nothing is appended and i comes back unchanged.
  if (i >= in.size() || in[i].type != Token::Word) return i;
  const TypeMapping m = mapType(in[i].text);
  for (const QString& w : m.words) out.push_back(word(w));
  size_t next = skipParens(in, i + 1);
  // TEXT(50) becomes TEXT(50) COLLATE JET, while DECIMAL(10,2) becomes plain REAL.
  if (m.keepSize) out.insert(out.end(), in.begin() + qsizetype(i) + 1, in.begin() + qsizetype(next));
  if (m.text) {
    out.push_back(word("COLLATE"));
    out.push_back(word("JET"));
  }
  // The rest of the definition, up to the "," or ")" that ends it.
  bool hasDefault = false;
  int depth = 0;
  size_t j = next;
  for (; j < in.size(); ++j) {
    // Only a "," or ")" outside inner parentheses ends the column, so the comma in a default such
    // as f(1, 2) stays part of it.
    if (depth == 0 && (isSymbol(in[j], ",") || isSymbol(in[j], ")"))) break;
    if (isSymbol(in[j], "(")) ++depth;
    if (isSymbol(in[j], ")")) --depth;
    // "COUNTER CONSTRAINT pk PRIMARY KEY" is dealt with in two passes: this one skips CONSTRAINT
    // and pk, the next skips PRIMARY KEY. Keeping them would declare a second primary key, which
    // SQLite refuses.
    if (m.counter && isWord(in[j], "CONSTRAINT") && j + 2 < in.size() && isWord(in[j + 2], "PRIMARY")) {
      ++j;  // a named primary key: the row id is the primary key already
      continue;
    }
    if (m.counter && isWord(in[j], "PRIMARY") && j + 1 < in.size() && isWord(in[j + 1], "KEY")) {
      ++j;
      continue;
    }
    if (isWord(in[j], "DEFAULT")) hasDefault = true;
    out.push_back(in[j]);
  }
  // Can only be decided once the whole definition has been read, since an explicit DEFAULT wins
  // and may follow other clauses.
  if (m.yesNo && !hasDefault) {
    out.push_back(word("DEFAULT"));
    out.push_back({Token::Number, "0"});
  }
  return j;
}

std::vector<Token> mapCreateTable(const std::vector<Token>& in) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < in.size() && !isSymbol(in[i], "(")) out.push_back(in[i++]);
  // A CREATE TABLE without a column list has no types to map and goes back unchanged.
  if (i == in.size()) return in;
  out.push_back(in[i++]);
  static const char* tableConstraints[] = {"CONSTRAINT", "PRIMARY", "UNIQUE", "FOREIGN", "CHECK"};
  while (i < in.size()) {
    bool constraint = false;
    for (const char* c : tableConstraints) constraint = constraint || isWord(in[i], c);
    // Table constraints are copied as they are, because their second token is not a type. A column
    // called [Primary] is a Name token, which isWord() does not match, so it is still mapped as a
    // column.
    if (constraint || (in[i].type != Token::Word && in[i].type != Token::Name)) {
      int depth = 0;
      for (; i < in.size(); ++i) {
        if (depth == 0 && (isSymbol(in[i], ",") || isSymbol(in[i], ")"))) break;
        if (isSymbol(in[i], "(")) ++depth;
        if (isSymbol(in[i], ")")) --depth;
        out.push_back(in[i]);
      }
    } else {
      out.push_back(in[i]);
      i = mapColumnType(in, i + 1, out);
    }
    if (i < in.size()) out.push_back(in[i++]);  // "," or ")"; after ")" the rest follows
    // The token just emitted tells the two cases apart: "," leads to the next column, ")" closes
    // the list.
    if (!out.empty() && isSymbol(out.back(), ")")) break;
  }
  out.insert(out.end(), in.begin() + qsizetype(i), in.end());
  return out;
}

std::vector<Token> mapDdl(const std::vector<Token>& in) {
  // The test of in[2] admits one word between CREATE and TABLE, as in CREATE TEMP TABLE.
  if (in.size() > 2 && isWord(in[0], "CREATE") && (isWord(in[1], "TABLE") || isWord(in[2], "TABLE")))
    return mapCreateTable(in);
  if (in.size() > 4 && isWord(in[0], "ALTER") && isWord(in[1], "TABLE")) {
    std::vector<Token> out;
    size_t i = 0;
    for (; i < in.size(); ++i) {
      out.push_back(in[i]);
      if (isWord(in[i], "ADD")) break;
    }
    if (i == in.size()) return in;  // no column added: nothing to map
    // COLUMN is optional after ADD. The index moves before the test, so in both forms it ends on
    // the column name, with the type right after it.
    if (++i < in.size() && isWord(in[i], "COLUMN")) out.push_back(in[i++]);
    if (i < in.size()) {
      out.push_back(in[i]);
      i = mapColumnType(in, i + 1, out);
    }
    out.insert(out.end(), in.begin() + qsizetype(i), in.end());
    return out;
  }
  return in;
}

// --- Expressions ---------------------------------------------------------------

// Tokens after which an operand begins (so "x LIKE ..." has x alone on the left).
bool startsOperand(const Token& t) {
  // An arithmetic sign is deliberately absent: in "a & b LIKE ..." the left side is the whole of a
  // & b, so a range on b alone would be wrong, and stepLike() keeps the plain LIKE.
  if (t.type == Token::Symbol) return t.text == "(" || t.text == ",";
  static const char* words[] = {"AND", "OR",   "NOT",  "WHERE", "HAVING",
                                "ON",  "WHEN", "THEN", "ELSE",  "SELECT"};
  for (const char* w : words)
    if (isWord(t, w)) return true;
  return false;
}

// Tokens that bind tighter than LIKE when they follow its pattern.
bool bindsTighter(const Token& t) {
  // With "x LIKE 'a' & y" the literal is just part of the pattern, so a range worked out from it
  // could lose rows.
  if (t.type == Token::Symbol)
    return t.text == "&" || t.text == "+" || t.text == "-" || t.text == "*" || t.text == "/" ||
           t.text == "||" || t.text == "%" || t.text == ".";
  return isWord(t, "MOD") || isWord(t, "COLLATE") || isWord(t, "ESCAPE");
}

class Translator {
 public:
  Translator(const QString& sql, const QVariantList& params, const TextColumnTest& isText)
      : sql_(sql), isText_(isText) {
    out_.params = params;
    // Kept apart from out_.params.size(), which grows as stepLike() appends its range limits.
    callerParams_ = int(params.size());
  }

  Translation run() {
    // Trailing semicolons go first, so a ";" that still reaches stepSymbol() has something after
    // it.
    std::vector<Token> in = mapDdl(tokenize(sql_));
    while (!in.empty() && isSymbol(in.back(), ";")) in.pop_back();
    in_ = std::move(in);
    const bool update = !in_.empty() && isWord(in_[0], "UPDATE");
    for (i_ = 0; i_ < in_.size(); ++i_) {
      const Token& t = in_[i_];
      if (isSymbol(t, "(")) ++depth_;
      if (isSymbol(t, ")")) --depth_;
      // In the SET list "=" assigns instead of comparing, so stepBoolean() must leave it alone
      // there. The depth test keeps a WHERE inside a subquery from ending the list.
      if (update && depth_ == 0 && isWord(t, "SET")) inSet_ = true;
      if (update && depth_ == 0 && isWord(t, "WHERE")) inSet_ = false;
      step(t);
    }
    out_.tokens = applyExpressionRules(out_.tokens);
    // Compares the "?" marks in the statement with the values passed in; the limits added by
    // stepLike() count on neither side.
    if (paramCount_ != callerParams_)
      throw DbError(DbError::Kind::InvalidArgument,
                    QStringLiteral("Die SQL-Anweisung hat %1 Parameter, übergeben wurden %2 Werte.")
                        .arg(paramCount_)
                        .arg(callerParams_),
                    {}, sql_);
    // Moves the result out, so a Translator serves for one run only.
    return std::move(out_);
  }

 private:
  void put(Token t) { out_.tokens.push_back(std::move(t)); }
  // Looks k tokens past the current input token and gives null beyond the end.
  const Token* next(size_t k = 1) const { return i_ + k < in_.size() ? &in_[i_ + k] : nullptr; }

  void step(const Token& t) {
    switch (t.type) {
      case Token::Name:
        return put({Token::Name, quoteName(t.text)});
      case Token::String:
        return put({Token::String, quoteString(t.text)});
      case Token::Date:
        return put({Token::String, dateLiteral(sql_, t.text)});
      case Token::Number:
        return put(t);
      case Token::Param:
        // Explicit numbers tie each mark to the caller's value in order, wherever extra parameters
        // are placed: the first "?" stays ?1 even if ?3 comes before it in the text.
        return put({Token::Param, QStringLiteral("?%1").arg(++paramCount_)});
      case Token::Symbol:
        return stepSymbol(t);
      case Token::Word:
        return stepWord(t);
    }
  }

  void stepSymbol(const Token& t) {
    if (t.text == ";") {
      if (next()) syntaxError(sql_, QStringLiteral("nur eine Anweisung ist erlaubt"));
      return;
    }
    // Set by stepBoolean() when True stands on the left and a comparison follows directly, so the
    // flag is used up by the very next token.
    if (flipNext_ && (t.text == "=" || t.text == "<>")) {
      flipNext_ = false;
      return put(symbol(t.text == "=" ? "<>" : "="));
    }
    put(t);
  }

  void stepWord(const Token& t) {
    const QString w = t.text.toUpper();
    const bool afterDot = !out_.tokens.empty() && isSymbol(out_.tokens.back(), ".");
    // After a dot the word is a member name, so t.Like or t.Mod must not be treated as an
    // operator.
    if (afterDot) return put(t);
    if (w == "TRUE" || w == "FALSE") return stepBoolean(w == "TRUE");
    if (w == "DISTINCTROW") return;
    if (w == "MOD") return put(symbol("%"));
    if (w == "LIKE") return stepLike();
    if (w == "DELETE") {
      put(t);
      // SQLite has no column list in DELETE, so "DELETE * FROM t" and "DELETE t.* FROM t" both
      // become DELETE FROM t. A non-null next(3) implies that next(2) exists.
      if (next() && isSymbol(*next(), "*")) {
        ++i_;
      } else if (next(3) && isSymbol(*next(2), ".") && isSymbol(*next(3), "*")) {
        i_ += 3;
      }
      return;
    }
    put(t);
  }

  // Yes/No values are -1 and 0 in Jet, but any non-zero value counts as true.
  void stepBoolean(bool value) {
    // The operator has already been emitted, so it is changed in place: "x = True" becomes x <> 0,
    // "x <> True" becomes x = 0, "x = False" stays x = 0 and "x <> False" stays x <> 0. Comparing
    // with -1 would miss a stored 1.
    if (!inSet_ && !out_.tokens.empty()) {
      Token& op = out_.tokens.back();
      if (isSymbol(op, "=") || isSymbol(op, "<>")) {
        const bool equal = isSymbol(op, "=");
        op.text = (equal == value) ? "<>" : "=";
        return put({Token::Number, "0"});
      }
    }
    if (!inSet_ && next() && (isSymbol(*next(), "=") || isSymbol(*next(), "<>"))) {
      flipNext_ = value;  // "True = x" -> "0 <> x"
      return put({Token::Number, "0"});
    }
    // Outside a comparison, and in a SET list, the literal becomes the value Jet stores, as in
    // "SET done = True" or an INSERT.
    put({Token::Number, value ? "-1" : "0"});
  }

  // "col LIKE pattern": checks a known pattern at once, and where the pattern
  // begins with literal text and col holds text, adds the range that lets the
  // engine use an index on col.
  void stepLike() {
    const Token* pat = next();
    QVariant value;
    bool known = false;
    if (pat && pat->type == Token::String) {
      value = pat->text;
      known = true;
    } else if (pat && pat->type == Token::Param && paramCount_ < callerParams_) {
      value = out_.params.at(paramCount_);
      known = !value.isNull() && value.isValid();
    }
    std::optional<std::pair<QString, QString>> range;
    if (known) range = likeRange(LikePattern(value.toString()));
    const Token* after = next(2);
    // From here on, each doubtful case falls back to a plain LIKE, which gives the same rows
    // without the help of an index.
    if (!range || (after && bindsTighter(*after))) return put(word("LIKE"));
    // The operand on the left: a column name, possibly qualified, possibly with NOT.
    size_t end = out_.tokens.size();
    const bool negated = end > 0 && isWord(out_.tokens[end - 1], "NOT");
    if (negated) --end;
    size_t begin = end;
    if (begin > 0 &&
        (out_.tokens[begin - 1].type == Token::Word || out_.tokens[begin - 1].type == Token::Name)) {
      --begin;
      // Walks back over qualifiers two tokens at a time, so all of t.Name is taken as the operand.
      while (begin >= 2 && isSymbol(out_.tokens[begin - 1], ".") &&
             (out_.tokens[begin - 2].type == Token::Word || out_.tokens[begin - 2].type == Token::Name))
        begin -= 2;
    }
    if (begin >= end || (begin > 0 && !startsOperand(out_.tokens[begin - 1]))) return put(word("LIKE"));
    const Token& column = out_.tokens[end - 1];
    // Emitted Name tokens carry double quotes, with inner ones doubled; isText_ is asked with the
    // bare name.
    const QString columnName = column.type == Token::Name
                                   ? column.text.mid(1, column.text.size() - 2).replace("\"\"", "\"")
                                   : column.text;
    // The range must stay off number columns: SQLite sorts numbers before text, so a number would
    // fail a text lower limit that LIKE alone does not impose.
    if (isWord(column, "NOT") || !isText_ || !isText_(columnName)) return put(word("LIKE"));

    // Has to be a copy, because the resize below removes these tokens from the output; column is
    // no longer valid after it either.
    const std::vector<Token> operand(out_.tokens.begin() + qsizetype(begin),
                                     out_.tokens.begin() + qsizetype(end));
    out_.tokens.resize(begin);
    // "Name NOT LIKE ?" with one caller value becomes NOT (Name >= ?2 COLLATE JET AND Name < ?3
    // COLLATE JET AND Name LIKE ?1). NOT moves to the front to negate range and LIKE together.
    if (negated) put(word("NOT"));
    put(symbol("("));
    auto bound = [&](const char* op, const QString& limit) {
      for (const Token& o : operand) put(o);
      put(symbol(op));
      // The limit is appended first, so the new size is its one-based parameter number.
      out_.params.append(limit);
      put({Token::Param, QStringLiteral("?%1").arg(out_.params.size())});
      put(word("COLLATE"));
      put(word("JET"));
      put(word("AND"));
    };
    bound(">=", range->first);
    bound("<", range->second);
    for (const Token& o : operand) put(o);
    put(word("LIKE"));
    // Consumes the pattern here so that it lands inside the parentheses; step() quotes it or
    // numbers its "?", and the loop in run() goes on after it.
    ++i_;
    step(*pat);
    put(symbol(")"));
  }

  QString sql_;
  TextColumnTest isText_;
  std::vector<Token> in_;
  size_t i_ = 0;
  int depth_ = 0;
  bool inSet_ = false;
  bool flipNext_ = false;
  int paramCount_ = 0;
  int callerParams_ = 0;
  Translation out_;
};

// Joins the half-open range from..to with single spaces, except around dots and inside
// parentheses: t . a becomes t.a and COUNT ( * ) becomes COUNT (*).
QString join(const std::vector<Token>& tokens, size_t from, size_t to) {
  QString out;
  for (size_t i = from; i < to; ++i) {
    const Token& t = tokens[i];
    const bool tight = isSymbol(t, ",") || isSymbol(t, ")") || isSymbol(t, ".") ||
                       (i > from && (isSymbol(tokens[i - 1], "(") || isSymbol(tokens[i - 1], ".")));
    if (!out.isEmpty() && !tight) out += u' ';
    out += t.text;
  }
  return out;
}

}  // namespace

// Only Word tokens match, so a bracketed name such as [Select] is never taken for a keyword.
bool isWord(const Token& t, const char* upper) {
  return t.type == Token::Word && t.text.compare(QLatin1String(upper), Qt::CaseInsensitive) == 0;
}
bool isSymbol(const Token& t, const char* s) {
  if (t.type != Token::Symbol) return false;
  // The zero test stops before reading past the end of s, and the final return rejects a longer s,
  // so "<" does not match "<>".
  for (qsizetype i = 0; i < t.text.size(); ++i)
    if (s[i] == 0 || t.text[i] != QLatin1Char(s[i])) return false;
  return s[t.text.size()] == 0;
}

std::vector<Token> tokenize(const QString& sql) {
  std::vector<Token> out;
  int i = 0;
  const int n = int(sql.size());
  while (i < n) {
    const QChar c = sql[i];
    if (c.isSpace()) {
      ++i;
    } else if (c == u'\'' || c == u'"') {
      out.push_back({Token::String, readQuoted(sql, i, c, true, QStringLiteral("Zeichenkette"))});
    } else if (c == u'[') {
      out.push_back({Token::Name, readQuoted(sql, i, u']', false, QStringLiteral("Name in [ ]"))});
    } else if (c == u'`') {
      out.push_back({Token::Name, readQuoted(sql, i, u'`', false, QStringLiteral("Name in ` `"))});
    } else if (c == u'#') {
      out.push_back({Token::Date, readQuoted(sql, i, u'#', false, QStringLiteral("Datum in # #"))});
    } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
      const int end = readNumber(sql, i);
      out.push_back({Token::Number, sql.mid(i, end - i)});
      i = end;
    } else if (isWordStart(c)) {
      int end = i + 1;
      while (end < n && isWordChar(sql[end])) ++end;
      out.push_back({Token::Word, sql.mid(i, end - i)});
      i = end;
    } else if (c == u'?') {
      out.push_back({Token::Param, QStringLiteral("?")});
      ++i;
    } else {
      static const char* twoChar[] = {"<>", "<=", ">=", "!=", "||", "=="};
      QString sym(c);
      for (const char* s : twoChar)
        if (sql.mid(i, 2) == QLatin1String(s)) sym = QLatin1String(s);
      // Applies to single characters only: "!=" and "||" pass as pairs, but a lone "!" or "|" is
      // an error.
      if (sym.size() == 1 && !QStringLiteral("=<>(),;.*+-/&%").contains(c))
        syntaxError(sql, QStringLiteral("unerwartetes Zeichen „%1“").arg(c));
      out.push_back({Token::Symbol, sym});
      i += int(sym.size());
    }
  }
  return out;
}

QString quoteName(const QString& name) {
  QString n = name;
  n.replace(u'"', QLatin1String("\"\""));
  return u'"' + n + u'"';
}

QString Translation::sql() const { return join(tokens, 0, tokens.size()); }

Translation translate(const QString& jetSql, const QVariantList& params, const TextColumnTest& isText) {
  return Translator(jetSql, params, isText).run();
}

QString statementVerb(const Translation& t) {
  // Empty for a statement without tokens or one that does not begin with a word.
  return !t.tokens.empty() && t.tokens[0].type == Token::Word ? t.tokens[0].text.toUpper() : QString();
}

SelectParts analyzeSelect(const Translation& t) {
  SelectParts parts;
  const auto& tk = t.tokens;
  if (statementVerb(t) != "SELECT") return parts;
  parts.isSelect = true;
  bool complex = false;
  // Top-level clause boundaries.
  enum Clause { List, From, Where, Group, Having, Order, Tail };
  Clause clause = List;
  // A start of 0 means the clause is absent, which is unambiguous because token 0 is SELECT
  // itself.
  size_t start[Tail + 1] = {1, 0, 0, 0, 0, 0, 0};
  size_t stop[Tail + 1] = {0, 0, 0, 0, 0, 0, 0};
  int depth = 0;
  // Closes the current clause and opens the next one after its keywords. In "SELECT id FROM t
  // ORDER BY b", ORDER is token 4, so FROM covers 3 to 4 and ORDER BY starts at 6.
  auto enter = [&](Clause c, size_t at, size_t skip) {
    stop[clause] = at;
    clause = c;
    start[c] = at + skip;
  };
  for (size_t i = 1; i < tk.size(); ++i) {
    if (isSymbol(tk[i], "(")) ++depth;
    if (isSymbol(tk[i], ")")) --depth;
    // Keywords inside parentheses belong to a subquery and set no boundary here.
    if (depth != 0 || tk[i].type != Token::Word) continue;
    const QString w = tk[i].text.toUpper();
    if (w == "DISTINCT" && i == 1) complex = true;
    if (w == "FROM" && clause == List) enter(From, i, 1);
    if (w == "WHERE" && clause == From) enter(Where, i, 1);
    if (w == "GROUP" && clause < Group) enter(Group, i, 2);
    if (w == "HAVING" && clause < Having) enter(Having, i, 1);
    if (w == "ORDER" && clause < Order) enter(Order, i, 2);
    if (w == "LIMIT" || w == "UNION" || w == "INTERSECT" || w == "EXCEPT") enter(Tail, i, 0);
  }
  stop[clause] = tk.size();
  if (start[Group] || start[Having] || start[Tail]) complex = true;
  if (start[From] == 0) complex = true;

  parts.selectList = join(tk, start[List], stop[List]);
  // The length test comes first and also keeps the index in range for a bare SELECT.
  parts.selectAll = stop[List] == start[List] + 1 && isSymbol(tk[start[List]], "*");
  static const QSet<QString> aggregates = {"COUNT", "SUM",  "AVG",   "MIN", "MAX",         "TOTAL",
                                           "FIRST", "LAST", "STDEV", "VAR", "GROUP_CONCAT"};
  // Requires "(" right after the word, so a column merely called Count does not count as an
  // aggregate.
  for (size_t i = start[List]; i + 1 < stop[List]; ++i)
    if (tk[i].type == Token::Word && aggregates.contains(tk[i].text.toUpper()) && isSymbol(tk[i + 1], "("))
      complex = true;
  if (start[From]) {
    parts.from = join(tk, start[From], stop[From]);
    const size_t n = stop[From] - start[From];
    const Token& first = tk[start[From]];
    const bool named = first.type == Token::Word || first.type == Token::Name;
    // Accepts "t x" and "t AS x". Joins, comma lists, subqueries and qualified names have another
    // shape and make the statement complex, leaving parts.table empty.
    const bool alias =
        (n == 2 && tk[start[From] + 1].type == Token::Word) ||
        (n == 3 && isWord(tk[start[From] + 1], "AS") && tk[start[From] + 2].type == Token::Word);
    if (named && (n == 1 || alias))
      parts.table = first.type == Token::Name ? first.text.mid(1, first.text.size() - 2).replace("\"\"", "\"")
                                              : first.text;
    else
      complex = true;
  }
  if (start[Where]) parts.where = join(tk, start[Where], stop[Where]);
  if (start[Order]) {
    parts.orderBy = join(tk, start[Order], stop[Order]);
    int d = 0;
    for (size_t i = start[Order]; i < stop[Order]; ++i) {
      if (isSymbol(tk[i], "(")) ++d;
      if (isSymbol(tk[i], ")")) --d;
      // Looks at the first token of each sort item: "ORDER BY 2, Name" sets the flag, whereas the
      // 2 in "f(a, 2)" follows a comma at depth 1 and does not.
      const bool itemStart = i == start[Order] || (d == 0 && isSymbol(tk[i - 1], ","));
      if (itemStart && tk[i].type == Token::Number) parts.orderByOrdinal = true;
    }
  }
  // WHERE and ORDER BY do not matter here; simple means a single named table without DISTINCT,
  // aggregates in the list, grouping, LIMIT or set operations.
  parts.simple = !complex;
  return parts;
}

}  // namespace plat::jet
