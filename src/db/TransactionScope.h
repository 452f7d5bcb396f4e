#pragma once
// The one way the module opens a transaction. The outermost scope owns
// BEGIN/COMMIT; a scope opened while a transaction is already running (the
// module's own or the host's) is a savepoint, so nothing commits work it did
// not start. Leaving a scope without commit() rolls back what it covered.

#include <QString>
#include <QVariantMap>
#include <functional>

#include "db/Connection.h"

namespace pcp::db {

class TransactionScope {
 public:
  explicit TransactionScope(const Connection& connection);
  ~TransactionScope();
  TransactionScope(const TransactionScope&) = delete;
  TransactionScope& operator=(const TransactionScope&) = delete;

  // Commits (outermost) or releases the savepoint (inner). Throws DbError.
  void commit();
  // Rolls back now; the destructor does it anyway when commit() was not called.
  void rollback();

  // True when this scope issued BEGIN (it is the outermost one).
  bool ownsTransaction() const { return savepoint_.isEmpty(); }

 private:
  Connection connection_;
  QString savepoint_;  // empty for the outermost scope
  bool finished_ = false;

  void finish();
};

// Writes that must outlive a rollback of the command that makes them (the
// webhook exchange log, audit rows where asked). Inside a transaction they are
// queued and written, in order, once the outermost transaction ends, whether
// it commits or rolls back; outside one they are written at once.
//
// "Ends" is seen by the module: at the end of its outermost TransactionScope,
// and, when the host opened the transaction, at the module's next statement,
// scope or flush() after the host committed or rolled back. A failing write is
// reported with qWarning and never stops the ones after it; write() and
// flush() never throw.
class AutonomousWriter {
 public:
  static void write(const Connection& connection, const QString& sql, const QVariantMap& binds = {});
  // A unit that reads and writes at write time, in its own transaction, so
  // what it decides sees every write queued before it. `name` alone names it
  // in the warning when it fails.
  static void writeUnit(const Connection& connection, const QString& name,
                        std::function<void(const Connection&)> unit);
  // Writes what is queued when no transaction is open (call before letting
  // the connection go, e.g. on unload); otherwise does nothing.
  static void flush(const Connection& connection);
};

}  // namespace pcp::db
