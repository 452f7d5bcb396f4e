#pragma once
// Splits Oracle SQL text into tokens that, joined again, give back the text
// exactly. The dialects rewrite tokens, never raw text, so a string literal, a
// quoted identifier or a comment can never be mistaken for SQL.

#include <QList>
#include <QString>

namespace pcp::db::sql {

enum class TokenKind {
  Space,
  Comment,     // -- to the end of the line, or /* ... */
  Word,        // identifier or keyword, unquoted
  QuotedName,  // "identifier"
  String,      // 'text' with '' inside
  Number,
  Parameter,   // :NAME or :1
  Symbol,      // operators and punctuation; "||", "<=", ":=", "=>" ... are one token
};

struct Token {
  TokenKind kind;
  QString text;

  bool isWord(QLatin1StringView word) const {
    return kind == TokenKind::Word && text.compare(word, Qt::CaseInsensitive) == 0;
  }
  bool isSymbol(QLatin1StringView symbol) const { return kind == TokenKind::Symbol && text == symbol; }
  bool isSignificant() const { return kind != TokenKind::Space && kind != TokenKind::Comment; }
  // The parameter's name as the binds know it: upper case, no colon.
  QString parameterName() const { return text.mid(1).toUpper(); }
};

using Tokens = QList<Token>;

// Throws DbError for an unterminated string, quoted name or comment.
Tokens tokenize(const QString& sql);

QString join(const Tokens& tokens);

// Splits at the ';' outside parentheses; pieces without significant tokens
// are dropped.
QList<Tokens> splitStatements(const Tokens& tokens);

}  // namespace pcp::db::sql
