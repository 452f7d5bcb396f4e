/*
 * Translates Oracle SQL for an Oracle server by tokenizing it and only turning named parameters
 * into positional ones. An anonymous block stays one statement, while other text is split at
 * top-level semicolons into one statement each.
 */
#include "db/OracleDialect.h"

#include "db/PositionalBinds.h"

namespace pcp::db {

using namespace Qt::Literals::StringLiterals;

QList<TranslatedStatement> OracleDialect::translate(const QString& oracleSql) const {
  sql::Tokens tokens = sql::tokenize(oracleSql);
  if (isAnonymousBlock(tokens)) {
    // The server wants the block's own "END;", without a script's closing "/".
    while (!tokens.isEmpty() && (!tokens.last().isSignificant() || tokens.last().isSymbol("/"_L1))) {
      tokens.removeLast();
    }
    return {bindPositionally(tokens)};
  }
  QList<TranslatedStatement> statements;
  for (const sql::Tokens& statement : sql::splitStatements(tokens)) statements << bindPositionally(statement);
  return statements;
}

}  // namespace pcp::db
