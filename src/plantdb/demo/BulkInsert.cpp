/*
 * Wraps a single prepared INSERT on a raw sqlite3 handle. The constructor prepares it with one '?'
 * per column. Each `<<` binds the next value in column order, counting in `bound_`. `insert()`
 * requires every column bound, steps the statement, resets it and counts the row. SQLite failures
 * become `runtime_error` naming the table; a wrong number of values is a `logic_error`.
 */
#include "plantdb/demo/BulkInsert.h"

#include "plantdb/schema/Ddl.h"

#include <stdexcept>

namespace pcp::plantdb::demo {

namespace {
// Builds the message as "<what> <table>: <SQLite's message>", for example "cannot insert into
// ZELTA_PCP.PROCESSO: ...".
[[noreturn]] void fail(sqlite3* db, const QString& table, const char* what) {
  throw std::runtime_error(QStringLiteral("%1 %2: %3")
                               .arg(QString::fromLatin1(what), table, QString::fromUtf8(sqlite3_errmsg(db)))
                               .toStdString());
}
}  // namespace

BulkInsert::BulkInsert(sqlite3* db, const QString& table, const QStringList& columns)
    : db_(db), table_(table), columnCount_(int(columns.size())) {
  QStringList marks;
  for (int i = 0; i < columnCount_; ++i) marks << QStringLiteral("?");
  // The qualified table name passes through `schema::flattenQualifiedNames` before SQLite sees the
  // statement.
  const QByteArray sql = schema::flattenQualifiedNames(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                           .arg(table, columns.join(QLatin1Char(',')),
                                                                marks.join(QLatin1Char(','))))
                             .toUtf8();
  // On failure `sqlite3_prepare_v2` leaves `stmt_` null; the constructor then throws, so the
  // destructor does not run.
  if (sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
    fail(db_, table_, "cannot prepare insert into");
  }
}

BulkInsert::~BulkInsert() { sqlite3_finalize(stmt_); }

int BulkInsert::nextIndex() {
  // SQLite parameter indexes start at 1, so the pre-increment yields 1 for the first value. With 3
  // columns, a fourth value throws.
  if (bound_ >= columnCount_) throw std::logic_error("more values than columns for " + table_.toStdString());
  return ++bound_;
}

BulkInsert& BulkInsert::operator<<(long long value) {
  sqlite3_bind_int64(stmt_, nextIndex(), value);
  return *this;
}

BulkInsert& BulkInsert::operator<<(double value) {
  sqlite3_bind_double(stmt_, nextIndex(), value);
  return *this;
}

BulkInsert& BulkInsert::operator<<(const char* text) {
  // `SQLITE_TRANSIENT` makes SQLite copy the text during the call, so the caller's buffer may go
  // away afterwards.
  sqlite3_bind_text(stmt_, nextIndex(), text, -1, SQLITE_TRANSIENT);
  return *this;
}

BulkInsert& BulkInsert::operator<<(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  // `utf8` is destroyed when this operator returns, so `SQLITE_TRANSIENT` is what keeps the bound
  // text valid.
  sqlite3_bind_text(stmt_, nextIndex(), utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
  return *this;
}

BulkInsert& BulkInsert::operator<<(std::nullopt_t) {
  sqlite3_bind_null(stmt_, nextIndex());
  return *this;
}

void BulkInsert::insert() {
  if (bound_ != columnCount_) throw std::logic_error("fewer values than columns for " + table_.toStdString());
  if (sqlite3_step(stmt_) != SQLITE_DONE) fail(db_, table_, "cannot insert into");
  // `sqlite3_reset` keeps the bindings. The next row overwrites every one of them, because
  // `bound_` restarts at 0 and `insert()` demands all columns.
  sqlite3_reset(stmt_);
  bound_ = 0;
  ++rows_;
}

}  // namespace pcp::plantdb::demo
