#pragma once
// The embedded default: the module's Oracle SQL rewritten for the one SQLite
// file of a plant database.

#include "db/SqlDialect.h"

namespace pcp::db {

class SqliteDialect : public SqlDialect {
 public:
  QString name() const override { return QStringLiteral("SQLite"); }
  QList<TranslatedStatement> translate(const QString& oracleSql) const override;
  // Takes the write lock at once: a deferred transaction that reads first
  // could not upgrade to writing while another connection writes (WAL).
  QString beginTransaction() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
};

}  // namespace pcp::db
