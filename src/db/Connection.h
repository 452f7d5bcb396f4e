#pragma once
// The module's handle on a database connection it adopted by name. Cheap to
// copy; every copy for the same Qt connection name shares one state (the
// transaction depth, the queue of autonomous writes, the translation cache).

#include <QSqlDatabase>
#include <QString>
#include <memory>

namespace pcp::db {

class SqlDialect;
struct ConnectionState;

class Connection {
 public:
  Connection() = default;
  // Adopts the open Qt SQL connection of that name; never opens or closes it.
  // Throws DbError when there is no such open connection.
  static Connection adopt(const QString& qtConnectionName);

  bool isValid() const { return state_ != nullptr; }
  QString name() const;
  QSqlDatabase database() const;
  const SqlDialect& dialect() const;

  // True while a transaction is open on the connection, whoever opened it.
  bool inTransaction() const;

  ConnectionState& state() const { return *state_; }

 private:
  std::shared_ptr<ConnectionState> state_;
};

}  // namespace pcp::db
