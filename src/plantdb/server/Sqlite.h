#pragma once
// Small RAII layer over the raw sqlite3 API for the server side: the Oracle
// stand-in functions run statements on the very connection that called them
// (same transaction, same temporary tables), which Qt's API cannot do from
// inside a user function.

#include <sqlite3.h>

#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pcp::plantdb::server {

// An error the server reports to the caller's statement as its message.
class ServerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  explicit ServerError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The sqlite3 handle behind an open QSQLITE connection. Throws ServerError
// when the connection is not an open SQLite connection.
sqlite3* sqliteHandle(const QSqlDatabase& db);

// One prepared statement on a connection; finalized on destruction.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int index, long long value);
  Statement& bind(int index, double value);
  Statement& bind(int index, std::string_view text);
  Statement& bind(int index, const QString& text);
  Statement& bind(int index, sqlite3_value* value);
  Statement& bindNull(int index);

  // Advances to the next row: true while there is one. Throws ServerError
  // with the database's message on failure.
  bool step();
  // Runs the statement to its end.
  void run();

  bool isNull(int column) const;
  long long integer(int column) const;
  double real(int column) const;
  QString text(int column) const;
  std::optional<QString> optionalText(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Runs one statement without parameters or result rows.
void execute(sqlite3* db, std::string_view sql);

// Text of a function argument (UTF-8), empty for NULL.
QString argText(sqlite3_value* value);
// True for SQL NULL and, as on the Oracle server, for the empty text.
bool isOracleNull(sqlite3_value* value);

void resultText(sqlite3_context* ctx, const QString& text);

}  // namespace pcp::plantdb::server
