#pragma once
// One prepared INSERT reused for many rows: the demo writes millions of rows,
// so it binds straight on the SQLite handle instead of going through Qt.

#include <sqlite3.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace pcp::plantdb::demo {

class BulkInsert {
 public:
  // `table` is qualified as the module names it (ZELTA_PCP.TABELA_PCP).
  BulkInsert(sqlite3* db, const QString& table, const QStringList& columns);
  ~BulkInsert();
  BulkInsert(const BulkInsert&) = delete;
  BulkInsert& operator=(const BulkInsert&) = delete;

  // Values are bound in column order; insert() writes the row and starts the next.
  BulkInsert& operator<<(long long value);
  BulkInsert& operator<<(int value) { return *this << static_cast<long long>(value); }
  BulkInsert& operator<<(double value);
  BulkInsert& operator<<(const char* text);
  BulkInsert& operator<<(const QString& text);
  BulkInsert& operator<<(std::nullopt_t);
  template <typename T>
  BulkInsert& operator<<(const std::optional<T>& value) {
    return value ? (*this << *value) : (*this << std::nullopt);
  }
  void insert();

  long long rowsWritten() const { return rows_; }

 private:
  int nextIndex();

  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  QString table_;
  int columnCount_;
  int bound_ = 0;
  long long rows_ = 0;
};

}  // namespace pcp::plantdb::demo
