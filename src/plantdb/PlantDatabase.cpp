#include "plantdb/PlantDatabase.h"

#include "plantdb/schema/Migrations.h"
#include "plantdb/server/ServerSide.h"
#include "plantdb/server/Sqlite.h"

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

QSqlDatabase openConnection(const OpenOptions& options) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), options.connectionName);
  db.setDatabaseName(options.path);
  if (!db.open()) {
    throw std::runtime_error(db.lastError().text().toStdString());
  }
  return db;
}

void copyPages(const QSqlDatabase& source, QSqlDatabase& target) {
  sqlite3* to = server::sqliteHandle(target);
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", server::sqliteHandle(source), "main");
  if (!backup) throw std::runtime_error(sqlite3_errmsg(to));
  const int stepped = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (stepped != SQLITE_DONE) throw std::runtime_error(sqlite3_errstr(stepped));
}

// Everything a plant connection needs after its pages are there.
QSqlDatabase prepare(QSqlDatabase db, const OpenOptions& options) {
  execOrThrow(db, QStringLiteral("PRAGMA foreign_keys = ON"));
  if (options.path != QLatin1String(":memory:")) {
    execOrThrow(db, QStringLiteral("PRAGMA journal_mode = WAL"));
  }
  execOrThrow(db, QStringLiteral("PRAGMA busy_timeout = 5000"));
  // Two months of a line's orders on a plant of a million orders read tens
  // of megabytes of pages and sort several: a larger cache than SQLite's 2 MB
  // keeps most of them for the next listing and the sort in memory. It is a
  // limit, taken as needed, and it counts in the host's memory (kept under
  // 150 MB with the planner open on such a plant).
  execOrThrow(db, QStringLiteral("PRAGMA cache_size = -24576"));
  execOrThrow(db, QStringLiteral("PRAGMA temp_store = MEMORY"));
  applyMigrations(db);
  installServerSide(db);
  return db;
}

}  // namespace

QSqlDatabase openPlantDatabase(const OpenOptions& options) {
  return prepare(openConnection(options), options);
}

QSqlDatabase openPlantDatabaseCopy(const QSqlDatabase& source, const OpenOptions& options) {
  QSqlDatabase db = openConnection(options);
  copyPages(source, db);
  return prepare(db, options);
}

}  // namespace pcp::plantdb
