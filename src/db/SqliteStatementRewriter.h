#pragma once
// Rewrites one Oracle statement (never a block) into the SQLite the plant
// database runs, token by token. The names it produces come from
// DialectNames.h, the contract with the functions plantdb registers.

#include <QString>

#include "db/SqlTokenizer.h"

namespace pcp::db {

// sql: the whole original text, for the error. Throws DbError naming a
// construct that SQLite cannot carry.
sql::Tokens rewriteStatementForSqlite(const sql::Tokens& statement, const QString& sql);

// The error for an Oracle construct the SQLite dialect does not carry.
[[noreturn]] void throwUnsupported(const QString& construct, const QString& sql);

}  // namespace pcp::db
