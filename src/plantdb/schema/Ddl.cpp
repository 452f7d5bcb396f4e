/*
 * Rewrites SCHEMA.OBJECT pairs in DDL text to flat names and runs a statement list through one
 * QSqlQuery. Each statement is flattened just before it runs, and the first failure stops the run
 * by throwing.
 */
#include "plantdb/schema/Ddl.h"

#include "db/DialectNames.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

namespace pcp::plantdb::schema {

QString flattenQualifiedNames(const QString& ddl) {
  static const QRegularExpression qualified(QStringLiteral(R"(\b([A-Za-z_]+)\.([A-Za-z_0-9]+)\b)"));
  QString result;
  qsizetype last = 0;
  auto it = qualified.globalMatch(ddl);
  while (it.hasNext()) {
    const auto match = it.next();
    // Copies the text between the previous match and this one unchanged.
    result += ddl.mid(last, match.capturedStart() - last);
    if (db::names::isPlantSchema(match.captured(1))) {
      result += db::names::flatten(match.captured(1), match.captured(2));
    } else {
      result += match.captured(0);
    }
    last = match.capturedEnd();
  }
  // Adds the tail after the last match. With no match at all, the text comes back unchanged.
  result += ddl.mid(last);
  return result;
}

void executeDdl(QSqlDatabase& db, const QStringList& statements) {
  QSqlQuery query(db);
  for (const QString& statement : statements) {
    const QString sql = flattenQualifiedNames(statement);
    if (!query.exec(sql)) {
      // No transaction is opened here, so statements that ran before the failing one stay
      // executed.
      throw std::runtime_error(QStringLiteral("%1\n-- in --\n%2")
                                   .arg(query.lastError().text(), sql.left(300))
                                   .toStdString());
    }
  }
}

}  // namespace pcp::plantdb::schema
