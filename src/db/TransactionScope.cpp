#include "db/TransactionScope.h"

#include <QSqlQuery>
#include <QtDebug>
#include <utility>

#include "db/ConnectionState.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/StatementFaults.h"

namespace pcp::db {

namespace {

// Transaction control goes as plain SQL, not through QSqlDatabase::transaction(),
// so a transaction the host opened and one the module opened look alike.
void sendUnchecked(const Connection& connection, const QString& sql) {
  if (sql.isEmpty()) return;
  QSqlQuery query(connection.database());
  if (!query.exec(sql)) throw databaseError(query.lastError(), sql);
}

// Beginning and ending work pass the statement check; undoing it never does
// (sendUnchecked), so a failure injected anywhere can always be rolled back.
void runControl(const Connection& connection, const QString& sql) {
  if (sql.isEmpty()) return;
  checkStatement(connection, sql);
  sendUnchecked(connection, sql);
}

}  // namespace

TransactionScope::TransactionScope(const Connection& connection) : connection_(connection) {
  ConnectionState& state = connection_.state();
  AutonomousWriter::flush(connection_);
  if (connection_.inTransaction()) {
    savepoint_ = QStringLiteral("sp%1").arg(++state.savepointCounter);
    runControl(connection_, QStringLiteral("SAVEPOINT ") + savepoint_);
  } else {
    runControl(connection_, connection_.dialect().beginTransaction());
  }
  ++state.openScopes;
}

TransactionScope::~TransactionScope() {
  if (finished_) return;
  try {
    rollback();
  } catch (const std::exception& error) {
    qWarning("Rolling back a transaction scope failed: %s", error.what());
  }
}

void TransactionScope::commit() {
  if (finished_) return;
  // A failed commit leaves the scope open: the destructor rolls it back.
  runControl(connection_, ownsTransaction() ? QStringLiteral("COMMIT") : connection_.dialect().releaseSavepoint(savepoint_));
  finish();
}

void TransactionScope::rollback() {
  if (finished_) return;
  try {
    // SQLite ends a transaction by itself on some errors; nothing is left to undo.
    if (connection_.inTransaction()) {
      if (ownsTransaction()) {
        sendUnchecked(connection_, QStringLiteral("ROLLBACK"));
      } else {
        sendUnchecked(connection_, connection_.dialect().rollbackToSavepoint(savepoint_));
        sendUnchecked(connection_, connection_.dialect().releaseSavepoint(savepoint_));
      }
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

void TransactionScope::finish() {
  finished_ = true;
  ConnectionState& state = connection_.state();
  if (--state.openScopes == 0) AutonomousWriter::flush(connection_);
}

void AutonomousWriter::write(const Connection& connection, const QString& sql, const QVariantMap& binds) {
  connection.state().pendingWrites.append({sql, binds, {}});
  flush(connection);
}

void AutonomousWriter::writeUnit(const Connection& connection, const QString& name,
                                 std::function<void(const Connection&)> unit) {
  connection.state().pendingWrites.append({name, {}, std::move(unit)});
  flush(connection);
}

void AutonomousWriter::flush(const Connection& connection) {
  ConnectionState& state = connection.state();
  if (state.pendingWrites.isEmpty() || connection.inTransaction()) return;
  const QList<PendingWrite> writes = std::exchange(state.pendingWrites, {});
  for (const PendingWrite& write : writes) {
    try {
      if (write.unit) {
        TransactionScope scope(connection);
        write.unit(connection);
        scope.commit();
      } else {
        Query query(connection, write.sql);
        query.bind(write.binds).exec();
      }
    } catch (const std::exception& error) {
      // The values may hold credentials: only the statement and the database's text.
      qWarning("Autonomous write failed: %s (%s)", error.what(), qPrintable(write.sql));
    }
  }
}

}  // namespace pcp::db
