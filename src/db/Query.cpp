/*
 * Runs module SQL through the connection's dialect and Qt's QSqlQuery. Callers bind values by
 * name, then exec() translates the text (through the connection's cache unless it carries a
 * secret). It prepares and runs each resulting statement in order, binding values by the
 * positional names, and indexes the last statement's columns by upper-case name for the typed
 * getters. Failures become DbError naming shownSql_, with any secret blanked.
 */
#include "db/Query.h"

#include <QSqlError>
#include <QSqlRecord>

#include "db/ConnectionState.h"
#include "db/DbError.h"
#include "db/StatementFaults.h"
#include "db/TransactionScope.h"

namespace pcp::db {

namespace {

QString bindKey(const QString& name) {
  // Turns ':Name' and 'name' alike into 'NAME', the form Token::parameterName gives, so a value
  // bound here is found again at exec time.
  return (name.startsWith(QLatin1Char(':')) ? name.mid(1) : name).toUpper();
}

}  // namespace

Query::Query(const Connection& connection, const QString& sql)
    : connection_(connection), sql_(sql), shownSql_(sql), query_(connection.database()) {
  // Forward-only lets the driver stream rows; next() is the only way through the result, with no
  // stepping back.
  query_.setForwardOnly(true);
}

Query& Query::bind(const QString& name, const QVariant& value) {
  binds_.insert(bindKey(name), value);
  return *this;
}

Query& Query::bind(const QVariantMap& values) {
  for (auto it = values.constBegin(); it != values.constEnd(); ++it) bind(it.key(), it.value());
  return *this;
}

void Query::exec() {
  if (!connection_.isValid()) throw DbError(QStringLiteral("Query on a connection not adopted"), shownSql_);
  ConnectionState& state = connection_.state();
  // Autonomous writes left by a transaction the host has since ended go first.
  if (!state.pendingWrites.isEmpty()) AutonomousWriter::flush(connection_);
  QList<TranslatedStatement> statements;
  // Secret text bypasses the connection's translation cache so the secret is never kept in shared
  // state; a translation error is rethrown with the secret blanked.
  if (!carriesSecret_) {
    statements = state.translate(sql_);
  } else {
    try {
      statements = state.dialect->translate(sql_);
    } catch (const DbError& error) {
      throw secretFailure(error.databaseText());
    }
  }
  // Reset before the loop so a re-run neither adds to the previous count nor keeps the previous
  // column names.
  rowsAffected_ = 0;
  columnIndex_.clear();
  for (qsizetype i = 0; i < statements.size(); ++i) {
    const TranslatedStatement& statement = statements.at(i);
    checkStatement(connection_, statement.sql);
    if (!query_.prepare(statement.sql)) throw failure(query_.lastError());
    for (qsizetype p = 0; p < statement.parameterNames.size(); ++p) {
      // Each '?' gets the value bound under its name, so a name used twice is bound twice with the
      // same value, and an unbound name yields an empty QVariant.
      query_.bindValue(int(p), toDatabase(binds_.value(statement.parameterNames.at(p))));
    }
    if (!query_.exec()) throw failure(query_.lastError());
    // A block split into several calls sums their changed rows; a SELECT adds nothing.
    if (!query_.isSelect()) rowsAffected_ += query_.numRowsAffected();
    // Every statement but the last is finished so its result is released before the query is
    // prepared again; the last stays open for next().
    if (i + 1 < statements.size()) query_.finish();
  }
  // Columns come from the last statement only. The first of a repeated name wins, so with 'SELECT
  // a.ID, b.ID' the name 'ID' reads index 0.
  const QSqlRecord record = query_.record();
  for (int c = 0; c < record.count(); ++c) {
    const QString key = record.fieldName(c).toUpper();
    if (!columnIndex_.contains(key)) columnIndex_.insert(key, c);
  }
}

DbError Query::failure(const QSqlError& error) const {
  if (!carriesSecret_) return databaseError(error, sql_);
  // When the database text is empty the general error text is used instead, still with the secret
  // blanked.
  return secretFailure(error.databaseText().isEmpty() ? error.text() : error.databaseText());
}

DbError Query::secretFailure(QString text) const {
  // Every occurrence of the secret is replaced, and the error names shownSql_, not the text that
  // held the secret.
  if (!secret_.isEmpty()) text.replace(secret_, QStringLiteral("***"));
  return DbError(text, shownSql_);
}

bool Query::next() { return query_.next(); }

bool Query::isNull(const QString& column) const { return value(column).isNull(); }

QVariant Query::value(const QString& column) const {
  // The lookup is case-insensitive through the index built in exec(); a name missing from the
  // result throws instead of reading as Null, so a misspelt column is noticed.
  const int index = columnIndex_.value(column.toUpper(), -1);
  if (index < 0) throw DbError(QStringLiteral("Field '%1' not found").arg(column), shownSql_);
  return query_.value(index);
}

QVariant Query::value(int index) const { return query_.value(index); }

QVariant Query::value(const QString& column, FieldType type) const { return fromDatabase(value(column), type); }

QString Query::text(const QString& column) const { return value(column, FieldType::Text).toString(); }

double Query::number(const QString& column) const { return value(column, FieldType::Number).toDouble(); }

qlonglong Query::integer(const QString& column) const { return value(column, FieldType::Integer).toLongLong(); }

QDate Query::date(const QString& column) const { return value(column, FieldType::Date).toDate(); }

QDateTime Query::dateTime(const QString& column) const {
  return value(column, FieldType::DateTime).toDateTime();
}

QStringList Query::columnNames() const {
  QStringList names;
  const QSqlRecord record = query_.record();
  for (int c = 0; c < record.count(); ++c) names << record.fieldName(c);
  return names;
}

int Query::rowsAffected() const { return rowsAffected_; }

int Query::execute(const Connection& c, const QString& sql, const QVariantMap& binds) {
  Query query(c, sql);
  query.bind(binds).exec();
  return query.rowsAffected();
}

void Query::executeWithSecret(const Connection& c, const QString& sql, const QString& secret,
                              const QString& shownSql) {
  Query query(c, sql);
  // These fields are set before exec because exec reads them to pick the uncached translation and
  // the blanked error.
  query.carriesSecret_ = true;
  query.secret_ = secret;
  query.shownSql_ = shownSql;
  query.exec();
}

QVariant Query::scalar(const Connection& c, const QString& sql, const QVariantMap& binds) {
  Query query(c, sql);
  query.bind(binds).exec();
  // No row gives an empty QVariant, which a caller cannot tell apart from a Null first cell.
  return query.next() ? query.value(0) : QVariant();
}

}  // namespace pcp::db
