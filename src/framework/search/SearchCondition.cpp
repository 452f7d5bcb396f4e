/*
 * Turns one word-search choice (column, type, operator, case mode and typed text) into a single
 * WHERE line with one value bound under kSearchValueParam. LIKE operators and text columns build a
 * text predicate, which may be wrapped in Upper or Lower with the operand folded to match.
 * Comparison operators on number or date columns parse the text into the column's type and return
 * nullopt when it does not parse.
 */
#include "framework/search/SearchCondition.h"

#include <QCoreApplication>

#include "db/DisplayFormat.h"

namespace pcp::framework {

namespace {

bool isLike(SearchOperator op) {
  return op == SearchOperator::Iniciado || op == SearchOperator::Finalizado || op == SearchOperator::Contendo;
}

QString comparisonSymbol(SearchOperator op) {
  switch (op) {
    case SearchOperator::Igual: return QStringLiteral("=");
    case SearchOperator::Menor: return QStringLiteral("<");
    case SearchOperator::MenorIgual: return QStringLiteral("<=");
    case SearchOperator::Maior: return QStringLiteral(">");
    case SearchOperator::MaiorIgual: return QStringLiteral(">=");
    case SearchOperator::Diferente: return QStringLiteral("<>");
    default: return {};
  }
}

// The typed text taken literally inside a LIKE pattern escaped with '\'.
QString likeLiteral(const QString& text) {
  QString escaped;
  escaped.reserve(text.size());
  for (const QChar c : text) {
    // Example: "10%_a" becomes "10\%\_a", so with ESCAPE '\' in the LIKE line the percent and the
    // underscore match themselves.
    if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) escaped += QLatin1Char('\\');
    escaped += c;
  }
  return escaped;
}

QString likePattern(SearchOperator op, const QString& literal) {
  const QString percent = QStringLiteral("%");
  switch (op) {
    case SearchOperator::Iniciado: return literal + percent;
    case SearchOperator::Finalizado: return percent + literal;
    // Only LIKE operators reach likePattern, so the default branch serves Contendo: "abc" becomes
    // "%abc%".
    default: return percent + literal + percent;
  }
}

bool comparesAsText(db::FieldType type) { return type == db::FieldType::Text; }

// A number or date column compared with what the person typed, in the
// column's own type.
std::optional<QVariant> typedOperand(db::FieldType type, const QString& text) {
  if (type == db::FieldType::DateTime) {
    const auto date = db::display::parseDateTime(text);
    return date ? std::optional<QVariant>(*date) : std::nullopt;
  }
  auto value = db::display::parseValue(text, type);
  // A parse that yields a null QVariant counts as unreadable, the same as no value at all.
  if (!value || value->isNull()) return std::nullopt;
  return value;
}

}  // namespace

QString searchOperatorCaption(SearchOperator op) {
  switch (op) {
    case SearchOperator::Iniciado: return QCoreApplication::translate("SearchOperator", "Iniciado");
    case SearchOperator::Finalizado: return QCoreApplication::translate("SearchOperator", "Finalizado");
    case SearchOperator::Contendo: return QCoreApplication::translate("SearchOperator", "Contendo");
    // Comparison operators use their symbol as the caption, and the symbol is never translated.
    default: return comparisonSymbol(op);
  }
}

std::optional<SearchCondition> searchCondition(const QString& quotedColumn, db::FieldType type, SearchOperator op,
                                               CaseMode caseMode, const QString& text) {
  const QString value = text.trimmed();
  const QString param = QLatin1Char(':') + kSearchValueParam;
  // LIKE operators take the text path even on number or date columns, so only the comparison
  // operators ever parse the text as a typed value.
  const bool asText = isLike(op) || comparesAsText(type);
  if (!asText) {
    const auto operand = typedOperand(type, value);
    if (!operand) return std::nullopt;
    // The comparison uses the bare column, never Upper or Lower, because the case mode applies
    // only to text.
    return SearchCondition{QStringLiteral("WHERE %1 %2 %3").arg(quotedColumn, comparisonSymbol(op), param), *operand};
  }

  QString expression = quotedColumn;
  QString operand = value;
  // Example: Maiusculas with "abc" gives Upper("DESCRICAO") and the operand "ABC". Identico leaves
  // both the column and the operand untouched.
  if (caseMode == CaseMode::Maiusculas) {
    expression = QStringLiteral("Upper(%1)").arg(quotedColumn);
    operand = value.toUpper();
  } else if (caseMode == CaseMode::Minusculas) {
    expression = QStringLiteral("Lower(%1)").arg(quotedColumn);
    operand = value.toLower();
  }
  if (isLike(op)) {
    return SearchCondition{QStringLiteral("WHERE %1 LIKE %2 ESCAPE '\\'").arg(expression, param),
                           likePattern(op, likeLiteral(operand))};
  }
  return SearchCondition{QStringLiteral("WHERE %1 %2 %3").arg(expression, comparisonSymbol(op), param), operand};
}

}  // namespace pcp::framework
