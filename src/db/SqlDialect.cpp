/*
 * Maps a Qt driver name to the dialect that translates the module's Oracle SQL for it; QSQLITE and
 * QOCI are known, and any other name throws DbError naming the driver.
 */
#include "db/SqlDialect.h"

#include "db/DbError.h"
#include "db/OracleDialect.h"
#include "db/SqliteDialect.h"

namespace pcp::db {

std::unique_ptr<SqlDialect> dialectForDriver(const QString& driverName) {
  if (driverName == QLatin1String("QSQLITE")) return std::make_unique<SqliteDialect>();
  if (driverName == QLatin1String("QOCI")) return std::make_unique<OracleDialect>();
  throw DbError(QStringLiteral("No SQL dialect for the database driver %1").arg(driverName));
}

}  // namespace pcp::db
