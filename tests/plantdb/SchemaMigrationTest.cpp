#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <stdexcept>

#include "plantdb/PlantDatabase.h"
#include "plantdb/schema/Migrations.h"

namespace {

// Opens a plain SQLite connection (no migrations) under a fresh name.
class RawConnection {
 public:
  explicit RawConnection(const QString& path) : name_(QStringLiteral("raw_%1").arg(++counter_)) {
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(path);
    if (!db_.open()) throw std::runtime_error("cannot open " + path.toStdString());
  }
  ~RawConnection() {
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
  }
  QSqlDatabase& db() { return db_; }

 private:
  static inline int counter_ = 0;
  QString name_;
  QSqlDatabase db_;
};

class PlantFile {
 public:
  explicit PlantFile(const QString& path) : name_(QStringLiteral("plant_file_%1").arg(++counter_)) {
    db_ = pcp::plantdb::openPlantDatabase({path, name_});
  }
  ~PlantFile() {
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
  }
  QSqlDatabase& db() { return db_; }

 private:
  static inline int counter_ = 0;
  QString name_;
  QSqlDatabase db_;
};

QStringList schemaObjects(QSqlDatabase& db) {
  QStringList objects;
  QSqlQuery query(db);
  query.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name"));
  while (query.next()) {
    objects << QStringLiteral("%1|%2|%3|%4")
                   .arg(query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                        query.value(3).toString());
  }
  return objects;
}

long long scalar(QSqlDatabase& db, const QString& sql) {
  QSqlQuery query(db);
  if (!query.exec(sql) || !query.next()) throw std::runtime_error(sql.toStdString());
  return query.value(0).toLongLong();
}

TEST(SchemaMigration, UpgradingEachOlderVersionGivesTheFreshSchema) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QStringList fresh;
  {
    PlantFile file(dir.filePath(QStringLiteral("fresh.db")));
    fresh = schemaObjects(file.db());
    EXPECT_EQ(pcp::plantdb::schemaVersion(file.db()), pcp::plantdb::currentSchemaVersion());
  }
  ASSERT_GT(fresh.size(), 100);
  for (int start = 1; start < pcp::plantdb::currentSchemaVersion(); ++start) {
    SCOPED_TRACE(start);
    const QString path = dir.filePath(QStringLiteral("from_v%1.db").arg(start));
    {
      RawConnection old(path);
      pcp::plantdb::applyMigrations(old.db(), start);
      EXPECT_EQ(pcp::plantdb::schemaVersion(old.db()), start);
    }
    PlantFile upgraded(path);
    EXPECT_EQ(pcp::plantdb::schemaVersion(upgraded.db()), pcp::plantdb::currentSchemaVersion());
    EXPECT_EQ(schemaObjects(upgraded.db()), fresh);
  }
}

TEST(SchemaMigration, ReopeningAFileKeepsItsData) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("plant.db"));
  {
    PlantFile file(path);
    QSqlQuery insert(file.db());
    ASSERT_TRUE(insert.exec(QStringLiteral(
        "INSERT INTO ZELTA_FIS__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (7, 'Planta Sete')")));
  }
  PlantFile reopened(path);
  EXPECT_EQ(scalar(reopened.db(), QStringLiteral("SELECT COUNT(*) FROM ZELTA_FIS__EMPRESA WHERE CODIGO_EMPRESA = 7")),
            1);
}

TEST(SchemaMigration, AFileFromANewerProgramIsRefused) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("newer.db"));
  {
    RawConnection raw(path);
    QSqlQuery(raw.db()).exec(
        QStringLiteral("PRAGMA user_version = %1").arg(pcp::plantdb::currentSchemaVersion() + 1));
  }
  RawConnection raw(path);
  EXPECT_THROW(pcp::plantdb::applyMigrations(raw.db()), std::runtime_error);
  EXPECT_EQ(scalar(raw.db(), QStringLiteral("SELECT COUNT(*) FROM sqlite_master")), 0);
}

}  // namespace
