#include "support/PlantDbFixture.h"

#include <QAtomicInt>
#include <stdexcept>

#include "plantdb/PlantDatabase.h"

namespace pcp::test {

namespace {
QString uniqueConnectionName() {
  static QAtomicInt counter;
  return QStringLiteral("test_plantdb_%1").arg(counter.fetchAndAddRelaxed(1));
}
}  // namespace

PlantDb::PlantDb(Storage storage) : connectionName_(uniqueConnectionName()) {
  path_ = QStringLiteral(":memory:");
  if (storage == Storage::TempFile) {
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid()) throw std::runtime_error("cannot create a temporary folder");
    path_ = dir_->filePath(QStringLiteral("plant.db"));
  }
  plantdb::openPlantDatabase({path_, connectionName_});
}

PlantDb::~PlantDb() {
  for (const QString& name : extraConnections_) {
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
  }
  QSqlDatabase::database(connectionName_, false).close();
  QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase PlantDb::database() const { return QSqlDatabase::database(connectionName_, false); }

QSqlDatabase PlantDb::openSecondConnection() {
  if (!dir_) throw std::logic_error("a second connection needs a TempFile database");
  const QString name = uniqueConnectionName();
  extraConnections_ << name;
  return plantdb::openPlantDatabase({path_, name});
}

}  // namespace pcp::test
