#pragma once
// What every Connection copy for one Qt connection name shares. Lives as long
// as some Connection refers to it; the registry only keeps a weak reference.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "db/SqlDialect.h"
#include "db/StatementFaults.h"

namespace pcp::db {

class Connection;

// A statement, or a unit of statements that decides at write time what to
// write (AutonomousWriter::writeUnit); `sql` then only names it in a warning.
struct PendingWrite {
  QString sql;
  QVariantMap binds;
  std::function<void(const Connection&)> unit;
};

struct ConnectionState {
  QString name;
  const void* driver = nullptr;  // the QSqlDriver adopted; a new one means a reopened connection
  std::unique_ptr<SqlDialect> dialect;

  int openScopes = 0;        // TransactionScopes of the module still open
  int savepointCounter = 0;  // makes savepoint names unique on the connection

  // Autonomous writes waiting for the running transaction to end, in order.
  QList<PendingWrite> pendingWrites;

  // Consulted before each statement sent (db/StatementFaults.h); empty in the
  // product.
  StatementCheck statementCheck;

  // Translations by Oracle text. Bounded: dynamic SQL with literals would
  // otherwise grow it without end.
  QList<TranslatedStatement> translate(const QString& oracleSql);
  // The Oracle texts whose translations are kept (to check what is kept).
  QStringList cachedTexts() const { return translations_.keys(); }

 private:
  QHash<QString, QList<TranslatedStatement>> translations_;
};

}  // namespace pcp::db
