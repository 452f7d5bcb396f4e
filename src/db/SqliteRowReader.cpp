#include "db/SqliteRowReader.h"

#include <sqlite3.h>

#include <QByteArray>
#include <cmath>

#include "db/ConnectionState.h"
#include "db/DatasetValues.h"
#include "db/DbError.h"
#include "db/SqliteHandle.h"
#include "db/TransactionScope.h"

namespace pcp::db {

namespace {

// Binds as Qt's SQLite driver does, after toDatabase().
int bindReaderValue(sqlite3_stmt* statement, int index, const QVariant& value) {
  if (value.isNull()) return sqlite3_bind_null(statement, index);
  switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
      return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
      return sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QByteArray: {
      const QByteArray bytes = value.toByteArray();
      return sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    default: {
      const QString text = value.toString();
      return sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    }
  }
}

}  // namespace

std::unique_ptr<SqliteRowReader> SqliteRowReader::start(const Connection& connection, const QString& oracleSql,
                                                        const QVariantMap& binds) {
  sqlite3* db = sqliteHandle(connection.database());
  if (!db) return nullptr;
  ConnectionState& state = connection.state();
  const QList<TranslatedStatement> statements = state.translate(oracleSql);
  if (statements.size() != 1) return nullptr;
  // As every statement of the module: autonomous writes left by a
  // transaction the host has since ended go first.
  if (!state.pendingWrites.isEmpty()) AutonomousWriter::flush(connection);

  const TranslatedStatement& translated = statements.front();
  const QByteArray sql = translated.sql.toUtf8();
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
    throw DbError(QString::fromUtf8(sqlite3_errmsg(db)), oracleSql);
  }
  std::unique_ptr<SqliteRowReader> reader(new SqliteRowReader(db, statement, oracleSql));
  for (qsizetype p = 0; p < translated.parameterNames.size(); ++p) {
    if (bindReaderValue(statement, int(p) + 1, toDatabase(binds.value(translated.parameterNames.at(p)))) != SQLITE_OK) {
      reader->fail();
    }
  }
  return reader;
}

SqliteRowReader::SqliteRowReader(sqlite3* db, sqlite3_stmt* statement, QString sql)
    : db_(db), statement_(statement), sql_(std::move(sql)), lastText_(size_t(sqlite3_column_count(statement))) {}

SqliteRowReader::~SqliteRowReader() { sqlite3_finalize(statement_); }

void SqliteRowReader::fail() const { throw DbError(QString::fromUtf8(sqlite3_errmsg(db_)), sql_); }

QStringList SqliteRowReader::columnNames() const {
  QStringList names;
  const int count = sqlite3_column_count(statement_);
  for (int column = 0; column < count; ++column) {
    // Qt's driver drops the quotes of a quoted name.
    names << QString::fromUtf8(sqlite3_column_name(statement_, column)).remove(u'"');
  }
  return names;
}

bool SqliteRowReader::next() {
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) fail();
  return false;
}

QVariant SqliteRowReader::driverValue(int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_NULL: return QVariant();
    case SQLITE_INTEGER: return qlonglong(sqlite3_column_int64(statement_, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement_, column);
    case SQLITE_BLOB:
      return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement_, column)),
                        sqlite3_column_bytes(statement_, column));
    default:
      return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement_, column)),
                               sqlite3_column_bytes(statement_, column));
  }
}

QVariant SqliteRowReader::cell(int column, FieldType type) const {
  const int storage = sqlite3_column_type(statement_, column);
  if (storage == SQLITE_NULL) return typedNull(type);
  if (storage == SQLITE_INTEGER) {
    const qlonglong integer = sqlite3_column_int64(statement_, column);
    if (type == FieldType::Integer) return integer;
    if (type == FieldType::Number) return double(integer);
    if (type == FieldType::Flag) return int(std::lround(double(integer)));
  } else if (storage == SQLITE_FLOAT && type == FieldType::Number) {
    return sqlite3_column_double(statement_, column);
  } else if (storage == SQLITE_TEXT) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    const int bytes = sqlite3_column_bytes(statement_, column);
    if (type == FieldType::Date) {
      const QDate day = storedDay(QLatin1StringView(text, bytes));
      if (day.isValid()) return day;
    }
    LastText& last = lastText_[size_t(column)];
    if (!last.cell.isValid() || last.text.compare(0, std::string::npos, text, size_t(bytes)) != 0) {
      last.text.assign(text, size_t(bytes));
      last.cell = type == FieldType::Text
                      ? (bytes == 0 ? typedNull(type) : QVariant(QString::fromUtf8(text, bytes)))
                      : fromDatabase(driverValue(column), type);
    }
    return last.cell;
  }
  return fromDatabase(driverValue(column), type);
}

QVariant SqliteRowReader::dateTimeTextCell(int column) const { return dateTimeTextFromDatabase(driverValue(column)); }

}  // namespace pcp::db
