/*
 * Translates the module's Oracle SQL for SQLite. Plain text is split at top-level ';', and each
 * statement goes through rewriteStatementForSqlite and then bindPositionally. An anonymous block
 * goes to BlockTranslator, which takes the body between BEGIN and END and keeps INSERT, UPDATE and
 * DELETE as written. It turns each procedure call into a SELECT of a function under the flattened
 * name and throws DbError for any other PL/SQL construct.
 */
#include "db/SqliteDialect.h"

#include <QSet>
#include <QStringList>

#include "db/DialectNames.h"
#include "db/PositionalBinds.h"
#include "db/SqliteStatementRewriter.h"

namespace pcp::db {

using namespace Qt::Literals::StringLiterals;
using sql::Token;
using sql::TokenKind;
using sql::Tokens;

namespace {

bool isDataChange(const Token& first) {
  return first.isWord("INSERT"_L1) || first.isWord("UPDATE"_L1) || first.isWord("DELETE"_L1);
}

// An anonymous block holds procedure calls and plain data changes, one per
// ';'. Each becomes a statement of its own, run in order.
class BlockTranslator {
 public:
  // Holds references to the caller's tokens and text, so it lives only for the one translate call
  // that creates it.
  BlockTranslator(const Tokens& tokens, const QString& sql) : tokens_(tokens), sql_(sql) {}

  QList<TranslatedStatement> run() const {
    QList<TranslatedStatement> statements;
    for (const Tokens& piece : sql::splitStatements(body())) {
      statements << bindPositionally(rewriteStatementForSqlite(translatePiece(piece), sql_));
    }
    return statements;
  }

 private:
  // The tokens between BEGIN and END; a script's trailing ';' and '/' go.
  Tokens body() const {
    // isAnonymousBlock has already found BEGIN or DECLARE at this index, so it is valid; a block
    // opening with DECLARE cannot be carried and is rejected.
    const qsizetype begin = firstSignificant(tokens_);
    if (!tokens_.at(begin).isWord("BEGIN"_L1)) throwUnsupported(u"DECLARE"_s, sql_);
    // Walks back over trailing space, comments, ';' and '/', so in 'BEGIN x; END;' followed by a
    // '/' line the scan stops at END.
    qsizetype end = tokens_.size() - 1;
    while (end > begin && (!tokens_.at(end).isSignificant() || tokens_.at(end).isSymbol(";"_L1) ||
                           tokens_.at(end).isSymbol("/"_L1))) {
      --end;
    }
    if (end <= begin || !tokens_.at(end).isWord("END"_L1)) throwUnsupported(u"block without END"_s, sql_);
    // The body leaves out both BEGIN and END: with BEGIN at 0 and END at 5, mid(1, 4) keeps tokens
    // 1 to 4.
    return tokens_.mid(begin + 1, end - begin - 1);
  }

  Tokens translatePiece(const Tokens& piece) const {
    // splitStatements drops pieces without significant tokens, so every piece here has a first
    // significant token.
    const Token& first = piece.at(firstSignificant(piece));
    // Data changes pass whole, to be rewritten like any other statement.
    if (isDataChange(first)) return piece;
    const QString keyword = first.text.toUpper();
    if (keyword == "COMMIT"_L1 || keyword == "ROLLBACK"_L1) {
      // Ending the caller's transaction is never the block's to do.
      throwUnsupported(keyword + u" inside a block (use AutonomousWriter)"_s, sql_);
    }
    // Keywords are checked first so that 'NULL;' or 'RETURN;' is not read as a call to a procedure
    // of that name.
    if (!plsqlKeywords().contains(keyword)) {
      if (Tokens call = procedureCall(piece); !call.isEmpty()) return call;
    }
    // An assignment gets its own message: 'x := 1' is not a call, so it reports the assignment
    // instead of 'X inside a block'.
    for (const Token& token : piece) {
      if (token.isSymbol(":="_L1)) throwUnsupported(u"assignment (:=) inside a block"_s, sql_);
    }
    // Any other piece, such as one opening with IF or SELECT, is rejected by its first word.
    throwUnsupported(keyword + u" inside a block"_s, sql_);
  }

