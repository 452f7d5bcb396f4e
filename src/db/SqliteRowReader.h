#pragma once
// A dataset's SELECT read straight from SQLite into cells of the declared
// types: no QVariant made by the driver and copied per cell, a text decoded
// once from UTF-8, a stored day parsed from its bytes. Values come out as
// fromDatabase() would convert what the Qt driver hands back. Other databases
// (the plant's Oracle server) are read through Query.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "db/Connection.h"
#include "db/FieldType.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pcp::db {

class SqliteRowReader {
 public:
  // Translates, prepares, binds and runs `oracleSql` (named parameters from
  // `binds`, upper case without the colon). Null when the connection is not
  // SQLite or the text is more than one statement. Throws DbError.
  static std::unique_ptr<SqliteRowReader> start(const Connection& connection, const QString& oracleSql,
                                                const QVariantMap& binds);
  ~SqliteRowReader();
  SqliteRowReader(const SqliteRowReader&) = delete;
  SqliteRowReader& operator=(const SqliteRowReader&) = delete;

  QStringList columnNames() const;
  bool next();  // throws DbError
  // The current row's column in the declared type.
  QVariant cell(int column, FieldType type) const;
  // The current row's column as a stored date shown as text (dateTimeTextFromDatabase).
  QVariant dateTimeTextCell(int column) const;

 private:
  SqliteRowReader(sqlite3* db, sqlite3_stmt* statement, QString sql);
  [[noreturn]] void fail() const;
  QVariant driverValue(int column) const;  // what the Qt driver would hand back

  // The cells already decoded from a column's texts: a value that repeats
  // in a column (a line's name, an order's day, a closing date) is decoded
  // once and its copies share one string. Dates are worth it most: a
  // local date-time costs a time-zone lookup per cell. A column whose texts
  // hardly repeat (a description) is no longer remembered once the cache is
  // full.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  struct ColumnTexts {
    std::unordered_map<std::string, QVariant, TextHash, std::equal_to<>> cells;
    qsizetype hits = 0;
    bool remembering = true;
    // An integer read as another type (a line's flag in a column nobody
    // declared): the last one and its cell.
    std::optional<qlonglong> lastInteger;
    QVariant lastIntegerCell;
  };
  template <typename Decode>
  QVariant rememberedText(int column, Decode decode) const;

  sqlite3* db_;
  sqlite3_stmt* statement_;
  QString sql_;  // the Oracle text, for errors
  mutable std::vector<ColumnTexts> texts_;  // per column
};

}  // namespace pcp::db
