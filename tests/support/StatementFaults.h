#pragma once
// Failing a command at each of its statements in turn, and telling whether
// the database came out of it as it went in.

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>

#include "db/Connection.h"

namespace pcp::test {

// While alive, the n-th statement the module sends on the connection (1 for
// the first; db/StatementFaults.h says which count) fails with a DbError
// naming it; n = 0 fails none and only counts. Removes its check when it goes.
class FailNthStatement {
 public:
  FailNthStatement(const db::Connection& connection, int n);
  ~FailNthStatement();
  FailNthStatement(const FailNthStatement&) = delete;
  FailNthStatement& operator=(const FailNthStatement&) = delete;

  int seen() const { return *seen_; }             // statements checked so far
  bool fired() const { return !failed_->isEmpty(); }
  QString failedStatement() const { return *failed_; }  // the statement made to fail

 private:
  db::Connection connection_;
  std::shared_ptr<int> seen_ = std::make_shared<int>(0);
  std::shared_ptr<QString> failed_ = std::make_shared<QString>();
};

// Every row of every table of the main and temp schemas, in a fixed order.
// Tables whose name (as stored, e.g. "ZELTA__LOG_ZELTA") is in leftOut are not
// read: what must outlive a rollback (the audit and exchange logs) and what
// a number drawn keeps drawn (sequence counters).
struct DatabaseSnapshot {
  std::map<QString, QList<QVariantList>> tables;  // "main.NAME" / "temp.NAME" -> rows
  bool operator==(const DatabaseSnapshot& other) const { return tables == other.tables; }
};

// The tables left out unless a test says otherwise: the audit log, the
// webhook exchange log and its resource pointer's table, and the sequences.
QStringList defaultLeftOutTables();

DatabaseSnapshot snapshotDatabase(const QSqlDatabase& db, const QStringList& leftOut = defaultLeftOutTables());

// A few lines naming what differs (tables, then the first differing rows), for
// a failure message; empty when equal.
QString describeDifference(const DatabaseSnapshot& before, const DatabaseSnapshot& after);

// Counts the statements `command` sends on the connection, then runs it once
// per statement with that statement failing: `arrange` puts the database and
// the forms back before each run (it is not counted), `command` runs with the
// fault armed (it may throw: the exception is swallowed, as a command guard
// would after showing it), and `verify(n, fired)` checks what the run left.
// Returns the number of statements the fault-free run sent.
int sweepStatementFaults(const db::Connection& connection, const std::function<void()>& arrange,
                         const std::function<void()>& command,
                         const std::function<void(int statement, const QString& failedSql)>& verify);

}  // namespace pcp::test
