/*
 * Implements the thin layer the server functions use to talk to SQLite directly. sqliteHandle digs
 * the raw connection out of Qt's driver. Statement prepares, binds, steps and reads one statement,
 * and turns every failing step into a ServerError carrying SQLite's message. The free helpers read
 * function arguments and write function results in UTF-8.
 */
#include "plantdb/server/Sqlite.h"

#include <QSqlDriver>
#include <QVariant>

namespace pcp::plantdb::server {

sqlite3* sqliteHandle(const QSqlDatabase& db) {
  if (!db.isOpen() || db.driverName() != QLatin1String("QSQLITE")) {
    throw ServerError(QStringLiteral("the plant database needs an open SQLite connection"));
  }
  const QVariant handle = db.driver()->handle();
  // The type-name check guards the cast below, which reads the variant's payload as a sqlite3
  // pointer.
  if (qstrcmp(handle.typeName(), "sqlite3*") != 0) {
    throw ServerError(QStringLiteral("the SQLite driver did not expose its handle"));
  }
  auto* raw = *static_cast<sqlite3* const*>(handle.data());
  if (raw == nullptr) throw ServerError(QStringLiteral("the SQLite connection is closed"));
  return raw;
}

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  if (sqlite3_prepare_v2(db_, sql.data(), int(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
    // The message is copied before finalize, which may change what sqlite3_errmsg reports.
    const std::string message = sqlite3_errmsg(db_);
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    throw ServerError(message);
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::bind(int index, long long value) {
  sqlite3_bind_int64(stmt_, index, value);
  return *this;
}

Statement& Statement::bind(int index, double value) {
  sqlite3_bind_double(stmt_, index, value);
  return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the temporary std::string of the QString
  // overload may die after this call.
  sqlite3_bind_text(stmt_, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
  return *this;
}

Statement& Statement::bind(int index, const QString& text) {
  return bind(index, std::string_view(text.toStdString()));
}

Statement& Statement::bind(int index, sqlite3_value* value) {
  sqlite3_bind_value(stmt_, index, value);
  return *this;
}

Statement& Statement::bindNull(int index) {
  sqlite3_bind_null(stmt_, index);
  return *this;
}

bool Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw ServerError(std::string(sqlite3_errmsg(db_)));
}

void Statement::run() {
  while (step()) {
  }
}

bool Statement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

long long Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

double Statement::real(int column) const { return sqlite3_column_double(stmt_, column); }

QString Statement::text(int column) const {
  // The text is fetched before its byte count so that the length matches the UTF-8 conversion. A
  // NULL column gives an empty QString, which optionalText tells apart from an empty text.
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(stmt_, column)) : QString();
}

std::optional<QString> Statement::optionalText(int column) const {
  if (isNull(column)) return std::nullopt;
  return text(column);
}

void execute(sqlite3* db, std::string_view sql) { Statement(db, sql).run(); }

QString argText(sqlite3_value* value) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return bytes ? QString::fromUtf8(bytes, sqlite3_value_bytes(value)) : QString();
}

bool isOracleNull(sqlite3_value* value) {
  const int type = sqlite3_value_type(value);
  // Only a zero-length TEXT counts as null here; a zero-length BLOB does not.
  return type == SQLITE_NULL || (type == SQLITE_TEXT && sqlite3_value_bytes(value) == 0);
}

void resultText(sqlite3_context* ctx, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  // SQLite copies the bytes because utf8 is destroyed on return.
  sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

}  // namespace pcp::plantdb::server
