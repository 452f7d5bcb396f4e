/*
 * A single-pass scanner splits SQL into tokens whose texts, joined again, give back the input, and
 * splitStatements groups those tokens at top-level ';'. Scanner::next looks at one or two
 * characters to pick the kind, takes the whole run for it and moves pos_ to the run's end. run
 * repeats this until the text is used up.
 */
#include "db/SqlTokenizer.h"

#include "db/DbError.h"

namespace pcp::db::sql {

using namespace Qt::Literals::StringLiterals;

namespace {

bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isWordPart(QChar c) {
  return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

class Scanner {
 public:
  explicit Scanner(const QString& sql) : sql_(sql) {}

  Tokens run() {
    Tokens tokens;
    while (pos_ < sql_.size()) tokens.append(next());
    return tokens;
  }

 private:
  // Returns a null QChar past the end, so lookahead such as at(pos_ + 1) needs no bounds check; a
  // null QChar matches no quote, digit or symbol test.
  QChar at(qsizetype i) const { return i < sql_.size() ? sql_.at(i) : QChar(); }

  Token take(TokenKind kind, qsizetype end) {
    Token token{kind, sql_.mid(pos_, end - pos_)};
    pos_ = end;
    return token;
  }

  qsizetype skipWhile(qsizetype i, bool (*part)(QChar)) const {
    while (i < sql_.size() && part(sql_.at(i))) ++i;
    return i;
  }

  // A quoted run where the quote doubled stands for itself.
  qsizetype quotedEnd(QChar quote, const char* what) const {
    // The scan starts after the opening quote. For 'it''s' the quote found at the doubled pair is
    // followed by another, so the scan skips both and goes on to the real closing quote.
    qsizetype i = pos_ + 1;
    while (true) {
      const qsizetype close = sql_.indexOf(quote, i);
      if (close < 0) throw DbError(QStringLiteral("Unterminated %1 in SQL").arg(QLatin1String(what)), sql_);
      if (at(close + 1) != quote) return close + 1;
      i = close + 2;
    }
  }

  qsizetype numberEnd() const {
    auto digit = [](QChar c) { return c.isDigit(); };
    qsizetype i = skipWhile(pos_, digit);
    // A fraction needs a digit after the dot, so '1.' stops before the dot while '1.5' takes it.
    // An exponent is taken only when digits follow 'e' and its optional sign, so in '2e' the
    // number ends at '2'.
    if (at(i) == QLatin1Char('.') && at(i + 1).isDigit()) i = skipWhile(i + 1, digit);
    if ((at(i) == QLatin1Char('e') || at(i) == QLatin1Char('E'))) {
      qsizetype j = i + 1;
      if (at(j) == QLatin1Char('+') || at(j) == QLatin1Char('-')) ++j;
      if (at(j).isDigit()) i = skipWhile(j, digit);
    }
    return i;
  }

  Token next() {
    const QChar c = sql_.at(pos_);
    const QChar c2 = at(pos_ + 1);
    if (c.isSpace()) return take(TokenKind::Space, skipWhile(pos_, [](QChar x) { return x.isSpace(); }));
    if (c == QLatin1Char('-') && c2 == QLatin1Char('-')) {
      // A line comment stops before its newline, which becomes a Space token; with no newline the
      // comment runs to the end of the text.
      const qsizetype newline = sql_.indexOf(QLatin1Char('\n'), pos_);
      return take(TokenKind::Comment, newline < 0 ? sql_.size() : newline);
    }
    if (c == QLatin1Char('/') && c2 == QLatin1Char('*')) {
      const qsizetype close = sql_.indexOf(QLatin1String("*/"), pos_ + 2);
      if (close < 0) throw DbError(QStringLiteral("Unterminated comment in SQL"), sql_);
      return take(TokenKind::Comment, close + 2);
    }
    if (c == QLatin1Char('\'')) return take(TokenKind::String, quotedEnd(c, "string literal"));
    if (c == QLatin1Char('"')) return take(TokenKind::QuotedName, quotedEnd(c, "quoted name"));
    if (isWordStart(c)) return take(TokenKind::Word, skipWhile(pos_, isWordPart));
    if (c.isDigit()) return take(TokenKind::Number, numberEnd());
    // A colon followed by a word character starts a parameter, so ':1' and ':name' qualify but
    // ':=' does not; the name runs over letters, digits, '_', '$' and '#'.
    if (c == QLatin1Char(':') && isWordPart(c2)) return take(TokenKind::Parameter, skipWhile(pos_ + 1, isWordPart));
    // These pairs are tried before the one-character fallback so that ':=', '=>' or '||' stay one
    // token.
    static const QLatin1StringView twoCharSymbols[] = {"||"_L1, "<="_L1, ">="_L1, "<>"_L1, "!="_L1, ":="_L1, "=>"_L1};
    for (QLatin1StringView symbol : twoCharSymbols) {
      if (QStringView(sql_).mid(pos_, 2) == symbol) return take(TokenKind::Symbol, pos_ + 2);
    }
    // Any other character, including a lone ':', becomes a one-character Symbol, so every call
    // advances and scanning never stalls.
    return take(TokenKind::Symbol, pos_ + 1);
  }

  // Held by reference, so a Scanner must not outlive the string it scans; tokenize uses it only
  // within the call.
  const QString& sql_;
  qsizetype pos_ = 0;
};

}  // namespace

Tokens tokenize(const QString& sql) { return Scanner(sql).run(); }

QString join(const Tokens& tokens) {
  QString text;
  for (const Token& token : tokens) text += token.text;
  return text;
}

QList<Tokens> splitStatements(const Tokens& tokens) {
  QList<Tokens> statements;
  Tokens current;
  // Parenthesis depth keeps a ';' inside parentheses within its statement; an unmatched ')' makes
  // depth negative, and depth <= 0 still splits there.
  int depth = 0;
  bool significant = false;
  auto close = [&] {
    // A piece of only spaces and comments, such as the one after the final ';', is dropped.
    if (significant) statements.append(current);
    current.clear();
    significant = false;
  };
  for (const Token& token : tokens) {
    if (token.isSymbol("("_L1)) ++depth;
    if (token.isSymbol(")"_L1)) --depth;
    if (depth <= 0 && token.isSymbol(";"_L1)) {
      close();
      continue;
    }
    significant = significant || token.isSignificant();
    current.append(token);
  }
  close();
  return statements;
}

}  // namespace pcp::db::sql
