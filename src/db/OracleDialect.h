#pragma once
// A plant's Oracle server runs the module's SQL as written; only the named
// parameters become positional, so every driver binds them alike.

#include "db/SqlDialect.h"

namespace pcp::db {

class OracleDialect : public SqlDialect {
 public:
  QString name() const override { return QStringLiteral("Oracle"); }
  QList<TranslatedStatement> translate(const QString& oracleSql) const override;
  QString beginTransaction() const override { return {}; }
  QString releaseSavepoint(const QString&) const override { return {}; }
  QString rollbackToSavepoint(const QString& name) const override {
    return QStringLiteral("ROLLBACK TO SAVEPOINT ") + name;
  }
};

}  // namespace pcp::db
