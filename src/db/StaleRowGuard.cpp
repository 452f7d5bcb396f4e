#include "db/StaleRowGuard.h"

#include <QStringList>

namespace pcp::db {

WrittenColumn writtenColumn(const QString& name) {
  return {name, QLatin1Char(':') + name, name, QStringLiteral(":OLD_") + name};
}

WrittenColumn writtenText(const QString& name) {
  WrittenColumn column = writtenColumn(name);
  column.text = true;
  return column;
}

QString assignmentsOf(const std::vector<WrittenColumn>& columns) {
  QStringList assignments;
  for (const WrittenColumn& c : columns) assignments << QStringLiteral("%1 = %2").arg(c.name, c.newValue);
  return assignments.join(QStringLiteral(",\n       "));
}

QString unchangedSinceRead(const QString& keyColumn, const std::vector<WrittenColumn>& columns) {
  QStringList conditions{QStringLiteral("%1 = :OLD_%1").arg(keyColumn)};
  for (const WrittenColumn& c : columns) {
    const QString nullTest = c.text ? QStringLiteral("NULLIF(%1, '')").arg(c.asRead) : c.asRead;
    conditions << QStringLiteral("(%1 = %2 OR (%3 IS NULL AND %2 IS NULL))").arg(c.asRead, c.oldValue, nullTest);
  }
  return conditions.join(QStringLiteral("\n   AND "));
}

}  // namespace pcp::db