  // Statement words of PL/SQL that a bare call could be mistaken for.
  static const QSet<QString>& plsqlKeywords() {
    // A function-local static, built once on first use and shared by every translation.
    static const QSet<QString> words = {
        u"NULL"_s,   u"RETURN"_s,  u"EXIT"_s,   u"RAISE"_s,  u"CONTINUE"_s, u"GOTO"_s,  u"IF"_s,
        u"ELSIF"_s,  u"ELSE"_s,    u"END"_s,    u"LOOP"_s,   u"FOR"_s,      u"WHILE"_s, u"BEGIN"_s,
        u"DECLARE"_s, u"EXCEPTION"_s, u"WHEN"_s, u"CASE"_s,  u"SELECT"_s,   u"OPEN"_s,  u"FETCH"_s,
        u"CLOSE"_s,  u"EXECUTE"_s, u"SAVEPOINT"_s, u"LOCK"_s, u"SET"_s,     u"MERGE"_s, u"PRAGMA"_s};
    return words;
  }

  // "a.b.c(args)" or "a.b.c" -> "SELECT A__B__C(args)"; empty when the piece
  // is not a call.
  static Tokens procedureCall(const Tokens& piece) {
    // Indices of the significant tokens only, so spaces and comments between the name parts and
    // parentheses do not break the match.
    QList<qsizetype> significant;
    for (qsizetype i = 0; i < piece.size(); ++i) {
      if (piece.at(i).isSignificant()) significant << i;
    }
    QStringList parts;
    qsizetype k = 0;
    // Collects the dotted name: a Word followed by '.' continues it, and the first Word without
    // one ends it with k just past it. For 'pkg.proc(:x)' the parts become pkg and proc, and k
    // points at '('.
    while (k < significant.size() && piece.at(significant.at(k)).kind == TokenKind::Word) {
      parts << piece.at(significant.at(k)).text;
      if (k + 1 < significant.size() && piece.at(significant.at(k + 1)).isSymbol("."_L1)) {
        k += 2;
      } else {
        ++k;
        break;
      }
    }
    if (parts.isEmpty()) return {};
    // The call is bare when the name uses every significant token, as in 'pkg.proc'.
    const bool bare = k == significant.size();
    // It has arguments only when '(' follows the name and its matching ')' is the last significant
    // token, so neither 'p(1) + 2' nor 'p(1)(2)' counts as a call.
    const bool withArguments = !bare && piece.at(significant.at(k)).isSymbol("("_L1) &&
                               piece.at(significant.last()).isSymbol(")"_L1) &&
                               closingParenthesis(piece, significant.at(k)) == significant.last();
    if (!bare && !withArguments) return {};
    // The call becomes one SELECT of a function; without arguments the result is SELECT NAME().
    Tokens call{{TokenKind::Word, u"SELECT"_s}, {TokenKind::Space, u" "_s}, {TokenKind::Word, names::flatten(parts)},
                {TokenKind::Symbol, u"("_s}};
    // Copies every token strictly between the outer parentheses, spaces and comments included, so
    // the parameters inside reach bindPositionally unchanged.
    if (withArguments) call << piece.mid(significant.at(k) + 1, significant.last() - significant.at(k) - 1);
    call << Token{TokenKind::Symbol, u")"_s};
    return call;
  }

  // Depth counts from the opening parenthesis; when it is never closed the result is -1, which
  // cannot equal the last index.
  static qsizetype closingParenthesis(const Tokens& piece, qsizetype open) {
    int depth = 0;
    for (qsizetype i = open; i < piece.size(); ++i) {
      if (piece.at(i).isSymbol("("_L1)) ++depth;
      if (piece.at(i).isSymbol(")"_L1) && --depth == 0) return i;
    }
    return -1;
  }

  const Tokens& tokens_;
  const QString& sql_;
};

}  // namespace

QList<TranslatedStatement> SqliteDialect::translate(const QString& oracleSql) const {
  const Tokens tokens = sql::tokenize(oracleSql);
  // A block goes whole to BlockTranslator, because splitting it at ';' first would separate BEGIN
  // from END.
  if (isAnonymousBlock(tokens)) return BlockTranslator(tokens, oracleSql).run();
  QList<TranslatedStatement> statements;
  for (const Tokens& statement : sql::splitStatements(tokens)) {
    statements << bindPositionally(rewriteStatementForSqlite(statement, oracleSql));
  }
  return statements;
}

}  // namespace pcp::db
