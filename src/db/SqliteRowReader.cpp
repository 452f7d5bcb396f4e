/*
 * Reads the rows of one SELECT directly through the SQLite C API instead of QSqlQuery. start
 * translates the module SQL through the connection's cache, prepares it and binds the values, and
 * returns null when the connection is not SQLite or the text is not exactly one statement. The
 * caller steps with next() and reads typed cells with cell() or dateTimeTextCell(). Both reuse
 * decoded values through per-column state in texts_: the last integer with its decoded value, and
 * up to 256 distinct texts with a count of repeats.
 */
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
  // A null QVariant binds as SQL NULL.
  if (value.isNull()) return sqlite3_bind_null(statement, index);
  // Integer types bind as 64-bit integers, floating types as doubles and bytes as blobs;
  // everything else, including dates that toDatabase has already turned into text, binds as UTF-16
  // text.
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
      // The length is given in bytes, two per QChar, and SQLITE_TRANSIENT makes SQLite copy the
      // text, because the local string is gone once this returns.
      return sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    }
  }
}

// Enough for the days, people and kinds a listing repeats; a column with
// more distinct texts than this is mostly unique ones.
constexpr size_t kRememberedTextsPerColumn = 256;

}  // namespace

std::unique_ptr<SqliteRowReader> SqliteRowReader::start(const Connection& connection, const QString& oracleSql,
                                                        const QVariantMap& binds) {
  sqlite3* db = sqliteHandle(connection.database());
  // Null for any driver other than SQLite, and nothing has run yet.
  if (!db) return nullptr;
  ConnectionState& state = connection.state();
  const QList<TranslatedStatement> statements = state.translate(oracleSql);
  // Only single-statement text is read here; a block or several statements return null before any
  // pending write is flushed.
  if (statements.size() != 1) return nullptr;
  // As every statement of the module: autonomous writes left by a
  // transaction the host has since ended go first.
  if (!state.pendingWrites.isEmpty()) AutonomousWriter::flush(connection);

  const TranslatedStatement& translated = statements.front();
  const QByteArray sql = translated.sql.toUtf8();
  sqlite3_stmt* statement = nullptr;
  // A failed prepare throws SQLite's message with the module SQL rather than the translated text.
  if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
    throw DbError(QString::fromUtf8(sqlite3_errmsg(db)), oracleSql);
  }
  // The reader owns the statement from here, so a bind failure that throws below still finalizes
  // it through the destructor.
  std::unique_ptr<SqliteRowReader> reader(new SqliteRowReader(db, statement, oracleSql));
  // SQLite numbers its parameters from 1, hence p + 1.
  for (qsizetype p = 0; p < translated.parameterNames.size(); ++p) {
    if (bindReaderValue(statement, int(p) + 1, toDatabase(binds.value(translated.parameterNames.at(p)))) != SQLITE_OK) {
      reader->fail();
    }
  }
  return reader;
}

SqliteRowReader::SqliteRowReader(sqlite3* db, sqlite3_stmt* statement, QString sql)
    : db_(db), statement_(statement), sql_(std::move(sql)), texts_(size_t(sqlite3_column_count(statement))) {}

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
  // Any result other than a row or the end throws with SQLite's message.
  if (rc != SQLITE_DONE) fail();
  return false;
}

// Builds an untyped QVariant from the cell's storage class, as input for fromDatabase.
QVariant SqliteRowReader::driverValue(int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_NULL: return QVariant();
    case SQLITE_INTEGER: return qlonglong(sqlite3_column_int64(statement_, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement_, column);
    case SQLITE_BLOB:
      return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement_, column)),
                        sqlite3_column_bytes(statement_, column));
    default:
      // The text branch also takes any storage class not listed above.
      return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement_, column)),
                               sqlite3_column_bytes(statement_, column));
  }
}

template <typename Decode>
QVariant SqliteRowReader::rememberedText(int column, Decode decode) const {
  const std::string_view text(reinterpret_cast<const char*>(sqlite3_column_text(statement_, column)),
                              size_t(sqlite3_column_bytes(statement_, column)));
  ColumnTexts& known = texts_[size_t(column)];
  if (!known.remembering) return decode(text);
  // A remembered text returns its stored value without being decoded again, and counts as a hit.
  const auto found = known.cells.find(text);
  if (found != known.cells.end()) {
    ++known.hits;
    return found->second;
  }
  QVariant cell = decode(text);
  // New texts are stored until 256 are held. Once the cache is full, a new text turns remembering
  // off for the column if there were fewer hits than stored texts: with 256 stored and 100 hits
  // the cache is dropped, while with 300 hits it stays and new texts are decoded without being
  // added.
  if (known.cells.size() < kRememberedTextsPerColumn) {
    known.cells.emplace(text, cell);
  } else if (known.hits < qsizetype(known.cells.size())) {
    // Full, and its texts seldom came back: looking them up costs more than it saves.
    known.remembering = false;
    known.cells.clear();
  }
  return cell;
}

QVariant SqliteRowReader::cell(int column, FieldType type) const {
  const int storage = sqlite3_column_type(statement_, column);
  // A SQL NULL returns before any decoding.
  if (storage == SQLITE_NULL) return typedNull(type);
  if (storage == SQLITE_INTEGER) {
    const qlonglong integer = sqlite3_column_int64(statement_, column);
    if (type == FieldType::Integer) return integer;
    if (type == FieldType::Number) return double(integer);
    // Integer storage converts directly for the numeric types; a flag goes through lround, so a
    // stored 1 reads as int 1.
    if (type == FieldType::Flag) return int(std::lround(double(integer)));
    // For any other type only the last integer is remembered, so a run of equal values in a column
    // is decoded once.
    ColumnTexts& known = texts_[size_t(column)];
    if (known.lastInteger != integer) {
      known.lastInteger = integer;
      known.lastIntegerCell = fromDatabase(integer, type);
    }
    return known.lastIntegerCell;
  } else if (storage == SQLITE_FLOAT && type == FieldType::Number) {
    return sqlite3_column_double(statement_, column);
  } else if (storage == SQLITE_TEXT) {
    // A Date column first tries the direct day parse of the stored text; text in another form
    // falls through to the general decoding.
    if (type == FieldType::Date) {
      const int bytes = sqlite3_column_bytes(statement_, column);
      const QDate day = storedDay(QLatin1StringView(reinterpret_cast<const char*>(sqlite3_column_text(statement_, column)), bytes));
      if (day.isValid()) return day;
    }
    return rememberedText(column, [type](std::string_view text) {
      const QString decoded = QString::fromUtf8(text.data(), qsizetype(text.size()));
      // For Text an empty string reads as the typed null, keeping Oracle's rule that '' is Null.
      if (type == FieldType::Text) return decoded.isEmpty() ? typedNull(type) : QVariant(decoded);
      return fromDatabase(decoded, type);
    });
  }
  // Remaining cases, such as blobs or a float read as Integer, go through driverValue and
  // fromDatabase.
  return fromDatabase(driverValue(column), type);
}

QVariant SqliteRowReader::dateTimeTextCell(int column) const {
  // Only text cells are remembered; other storage goes through the general conversion, which
  // throws DbError for a value that is no date.
  if (sqlite3_column_type(statement_, column) != SQLITE_TEXT) return dateTimeTextFromDatabase(driverValue(column));
  return rememberedText(column, [](std::string_view text) {
    return dateTimeTextFromDatabase(QString::fromUtf8(text.data(), qsizetype(text.size())));
  });
}

}  // namespace pcp::db
