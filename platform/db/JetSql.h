// Translation of Jet SQL (as the callers write it) into the engine's SQL, token
// by token so that the inside of string literals is never touched: [names],
// "strings", #dates#, True/False, Mod, DELETE *, DISTINCTROW, Jet DDL types,
// and LIKE on a text column also as an index range; then Jet's expression rules
// (JetExpr.h). Values stay bound.
#pragma once

#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

namespace plat::jet {

struct Token {
  enum Type { Word, Name, String, Number, Param, Date, Symbol };
  Type type;
  QString text;  // Name, String, Date: the content without quotes
};

// Whether t is the word upper (in any case) or the symbol s.
bool isWord(const Token& t, const char* upper);
bool isSymbol(const Token& t, const char* s);

// Splits Jet SQL into tokens. Throws DbError Statement for an unterminated
// string, [name] or #date#, or a character that belongs to no token.
std::vector<Token> tokenize(const QString& sql);

// Whether LIKE on this column may be narrowed by a range in the JET collation:
// true only when the column holds text in every table that has it.
using TextColumnTest = std::function<bool(const QString& column)>;

struct Translation {
  // Engine tokens: Word/Number/Symbol as written, Name and String quoted,
  // Param as "?n" (the caller's values 1..k in their order, then added ones).
  std::vector<Token> tokens;
  QVariantList params;
  QString sql() const;
};

// Translates one statement (or a criteria expression). params are the values of
// the "?" in order; their count must match (DbError InvalidArgument). A LIKE
// pattern that is known here and invalid throws DbError BadPattern. More than
// one statement throws DbError Statement.
Translation translate(const QString& jetSql, const QVariantList& params, const TextColumnTest& isText = {});

// The parts of a translated SELECT that a recordset works with (engine SQL).
struct SelectParts {
  bool isSelect = false;
  // One table, no DISTINCT, GROUP BY, HAVING, LIMIT, UNION or aggregate: each
  // row is one row of the table and can be written back through its row id.
  bool simple = false;
  bool selectAll = false;  // the select list is "*"
  bool orderByOrdinal = false;
  QString selectList, from, where, orderBy, table;
};
SelectParts analyzeSelect(const Translation& t);

// The first word of a statement in upper case ("SELECT", "DELETE", ...).
QString statementVerb(const Translation& t);

// Quotes a name for the engine ("Lexikon_Druckwort" -> "\"Lexikon_Druckwort\"").
QString quoteName(const QString& name);

}  // namespace plat::jet
