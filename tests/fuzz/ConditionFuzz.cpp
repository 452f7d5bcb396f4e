// Whatever the person types into the filter builder or a search dialog
// becomes a bound value, never SQL: the generated condition is made only of
// the builder's own words, the query's quoted column names and parameters,
// the binds carry the text, and the statement runs on a real plant database.

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "FuzzInput.h"
#include "db/Connection.h"
#include "db/DisplayFormat.h"
#include "db/Query.h"
#include "db/SqlTokenizer.h"
#include "framework/TitleOrdering.h"
#include "framework/filter/ClauseMarkers.h"
#include "framework/filter/FilterCondition.h"
#include "framework/search/SearchCondition.h"
#include "plantdb/PlantDatabase.h"

namespace {

using namespace pcp;
using db::FieldType;
using db::sql::TokenKind;

// The last column's alias holds doubled quotes, a dot and a trailing space, so the quoting of
// column names is put to work.
const QString kBaseQuery = QStringLiteral(
    "SELECT T.ID_TABELA_PCP, T.DESCRICAO, T.SITUACAO, T.QUANTIDADE, T.PRIORIDADE, T.DATA_PROGRAMACAO,\n"
    "       T.DATA_ABERTURA, T.LIBERADO, T.DESCRICAO AS \"Descrição \"\"da\"\" O.P.\"\n"
    "  FROM ZELTA_PCP.TABELA_PCP T");

const QList<framework::FilterField>& queryFields() {
  // Name and type as the builders see each column, including the alias.
  static const QList<framework::FilterField> fields = {
      {QStringLiteral("ID_TABELA_PCP"), FieldType::Integer},   {QStringLiteral("DESCRICAO"), FieldType::Text},
      {QStringLiteral("SITUACAO"), FieldType::Text},           {QStringLiteral("QUANTIDADE"), FieldType::Number},
      {QStringLiteral("PRIORIDADE"), FieldType::Integer},      {QStringLiteral("DATA_PROGRAMACAO"), FieldType::Date},
      {QStringLiteral("DATA_ABERTURA"), FieldType::DateTime},  {QStringLiteral("LIBERADO"), FieldType::Flag},
      {QStringLiteral("Descrição \"da\" O.P."), FieldType::Text},
  };
  return fields;
}

const db::Connection& plant() {
  // Opened once on first use, in memory, and shared by every input; the initializer calls it so
  // the first input does not pay for opening.
  static const db::Connection connection = [] {
    plantdb::openPlantDatabase({QStringLiteral(":memory:"), QStringLiteral("fuzz_conditions")});
    return db::Connection::adopt(QStringLiteral("fuzz_conditions"));
  }();
  return connection;
}

[[noreturn]] void fail(const char* what, const QString& detail) {
  std::fprintf(stderr, "condition fuzz: %s\n%s\n", what, detail.toUtf8().constData());
  // abort makes the fuzzer keep the input that caused it.
  std::abort();
}

// Every token of the generated text is one the builders write themselves.
void checkOnlyOwnTokens(const QString& condition, const QVariantMap& binds) {
  // Any other word reaching the SQL is a failure.
  static const QSet<QString> words = {"WHERE", "AND", "OR", "IS", "NULL", "LIKE", "ESCAPE", "IN", "BETWEEN",
                                      "UPPER", "LOWER"};
  static const QSet<QString> symbols = {"(", ")", "=", "<", ">", "<=", ">=", "<>", ","};
  QSet<QString> columns;
  for (const auto& field : queryFields()) columns << framework::quotedIdentifier(field.name);
  for (const auto& token : db::sql::tokenize(condition)) {
    const bool own = [&] {
      switch (token.kind) {
        case TokenKind::Space: return true;
        // The only comment accepted is the marker the builders place.
        case TokenKind::Comment: return token.text == framework::kWhereMarker;
        case TokenKind::Word: return words.contains(token.text.toUpper());
        case TokenKind::QuotedName: return columns.contains(token.text);
        // The only string literal accepted is the one-character backslash literal written after
        // ESCAPE.
        case TokenKind::String: return token.text == QLatin1String("'\\'");
        // A parameter must be one the binds carry.
        case TokenKind::Parameter: return binds.contains(token.parameterName());
        case TokenKind::Symbol: return symbols.contains(token.text);
        // A number in the text would mean typed input reached the SQL, since typed values travel
        // only in binds.
        case TokenKind::Number: return false;
      }
      return false;
    }();
    if (!own) fail("a token the builder does not write reached the SQL", condition + "\ntoken: " + token.text);
  }
}

void runOnPlant(const QString& sql, const QVariantMap& binds) {
  try {
    db::Query query(plant(), sql);
    // Any error while binding or running aborts with the statement.
    query.bind(binds).exec();
  } catch (const std::exception& error) {
    fail("the generated statement does not run on the plant database", sql + "\n" + error.what());
  }
}

QString pick(fuzz::FuzzInput& input, const QStringList& known) {
  // One more choice than known names: the last index picks free text, e.g. with 3 known names
  // choice(4) returning 3 tries a name outside the list.
  const int index = input.choice(int(known.size()) + 1);
  return index < known.size() ? known.at(index) : input.text();
}

void fuzzFilter(fuzz::FuzzInput& input) {
  QStringList fieldNames;
  for (const auto& field : queryFields()) fieldNames << field.name;
  QList<framework::Criterio> criteria;
  // One to three criteria.
  const int count = 1 + input.choice(3);
  for (int i = 0; i < count; ++i) {
    framework::Criterio criterio;
    criterio.conector = pick(input, framework::filterConnectors());
    criterio.campo = pick(input, fieldNames);
    criterio.operador = pick(input, framework::filterOperators());
    criterio.valor1 = input.text();
    criterio.valor2 = input.text();
    criteria << criterio;
  }
  const framework::FilterCondition condition = framework::buildFilterCondition(criteria, queryFields());
  // Refused filters are fine; only an accepted condition is checked and run.
  if (condition.problem != framework::FilterCondition::Problem::None) return;
  const QString text = framework::sqlText(condition.lines);
  checkOnlyOwnTokens(text, condition.binds);
  const framework::Criterio& first = criteria.first();
  // An equality on a plain text column must bind the trimmed typed text unchanged under the first
  // criterion's parameter.
  const bool plainText = first.operador == framework::operador::kIgual &&
                         (first.campo == QLatin1String("DESCRICAO") || first.campo == QLatin1String("SITUACAO"));
  if (plainText && condition.binds.value(QStringLiteral("PCP_FILTRO_1")).toString() != first.valor1.trimmed()) {
    fail("the typed text is not what the condition binds", text);
  }
  const auto typedNumber = db::display::parseNumber(first.valor1.trimmed());
  const auto firstField = std::find_if(queryFields().begin(), queryFields().end(), [&](const auto& field) {
    return field.name == first.campo;
  });
  const bool numberField = firstField != queryFields().end() &&
                           (firstField->type == FieldType::Number || firstField->type == FieldType::Integer);
  // If the typed text parses as a number, an equality on a number column must bind that same
  // number.
  if (first.operador == framework::operador::kIgual && numberField && typedNumber &&
      condition.binds.value(QStringLiteral("PCP_FILTRO_1")).toDouble() != *typedNumber) {
    fail("a typed number is bound as another number", text + "\ntyped: " + first.valor1);
  }
  const framework::MarkedQuery marked = framework::markQuery(kBaseQuery);
  // The marked query plus the condition, with AND 1 = 0 so it is parsed, bound and run but returns
  // no rows.
  runOnPlant(framework::sqlText(marked.query + condition.lines + QStringList{QStringLiteral("AND 1 = 0")}),
             condition.binds);
}

void fuzzSearch(fuzz::FuzzInput& input) {
  const auto& field = queryFields().at(input.choice(int(queryFields().size())));
  // Values 0 to 8 and 0 to 2 are cast into the operator and case-mode enums.
  const auto op = static_cast<framework::SearchOperator>(input.choice(9));
  const auto caseMode = static_cast<framework::CaseMode>(input.choice(3));
  // The rest of the input is the typed text.
  const QString typed = input.rest();
  const auto condition =
      framework::searchCondition(framework::quotedIdentifier(field.name), field.type, op, caseMode, typed);
  if (!condition) return;
  // The search has one bind, under the name the condition uses.
  const QVariantMap binds{{QString(framework::kSearchValueParam), condition->value}};
  checkOnlyOwnTokens(condition->line, binds);
  // Identical case and equality on a text column must bind the trimmed typed text.
  const bool plainText = field.type == FieldType::Text && op == framework::SearchOperator::Igual &&
                         caseMode == framework::CaseMode::Identico;
  if (plainText && condition->value.toString() != typed.trimmed()) {
    fail("the typed text is not what the search binds", condition->line);
  }
  // The base query becomes a subquery so the condition works on its column names; AND 1 = 0 keeps
  // the result empty.
  runOnPlant(QStringLiteral("SELECT * FROM (\n%1\n)\n%2 AND 1 = 0").arg(kBaseQuery, condition->line), binds);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Static so it outlives every input; the database is opened here once.
  static QCoreApplication app(*argc, *argv);
  plant();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput input(data, size);
  // The first choice sends the input to the filter or to the search builder.
  if (input.choice(2) == 0) {
    fuzzFilter(input);
  } else {
    fuzzSearch(input);
  }
  return 0;
}
