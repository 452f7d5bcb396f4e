#pragma once
// Turns the module's Oracle SQL into what the connected database runs. A
// token-level rewrite over a table of known constructs, not a SQL parser:
// string literals, quoted identifiers, comments and :parameters pass intact,
// and a construct it cannot carry is an error naming it, never wrong SQL.

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace pcp::db {

struct TranslatedStatement {
  QString sql;                 // with positional '?' placeholders
  QStringList parameterNames;  // upper case, no colon, one per '?' in order
};

class SqlDialect {
 public:
  virtual ~SqlDialect() = default;
  virtual QString name() const = 0;
  // An anonymous block of procedure calls becomes one statement per call.
  // Throws DbError naming a construct the dialect cannot translate.
  virtual QList<TranslatedStatement> translate(const QString& oracleSql) const = 0;

  // Transaction control as SQL text. Empty when the step has no statement on
  // this database (Oracle opens a transaction by itself and releases no
  // savepoint). COMMIT, ROLLBACK and SAVEPOINT <name> are the same everywhere.
  virtual QString beginTransaction() const { return QStringLiteral("BEGIN"); }
  virtual QString releaseSavepoint(const QString& name) const { return QStringLiteral("RELEASE ") + name; }
  virtual QString rollbackToSavepoint(const QString& name) const { return QStringLiteral("ROLLBACK TO ") + name; }
};

// Picks the dialect for a Qt driver name ("QSQLITE", "QOCI", ...).
std::unique_ptr<SqlDialect> dialectForDriver(const QString& driverName);

}  // namespace pcp::db
