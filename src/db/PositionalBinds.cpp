/*
 * Helpers shared by the dialects: they rebuild statement text from tokens with '?' placeholders
 * and find whether the text opens with a PL/SQL block.
 */
#include "db/PositionalBinds.h"

namespace pcp::db {

using namespace Qt::Literals::StringLiterals;

TranslatedStatement bindPositionally(const sql::Tokens& tokens) {
  TranslatedStatement statement;
  for (const sql::Token& token : tokens) {
    if (token.kind == sql::TokenKind::Parameter) {
      statement.sql += u'?';
      statement.parameterNames << token.parameterName();
    } else {
      statement.sql += token.text;
    }
  }
  // Trimming removes whitespace left at either end, such as the newline that followed the ';'
  // where splitStatements cut the text.
  statement.sql = statement.sql.trimmed();
  return statement;
}

qsizetype firstSignificant(const sql::Tokens& tokens) {
  for (qsizetype i = 0; i < tokens.size(); ++i) {
    if (tokens.at(i).isSignificant()) return i;
  }
  return -1;
}

bool isAnonymousBlock(const sql::Tokens& tokens) {
  const qsizetype first = firstSignificant(tokens);
  // Only the first significant token counts, so comments or blank lines before BEGIN still make a
  // block; an empty or all-space token list (-1) is never one.
  return first >= 0 && (tokens.at(first).isWord("BEGIN"_L1) || tokens.at(first).isWord("DECLARE"_L1));
}

}  // namespace pcp::db
