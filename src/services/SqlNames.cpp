/*
 * Checks SQL names before they reach query text: each dotted part must match a strict identifier
 * pattern, and table names must also have columns in the connection's catalog. tableColumns picks
 * the catalog by driver, and CheckedTables builds on it, parsing a FROM list once in its
 * constructor and then checking column references against the columns it stored. Every rejection
 * goes through throwInvalidIdentifier, so callers see one error shape whatever failed.
 */
#include "services/SqlNames.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include "db/DbError.h"
#include "db/DialectNames.h"
#include "db/Query.h"

namespace pcp::services {

namespace {

// Built once on first use and shared by every call; the anchors make the whole text match, so "A
// B" or "A;" fails.
const QRegularExpression& identifierPattern() {
  static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*$"));
  return pattern;
}

bool isSqlite(const db::Connection& connection) {
  return connection.database().driverName() == QLatin1String("QSQLITE");
}

// The one SQLite file keeps every plant schema in one namespace; the flat
// name is the one the dialect writes for "SCHEMA.TABLE".
QString sqliteObjectName(const QStringList& parts) {
  if (parts.size() == 1) return parts.first().toUpper();
  if (db::names::isPlantSchema(parts.first())) return db::names::flatten(parts.first(), parts.last());
  return {};  // another schema does not exist in the file
}

QStringList sqliteColumns(const db::Connection& connection, const QStringList& parts) {
  const QString object = sqliteObjectName(parts);
  if (object.isEmpty()) return {};
  QSqlQuery query(connection.database());
  // The name is bound as a parameter, never written into the SQL; an unknown table gives no rows
  // rather than an error.
  query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
  query.addBindValue(object);
  if (!query.exec()) throw db::DbError(query.lastError().databaseText(), query.lastQuery());
  QStringList columns;
  while (query.next()) columns << query.value(0).toString().toUpper();
  return columns;
}

// Both parts are raised to upper case before binding; with an owner ALL_TAB_COLUMNS is read,
// without one USER_TAB_COLUMNS, the current user's objects.
QStringList oracleColumns(const db::Connection& connection, const QStringList& parts) {
  const bool qualified = parts.size() == 2;
  db::Query query(connection, qualified ? QStringLiteral("SELECT COLUMN_NAME FROM ALL_TAB_COLUMNS"
                                                        " WHERE OWNER = :OWNER AND TABLE_NAME = :TABLE_NAME"
                                                        " ORDER BY COLUMN_ID")
                                        : QStringLiteral("SELECT COLUMN_NAME FROM USER_TAB_COLUMNS"
                                                        " WHERE TABLE_NAME = :TABLE_NAME ORDER BY COLUMN_ID"));
  if (qualified) query.bind(QStringLiteral("OWNER"), parts.first().toUpper());
  query.bind(QStringLiteral("TABLE_NAME"), parts.last().toUpper());
  query.exec();
  QStringList columns;
  while (query.next()) columns << query.text(QStringLiteral("COLUMN_NAME")).toUpper();
  return columns;
}

}  // namespace

bool isIdentifier(const QString& name) { return identifierPattern().match(name).hasMatch(); }

// Splitting keeps empty parts, so "A..B", ".A" and an empty name fail the identifier check;
// "A.B.C" with maxParts 2 fails on the count.
bool isQualifiedName(const QString& name, int maxParts) {
  const QStringList parts = name.split(QLatin1Char('.'));
  if (parts.size() > maxParts) return false;
  for (const QString& part : parts) {
    if (!isIdentifier(part)) return false;
  }
  return true;
}

void throwInvalidIdentifier(const QString& name) {
  throw db::DbError(QStringLiteral("ORA-00904: \"%1\": identificador inválido").arg(name));
}

QStringList tableColumns(const db::Connection& connection, const QString& qualifiedTable) {
  if (!isQualifiedName(qualifiedTable, 2)) throwInvalidIdentifier(qualifiedTable);
  const QStringList parts = qualifiedTable.split(QLatin1Char('.'));
  return isSqlite(connection) ? sqliteColumns(connection, parts) : oracleColumns(connection, parts);
}

// Each comma-separated reference must be "TABLE" or "TABLE ALIAS" once blanks collapse, so "T AS
// A" is rejected, as is a table with no catalog columns. Example: " zelta_ven.produto   p " is
// stored as ZELTA_VEN.PRODUTO with alias P and written as "zelta_ven.produto p", case kept.
CheckedTables::CheckedTables(const db::Connection& connection, const QString& fromList) {
  QStringList normalised;
  for (const QString& reference : fromList.split(QLatin1Char(','))) {
    const QStringList words = reference.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() > 2) throwInvalidIdentifier(reference.trimmed());
    if (words.size() == 2 && !isIdentifier(words.last())) throwInvalidIdentifier(words.last());
    Table table{words.first().toUpper(), words.size() == 2 ? words.last().toUpper() : QString(),
                tableColumns(connection, words.first())};
    if (table.columns.isEmpty()) throwInvalidIdentifier(words.first());
    tables_ << table;
    normalised << words.join(QLatin1Char(' '));
  }
  fromClause_ = normalised.join(QStringLiteral(", "));
}

// The first table the qualifier names that has the column wins. A qualifier matches an alias, or
// the last name part only of a table without alias, so with "ZELTA_VEN.PRODUTO P" the reference
// "P.CODIGO" can pass but "PRODUTO.CODIGO" never does. The trimmed text is returned with its case
// kept.
QString CheckedTables::requireColumn(const QString& reference) const {
  const QString trimmed = reference.trimmed();
  if (!isQualifiedName(trimmed, 2)) throwInvalidIdentifier(trimmed);
  const QStringList parts = trimmed.toUpper().split(QLatin1Char('.'));
  const QString column = parts.last();
  for (const Table& table : tables_) {
    const bool named = parts.size() == 1 || parts.first() == table.alias ||
                       (table.alias.isEmpty() && table.name.section(QLatin1Char('.'), -1) == parts.first());
    if (named && table.columns.contains(column)) return trimmed;
  }
  throwInvalidIdentifier(trimmed);
}

QStringList CheckedTables::requireColumns(const QString& references) const {
  QStringList columns;
  for (const QString& reference : references.split(QLatin1Char(','))) columns << requireColumn(reference);
  return columns;
}

}  // namespace pcp::services
