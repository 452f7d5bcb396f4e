/*
 * Registers Oracle-behaving NVL, NVL2, DECODE, GREATEST, LEAST, LPAD, RPAD, INSTR, SUBSTR, UPPER,
 * LOWER and LIKE as SQLite functions on a session, the last three under the names of SQLite's own.
 * compareAs gives DECODE, GREATEST and LEAST comparison in the type of the leading argument.
 * likeTokens compiles a LIKE pattern into tokens, and likeMatches runs them on UTF-32 text, so
 * wildcards count characters. Most of these return NULL when any argument is NULL.
 */
#include "plantdb/server/OracleBuiltins.h"

#include <optional>
#include <string>
#include <vector>

#include "plantdb/server/OracleValues.h"
#include "plantdb/server/ServerFunction.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::plantdb::server {

namespace {

// Oracle compares in the type of the leading value: numbers numerically (a
// text that is no number never matches), anything else as text.
std::optional<int> compareAs(sqlite3_value* leading, sqlite3_value* a, sqlite3_value* b) {
  if (isNumeric(leading)) {
    // A numeric leading value makes a text operand parse as a number, so 5 against '7' compares as
    // 5 and 7.
    const auto x = isNumeric(a) ? std::optional<double>(sqlite3_value_double(a)) : parseNumber(oracleText(a));
    const auto y = isNumeric(b) ? std::optional<double>(sqlite3_value_double(b)) : parseNumber(oracleText(b));
    // DECODE takes an unparsable text as no match, while GREATEST and LEAST raise ORA-01722 on it.
    if (!x || !y) return std::nullopt;
    return *x < *y ? -1 : (*x > *y ? 1 : 0);
  }
  // QString::compare works by UTF-16 code unit and keeps case, so the text '10' sorts before '9'.
  return oracleText(a).compare(oracleText(b));
}

void decode(const Call& call) {
  const int n = call.argumentCount();
  if (n < 3) throw ServerError(QStringLiteral("ORA-00938: argumentos insuficientes para DECODE"));
  sqlite3_value* expr = call.value(0);
  int i = 1;
  // The (search, result) pairs start at index 1, and the loop stops when fewer than two arguments
  // remain. For DECODE(x, 1,'a', 2,'b', 'z'), n is 6: pairs sit at 1 and 3, then i is 5 < 6 and
  // 'z' is returned. With n = 5 there is no default, and the result is NULL.
  for (; i + 1 < n; i += 2) {
    // Unlike '=', DECODE counts a NULL search as equal to a NULL expression.
    const bool bothNull = call.isNull(0) && call.isNull(i);
    const bool equal = !call.isNull(0) && !call.isNull(i) && compareAs(expr, expr, call.value(i)) == 0;
    if (bothNull || equal) {
      call.returnValue(call.value(i + 1));
      return;
    }
  }
  if (i < n) {
    call.returnValue(call.value(i));
  } else {
    call.returnNull();
  }
}

// wanted is 1 for GREATEST and -1 for LEAST. Multiplying by it lets one loop serve both, and
// because the test is strict, a tie keeps the earlier argument.
void extreme(const Call& call, int wanted) {
  if (call.argumentCount() < 1) throw ServerError(QStringLiteral("ORA-00938: argumentos insuficientes"));
  for (int i = 0; i < call.argumentCount(); ++i) {
    if (call.isNull(i)) return call.returnNull();
  }
  int best = 0;
  for (int i = 1; i < call.argumentCount(); ++i) {
    // Each candidate is compared with the current best in the type of the first argument.
    const auto order = compareAs(call.value(0), call.value(i), call.value(best));
    if (!order) throw ServerError(QStringLiteral("ORA-01722: número inválido: '%1'").arg(call.text(i)));
    if (*order * wanted > 0) best = i;
  }
  call.returnValue(call.value(best));
}

void pad(const Call& call, bool left) {
  const QString padding = call.argumentCount() > 2 ? call.text(2) : QStringLiteral(" ");
  if (call.isNull(0) || call.isNull(1) || padding.isEmpty()) return call.returnNull();
  // The width is truncated toward zero, so LPAD('7', 3.9, '0') uses 3 and gives '007'.
  const long long width = static_cast<long long>(call.number(1));
  if (width < 1) return call.returnNull();
  const QString text = call.text(0);
  // A text at least as long as the width is cut, not padded: RPAD('ABCDE', 3) gives 'ABC'.
  if (text.size() >= width) return call.returnText(text.left(width));
  QString fill;
  while (fill.size() < width - text.size()) fill += padding;
  fill.truncate(width - text.size());
  call.returnText(left ? fill + text : text + fill);
}

void instr(const Call& call) {
  for (int i = 0; i < call.argumentCount(); ++i) {
    if (call.isNull(i)) return call.returnNull();
  }
  const QString text = call.text(0);
  const QString wanted = call.text(1);
  const long long start = call.argumentCount() > 2 ? static_cast<long long>(call.number(2)) : 1;
  const long long occurrence = call.argumentCount() > 3 ? static_cast<long long>(call.number(3)) : 1;
  if (occurrence < 1) {
    throw ServerError(QStringLiteral("ORA-01428: argumento '%1' está fora do intervalo").arg(occurrence));
  }
  // A start of 0 finds nothing and returns 0.
  if (start == 0) return call.returnInteger(0);
  qsizetype found = -1;
  // A positive start searches forward from start-1. A negative one counts from the end and
  // searches backward, so -1 begins at the last character.
  qsizetype from = start > 0 ? start - 1 : text.size() + start;
  for (long long k = 0; k < occurrence; ++k) {
    found = start > 0 ? text.indexOf(wanted, from) : text.lastIndexOf(wanted, from);
    if (found < 0) break;
    // The next search begins one character past (or before) the previous hit, so overlapping
    // matches count: INSTR('AAA','AA',1,2) gives 2.
    from = start > 0 ? found + 1 : found - 1;
    // A negative from would make lastIndexOf count from the end again, so running past the start
    // while more occurrences are wanted means there is none.
    if (start < 0 && from < 0 && k + 1 < occurrence) {
      found = -1;
      break;
    }
  }
  // Converts back to Oracle's 1-based position, with 0 for not found.
  call.returnInteger(found < 0 ? 0 : found + 1);
}

void substr(const Call& call) {
  for (int i = 0; i < call.argumentCount(); ++i) {
    if (call.isNull(i)) return call.returnNull();
  }
  const QString text = call.text(0);
  long long position = static_cast<long long>(call.number(1));
  // Position 0 acts as 1, and a negative position counts from the end: SUBSTR('ABCDE', -2) gives
  // 'DE'.
  if (position == 0) position = 1;
  if (position < 0) position = text.size() + position + 1;
  // A start outside the text gives NULL, not an empty string.
  if (position < 1 || position > text.size()) return call.returnNull();
  long long length = text.size() - position + 1;
  if (call.argumentCount() > 2) {
    length = std::min(length, static_cast<long long>(call.number(2)));
    // The length is truncated, so a length below 1 (for example SUBSTR('ABC', 2, 0)) gives NULL.
    if (length < 1) return call.returnNull();
  }
  call.returnText(text.mid(position - 1, length));
}

// SQLite's UPPER, LOWER and LIKE fold ASCII letters only and LIKE ignores
// letter case; the plant's server folds every letter ("Miúdos" -> "MIÚDOS")
// and matches LIKE with case. Searches must find on the stand-in exactly what
// they find on the server.
void foldCase(const Call& call, bool upper) {
  if (call.isNull(0)) return call.returnNull();
  const QString text = call.text(0);
  // QString folds every letter, not ASCII letters only.
  call.returnText(upper ? text.toUpper() : text.toLower());
}

struct LikeToken {
  // letter is read only for Literal tokens.
  enum Kind { Literal, AnyOne, AnyRun } kind;
  char32_t letter;
};

// Characters, not UTF-16 units: '_' takes one letter even outside the BMP.
std::vector<LikeToken> likeTokens(const std::u32string& pattern, std::optional<char32_t> escape) {
  std::vector<LikeToken> tokens;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char32_t c = pattern[i];
    // The escape is tested before the wildcards, so an escaped '%' or '_' is not taken as one.
    if (escape && c == *escape) {
      // As on the server: only a wildcard or the escape itself may follow.
      if (i + 1 >= pattern.size() ||
          (pattern[i + 1] != U'%' && pattern[i + 1] != U'_' && pattern[i + 1] != *escape)) {
        throw ServerError(QStringLiteral("ORA-01424: caractere ausente ou inválido após o caractere de escape"));
      }
      // ++i consumes the escaped character as a literal. With escape '!', the pattern '50!%'
      // matches only the text '50%'.
      tokens.push_back({LikeToken::Literal, pattern[++i]});
    } else if (c == U'%') {
      // A run of '%' collapses into one AnyRun token, since several in a row match the same texts
      // as one.
      if (tokens.empty() || tokens.back().kind != LikeToken::AnyRun) tokens.push_back({LikeToken::AnyRun, 0});
    } else if (c == U'_') {
      tokens.push_back({LikeToken::AnyOne, 0});
    } else {
      tokens.push_back({LikeToken::Literal, c});
    }
  }
  return tokens;
}

