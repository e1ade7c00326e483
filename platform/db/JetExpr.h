// Jet's rules for expressions, applied to the engine tokens of a translated
// statement or criterion: "&" joins texts and takes Null for empty text, "+"
// joins two texts, a comparison or NOT used as a value is -1 (True) or 0, and
// texts compared or sorted through an expression or between two literals use
// the JET collation, as plain text columns do.
#pragma once

#include <vector>

#include "platform/db/JetSql.h"

struct sqlite3;

namespace plat::jet {

// The engine functions the rewritten expressions call.
inline constexpr const char* kConcatFunction = "jet_concat";  // "a & b & ..."
inline constexpr const char* kPlusFunction = "jet_plus";      // "a + b" unless one side is a number

// Rewrites the expressions of one statement (SELECT, INSERT, UPDATE, DELETE)
// or criterion. A statement of another kind, or one it cannot read, keeps its
// tokens, with "&" as the engine's "||".
std::vector<Token> applyExpressionRules(const std::vector<Token>& tokens);

// Registers the functions above on a connection.
void registerExpressionFunctions(sqlite3* db);

}  // namespace plat::jet
