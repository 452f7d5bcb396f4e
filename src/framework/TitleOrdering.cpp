/*
 * Builds the ordered SQL by replacing the marked ordering tail of the query with an ORDER BY on a
 * quoted field, and applies it to a dataset with rollback. orderDatasetBy validates the field,
 * swaps the SQL, reopens, and restores the previous SQL if the reopen throws.
 */
#include "framework/TitleOrdering.h"

#include "db/DatasetTypes.h"
#include "framework/filter/ClauseMarkers.h"

namespace pcp::framework {

// For example, a"b becomes "a""b", so a quote in a name cannot end the identifier.
QString quotedIdentifier(const QString& name) {
  QString doubled = name;
  doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString sqlOrderedBy(const QString& sql, const QString& quotedField, SortOrder order) {
  MarkedQuery marked = markQuery(sql);
  const QLatin1StringView direction = order == SortOrder::Ascending ? QLatin1StringView(" ASC") : QLatin1StringView(" DESC");
  marked.orderTail = {QString(kOrderByMarker), QStringLiteral("ORDER BY ") + quotedField + direction};
  return sqlText(marked.lines());
}

void orderDatasetBy(db::Dataset& dataset, const QString& field, SortOrder order) {
  const int index = dataset.fieldIndex(field);
  // Unknown, undeclared and calculated fields are refused before the SQL is touched.
  if (index < 0 || !dataset.isDeclared(index) || dataset.field(index).calculated) {
    throw db::DatasetError(QStringLiteral("Campo inválido para ordenação: %1").arg(field));
  }
  const QString previous = dataset.sql();
  dataset.setSql(sqlOrderedBy(previous, quotedIdentifier(dataset.field(index).name), order));
  // If the reopen fails, the previous SQL is reopened and the original error is rethrown. A
  // failure of that second open propagates instead.
  try {
    dataset.open();
  } catch (...) {
    dataset.setSql(previous);
    dataset.open();
    throw;
  }
}

}  // namespace pcp::framework