// Greedy match that backtracks to the last '%' only, so it stays linear in
// practice and never recurses.
bool likeMatches(const std::vector<LikeToken>& tokens, const std::u32string& text) {
  std::size_t t = 0;
  std::size_t p = 0;
  // runAt is the token index of the last '%' seen, and runText is the text position from which
  // that '%' currently absorbs.
  std::optional<std::size_t> runAt;
  std::size_t runText = 0;
  while (t < text.size()) {
    // At a '%', the matcher remembers where it is and first lets it match nothing.
    if (p < tokens.size() && tokens[p].kind == LikeToken::AnyRun) {
      runAt = p++;
      runText = t;
    } else if (p < tokens.size() &&
               (tokens[p].kind == LikeToken::AnyOne || tokens[p].letter == text[t])) {
      ++p;
      ++t;
    } else if (runAt) {
      // On a mismatch, the last '%' absorbs one more character and the tokens after it are
      // retried. For '%AB' on 'AAB', 'A' matches and 'B' then fails against 'A', so the retry
      // starts at text 1, where 'A' and 'B' match.
      p = *runAt + 1;
      t = ++runText;
    } else {
      // With no '%' before the mismatch, the match fails at once.
      return false;
    }
  }
  while (p < tokens.size() && tokens[p].kind == LikeToken::AnyRun) ++p;
  return p == tokens.size();
}

