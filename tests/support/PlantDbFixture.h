#pragma once
// A fresh plant database for one test: built by the plant-database stand-in,
// in memory by default or in a temporary file when a test needs a second
// connection to the same data.

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace pcp::test {

class PlantDb {
 public:
  enum class Storage { Memory, TempFile };
  explicit PlantDb(Storage storage = Storage::Memory);
  ~PlantDb();
  PlantDb(const PlantDb&) = delete;
  PlantDb& operator=(const PlantDb&) = delete;

  QSqlDatabase database() const;
  QString connectionName() const { return connectionName_; }
  // The file behind a TempFile database (empty for Memory).
  QString path() const { return path_; }
  // Opens another connection to the same file (TempFile only), closed with
  // this fixture.
  QSqlDatabase openSecondConnection();

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  QString path_;
  QString connectionName_;
  QStringList extraConnections_;
};

}  // namespace pcp::test
