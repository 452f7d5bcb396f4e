/*
 * Builds the schema once into a named in-memory template connection. Each PlantDb then gets a copy
 * under its own connection name, either in memory or in a temporary file. The destructor closes
 * and removes every connection the fixture opened, the extra ones before the main one.
 */
#include "support/PlantDbFixture.h"

#include <QAtomicInt>
#include <stdexcept>

#include "plantdb/PlantDatabase.h"

namespace pcp::test {

namespace {
QString uniqueConnectionName() {
  static QAtomicInt counter;
  // The atomic counter keeps connection names distinct across fixtures, since Qt keys its
  // connections by name.
  return QStringLiteral("test_plantdb_%1").arg(counter.fetchAndAddRelaxed(1));
}

// The plant schema is built once per test process and copied for each test:
// building it runs every migration, copying it is a page copy.
QSqlDatabase builtPlant() {
  static const QString name = [] {
    const QString connection = QStringLiteral("test_plantdb_template");
    plantdb::openPlantDatabase({QStringLiteral(":memory:"), connection});
    return connection;
  }();
  return QSqlDatabase::database(name, false);
}
}  // namespace

PlantDb::PlantDb(Storage storage) : connectionName_(uniqueConnectionName()) {
  path_ = QStringLiteral(":memory:");
  if (storage == Storage::TempFile) {
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid()) throw std::runtime_error("cannot create a temporary folder");
    path_ = dir_->filePath(QStringLiteral("plant.db"));
  }
  plantdb::openPlantDatabaseCopy(builtPlant(), {path_, connectionName_});
}

PlantDb::~PlantDb() {
  for (const QString& name : extraConnections_) {
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
  }
  QSqlDatabase::database(connectionName_, false).close();
  QSqlDatabase::removeDatabase(connectionName_);
}

// Passing false returns the connection as it stands, without opening it again.
QSqlDatabase PlantDb::database() const { return QSqlDatabase::database(connectionName_, false); }

QSqlDatabase PlantDb::openSecondConnection() {
  // Only the TempFile constructor sets dir_, and a second connection needs a file to share.
  if (!dir_) throw std::logic_error("a second connection needs a TempFile database");
  const QString name = uniqueConnectionName();
  extraConnections_ << name;
  return plantdb::openPlantDatabase({path_, name});
}

}  // namespace pcp::test
