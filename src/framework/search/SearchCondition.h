#pragma once
// The word search of the search dialogs: one condition on one column of the
// wrapped query, with the typed text as a bound value. A quote, a '%' or a
// '_' in the text matches itself; numeric and date columns compare as numbers
// and dates.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "db/FieldType.h"

namespace pcp::framework {

enum class SearchOperator { Iniciado, Finalizado, Contendo, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente };

// Maiúsculas, Minúsculas, Idêntico: how letter case takes part in a text search.
enum class CaseMode { Maiusculas, Minusculas, Identico };

// The caption of an operator as the operator list shows it ("Contendo", ">="),
// in the session's language; the dialog keeps the operator itself.
QString searchOperatorCaption(SearchOperator op);

// The name of the bound value in the condition line.
inline constexpr QLatin1StringView kSearchValueParam{"PCP_PESQUISA"};

struct SearchCondition {
  QString line;    // "WHERE <column expression> <predicate>"
  QVariant value;  // bound as kSearchValueParam
};

// quotedColumn is an identifier from the query's own column list. nullopt
// when a comparison on a number or date column gets text that does not read
// as one (pt-BR numbers, dd/mm/yyyy dates).
std::optional<SearchCondition> searchCondition(const QString& quotedColumn, db::FieldType type, SearchOperator op,
                                               CaseMode caseMode, const QString& text);

}  // namespace pcp::framework
