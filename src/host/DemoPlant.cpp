/*
 * Builds the demo plant database under a temporary ".part" name, seeds it, adds one login per demo
 * user with a fresh password, writes those passwords beside the final path and only then renames
 * the file into place. seed() does the database work on its own named connection and closes it.
 * createDemoPlant() removes that connection afterwards and, on any exception, also deletes the
 * partial file and its sidecars before rethrowing.
 */
#include "host/DemoPlant.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <stdexcept>

#include "plantdb/PlantDatabase.h"
#include "plantdb/demo/DemoData.h"
#include "plantdb/server/DatabaseUsers.h"
#include "plantdb/server/Sqlite.h"

namespace pcp::host {

namespace {

constexpr auto kSeedingConnection = "pcp_host_seeding";
constexpr long long kDemoCompany = 1;

// The empty suffix removes the database itself; "-wal" and "-shm" are the files SQLite keeps
// beside it in write-ahead-log mode.
void removeDatabaseFiles(const QString& path) {
  for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) QFile::remove(path + suffix);
}

QList<QPair<QString, QString>> seed(const QString& path) {
  QSqlDatabase db = plantdb::openPlantDatabase({path, QString::fromLatin1(kSeedingConnection)});
  plantdb::DemoOptions demo;
  // The demo's orders lie around the day it is created, as the server's
  // clock (the workstation's here) sees it.
  demo.today = QDate::currentDate();
  plantdb::seedDemoPlant(db, demo);
  QList<QPair<QString, QString>> credentials;
  sqlite3* handle = plantdb::server::sqliteHandle(db);
  long long userId = 0;
  for (const QString& name : plantdb::demoUserNames()) {
    const QString password = plantdb::server::generatePassword();
    plantdb::server::UserOptions options;
    options.defaultCompany = kDemoCompany;
    // User ids count from 1 in the order demoUserNames() gives, so the third name gets id 3.
    plantdb::server::createUser(handle, name, password, ++userId, options);
    credentials.append({name, password});
  }
  db.close();
  return credentials;
}

}  // namespace

QString credentialsPath(const QString& databasePath) { return databasePath + QStringLiteral(".credentials"); }

void createDemoPlant(const QString& databasePath) {
  QDir().mkpath(QFileInfo(databasePath).absolutePath());
  const QString partial = databasePath + QStringLiteral(".part");
  removeDatabaseFiles(partial);
  try {
    const QList<QPair<QString, QString>> credentials = seed(partial);
    // Removed only here, after seed() has closed the database and its QSqlDatabase handle has gone
    // out of scope.
    QSqlDatabase::removeDatabase(QString::fromLatin1(kSeedingConnection));
    plantdb::server::writeCredentialsFile(credentialsPath(databasePath), credentials);
    if (!QFile::rename(partial, databasePath)) {
      throw std::runtime_error("cannot move the new plant database to " + databasePath.toStdString());
    }
  } catch (...) {
    QSqlDatabase::removeDatabase(QString::fromLatin1(kSeedingConnection));
    removeDatabaseFiles(partial);
    throw;
  }
}

}  // namespace pcp::host
