// Any text given to the SQLite dialect comes back translated or as a DbError
// naming what it cannot carry; never a crash, a hang or another exception.
// What the person's data can live in (string literals, quoted names) and
// the parameters come out unchanged and in their order.

#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "FuzzInput.h"
#include "db/DbError.h"
#include "db/SqlTokenizer.h"
#include "db/SqliteDialect.h"

namespace {

using pcp::db::sql::TokenKind;

[[noreturn]] void fail(const char* what, const QString& input) {
  std::fprintf(stderr, "translation fuzz: %s\ninput: %s\n", what, input.toUtf8().constData());
  std::abort();
}

void checkTranslation(const QString& input) {
  pcp::db::sql::Tokens tokens;
  QList<pcp::db::TranslatedStatement> statements;
  try {
    tokens = pcp::db::sql::tokenize(input);
    statements = pcp::db::SqliteDialect().translate(input);
  } catch (const pcp::db::DbError& error) {
    if (error.databaseText().isEmpty()) fail("a DbError without a text", input);
    return;
  }
  if (pcp::db::sql::join(tokens) != input) fail("tokens do not join back into the text", input);

  QString output;
  QStringList parameters;
  for (const auto& statement : statements) {
    output += statement.sql + QLatin1Char('\n');
    parameters += statement.parameterNames;
    if (statement.sql.count(QLatin1Char('?')) < statement.parameterNames.size()) {
      fail("fewer placeholders than parameter names", input);
    }
    try {
      pcp::db::sql::tokenize(statement.sql);
    } catch (const pcp::db::DbError&) {
      fail("the translation does not tokenize", input);
    }
  }

  QStringList expectedParameters;
  qsizetype searchFrom = 0;
  for (const auto& token : tokens) {
    if (token.kind == TokenKind::Parameter) expectedParameters << token.parameterName();
    if (token.kind != TokenKind::String && token.kind != TokenKind::QuotedName) continue;
    const qsizetype found = output.indexOf(token.text, searchFrom);
    if (found < 0) fail("a string literal or quoted name did not come out unchanged and in order", input);
    searchFrom = found + token.text.size();
  }
  if (parameters != expectedParameters) fail("the parameters did not come out in order", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  checkTranslation(pcp::fuzz::FuzzInput(data, size).rest());
  return 0;
}