// SQLite calls like(pattern, text[, escape]) for "text LIKE pattern [ESCAPE e]".
void oracleLike(const Call& call) {
  for (int i = 0; i < call.argumentCount(); ++i) {
    if (call.isNull(i)) return call.returnNull();
  }
  std::optional<char32_t> escape;
  if (call.argumentCount() > 2) {
    const std::u32string e = call.text(2).toStdU32String();
    // size() counts code points, so one character outside the BMP is accepted as an escape.
    if (e.size() != 1) {
      throw ServerError(QStringLiteral("ORA-01425: o caractere de escape deve ser uma cadeia de comprimento 1"));
    }
    escape = e.front();
  }
  // Argument 0 is the pattern and argument 1 the text, in the order SQLite uses.
  const auto tokens = likeTokens(call.text(0).toStdU32String(), escape);
  call.returnInteger(likeMatches(tokens, call.text(1).toStdU32String()) ? 1 : 0);
}

}  // namespace

void registerOracleBuiltins(Session& session) {
  registerFunction(session, QStringLiteral("NVL"), 2, [](const Call& call) {
    // Returns the second argument only when the first is NULL.
    call.returnValue(call.value(call.isNull(0) ? 1 : 0));
  });
  registerFunction(session, QStringLiteral("NVL2"), 3, [](const Call& call) {
    // Returns the third argument when the first is NULL, and the second otherwise.
    call.returnValue(call.value(call.isNull(0) ? 2 : 1));
  });
  // Arity -1 takes any argument count, which decode and extreme check themselves.
  registerFunction(session, QStringLiteral("DECODE"), -1, decode);
  registerFunction(session, QStringLiteral("GREATEST"), -1, [](const Call& call) { extreme(call, 1); });
  registerFunction(session, QStringLiteral("LEAST"), -1, [](const Call& call) { extreme(call, -1); });
  registerFunctionArities(session, QStringLiteral("LPAD"), 2, 3, [](const Call& call) { pad(call, true); });
  registerFunctionArities(session, QStringLiteral("RPAD"), 2, 3, [](const Call& call) { pad(call, false); });
  registerFunctionArities(session, QStringLiteral("INSTR"), 2, 4, instr);
  registerFunctionArities(session, QStringLiteral("SUBSTR"), 2, 3, substr);
  registerFunction(session, QStringLiteral("UPPER"), 1, [](const Call& call) { foldCase(call, true); });
  registerFunction(session, QStringLiteral("LOWER"), 1, [](const Call& call) { foldCase(call, false); });
  registerFunctionArities(session, QStringLiteral("LIKE"), 2, 3, oracleLike);
}

}  // namespace pcp::plantdb::server
