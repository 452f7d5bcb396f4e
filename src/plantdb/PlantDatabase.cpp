#include "plantdb/PlantDatabase.h"

#include "plantdb/PlantFile.h"
#include "plantdb/schema/Migrations.h"
#include "plantdb/server/ServerSide.h"
#include "plantdb/server/Sqlite.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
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

bool isFile(const OpenOptions& options) { return options.path != QLatin1String(":memory:"); }

// Checked before anything writes to the file (switching it to WAL writes its
// header): a newer program's file is left exactly as it is.
void refuseNewerSchema(QSqlDatabase& db, const OpenOptions& options) {
  const int found = schemaVersion(db);
  if (found > currentSchemaVersion()) {
    throw PlantFileError(plant_file::newerSchema(options.path, found, currentSchemaVersion()).toStdString());
  }
}

// Everything a plant connection needs after its pages are there.
QSqlDatabase prepare(QSqlDatabase db, const OpenOptions& options) {
  execOrThrow(db, QStringLiteral("PRAGMA foreign_keys = ON"));
  refuseNewerSchema(db, options);
  if (isFile(options)) {
    execOrThrow(db, QStringLiteral("PRAGMA journal_mode = WAL"));
  }
  execOrThrow(db, QStringLiteral("PRAGMA busy_timeout = %1").arg(std::max(0, options.busyWaitMs)));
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

// A file that fails to open is named in the error, its damage said as such,
// and the half-opened connection is not left behind.
QSqlDatabase openPlantDatabase(const OpenOptions& options) {
  if (!isFile(options)) return prepare(openConnection(options), options);
  if (QFileInfo::exists(options.path)) checkPlantFile(options.path);
  QString failure;
  try {
    return prepare(openConnection(options), options);
  } catch (const PlantFileError&) {
    QSqlDatabase::removeDatabase(options.connectionName);
    throw;
  } catch (const std::exception& error) {
    const QString text = QString::fromStdString(error.what());
    const bool damage = text.contains(QLatin1String("malformed")) || text.contains(QLatin1String("not a database"));
    failure = damage ? plant_file::damaged(options.path, text) : QStringLiteral("%1: %2").arg(options.path, text);
  }
  QSqlDatabase::removeDatabase(options.connectionName);
  throw PlantFileError(failure.toStdString());
}

QSqlDatabase openPlantDatabaseCopy(const QSqlDatabase& source, const OpenOptions& options) {
  QSqlDatabase db = openConnection(options);
  copyPages(source, db);
  return prepare(db, options);
}

}  // namespace pcp::plantdb
