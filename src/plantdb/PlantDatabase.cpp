#include "plantdb/PlantDatabase.h"

#include "plantdb/schema/Migrations.h"
#include "plantdb/server/ServerSide.h"

#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

namespace pcp::plantdb {

namespace {
void execOrThrow(QSqlDatabase& db, const QString& sql) {
  QSqlQuery query(db);
  if (!query.exec(sql)) {
    throw std::runtime_error(query.lastError().text().toStdString());
  }
}
}  // namespace

QSqlDatabase openPlantDatabase(const OpenOptions& options) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), options.connectionName);
  db.setDatabaseName(options.path);
  if (!db.open()) {
    throw std::runtime_error(db.lastError().text().toStdString());
  }
  execOrThrow(db, QStringLiteral("PRAGMA foreign_keys = ON"));
  if (options.path != QLatin1String(":memory:")) {
    execOrThrow(db, QStringLiteral("PRAGMA journal_mode = WAL"));
  }
  execOrThrow(db, QStringLiteral("PRAGMA busy_timeout = 5000"));
  applyMigrations(db);
  installServerSide(db);
  return db;
}

}  // namespace pcp::plantdb
