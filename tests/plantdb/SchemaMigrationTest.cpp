/*
 * Checks that migrations bring a plant file from any older version to the same schema a fresh file
 * gets, that reopening a file keeps its rows, and that a file stamped with a newer version is
 * refused and left empty. FileConnection gives each open its own connection name and removes that
 * connection when it goes out of scope. This lets one file be opened, closed, and reopened by the
 * other kind of connection within a single test. schemaObjects turns sqlite_master into sorted
 * text lines, so two schemas can be compared as lists.
 */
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

// A named connection to a file, removed with the object: `Plain` opens the
// file as it is, `Plant` through the plant database (which migrates it).
class FileConnection {
 public:
  enum Kind { Plain, Plant };
  // Qt connection names are global and re-adding a name replaces the old connection, so the static
  // counter gives every object its own name.
  FileConnection(const QString& path, Kind kind) : name_(QStringLiteral("migration_test_%1").arg(++counter_)) {
    if (kind == Plant) {
      db_ = pcp::plantdb::openPlantDatabase({path, name_});
      return;
    }
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(path);
    if (!db_.open()) throw std::runtime_error("cannot open " + path.toStdString());
  }
  // The handle is closed and the member reset before removeDatabase; otherwise Qt warns that the
  // connection is still in use.
  ~FileConnection() {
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

// Each line joins type, name, table and the stored CREATE text, so two schemas match only when
// every object and its exact SQL match. Ordering by type and name makes the list independent of
// the order in which objects were created.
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

// Throws on a failed statement or an empty result instead of returning 0, so a count of 0 can
// never come from a broken query.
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
    FileConnection file(dir.filePath(QStringLiteral("fresh.db")), FileConnection::Plant);
    fresh = schemaObjects(file.db());
    EXPECT_EQ(pcp::plantdb::schemaVersion(file.db()), pcp::plantdb::currentSchemaVersion());
  }
  // The lower bound keeps the test from comparing two empty schemas, which would make every
  // upgrade look right.
  ASSERT_GT(fresh.size(), 100);
  // Each start version, from 1 up to one below the current version, gets an old file migrated only
  // that far. Opening it through the plant database must then bring it to the current version with
  // exactly the fresh objects.
  for (int start = 1; start < pcp::plantdb::currentSchemaVersion(); ++start) {
    SCOPED_TRACE(start);
    const QString path = dir.filePath(QStringLiteral("from_v%1.db").arg(start));
    {
      FileConnection old(path, FileConnection::Plain);
      pcp::plantdb::applyMigrations(old.db(), start);
      // Versions are numbered as they were handed out: numbers may be
      // missing, and a file then stops at the last version before them.
      EXPECT_LE(pcp::plantdb::schemaVersion(old.db()), start);
      EXPECT_GT(pcp::plantdb::schemaVersion(old.db()), 0);
    }
    FileConnection upgraded(path, FileConnection::Plant);
    EXPECT_EQ(pcp::plantdb::schemaVersion(upgraded.db()), pcp::plantdb::currentSchemaVersion());
    EXPECT_EQ(schemaObjects(upgraded.db()), fresh);
  }
}

TEST(SchemaMigration, ReopeningAFileKeepsItsData) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("plant.db"));
  {
    FileConnection file(path, FileConnection::Plant);
    QSqlQuery insert(file.db());
    ASSERT_TRUE(insert.exec(QStringLiteral(
        "INSERT INTO ZELTA_FIS__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (7, 'Planta Sete')")));
  }
  FileConnection reopened(path, FileConnection::Plant);
  EXPECT_EQ(scalar(reopened.db(), QStringLiteral("SELECT COUNT(*) FROM ZELTA_FIS__EMPRESA WHERE CODIGO_EMPRESA = 7")),
            1);
}

TEST(SchemaMigration, AFileFromANewerProgramIsRefused) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("newer.db"));
  {
    FileConnection raw(path, FileConnection::Plain);
    // A user_version one past the current version marks the file as written by a newer program; no
    // other object is created in it.
    QSqlQuery(raw.db()).exec(
        QStringLiteral("PRAGMA user_version = %1").arg(pcp::plantdb::currentSchemaVersion() + 1));
  }
  FileConnection raw(path, FileConnection::Plain);
  EXPECT_THROW(pcp::plantdb::applyMigrations(raw.db()), std::runtime_error);
  // The empty sqlite_master shows that applyMigrations threw before creating anything in the file.
  EXPECT_EQ(scalar(raw.db(), QStringLiteral("SELECT COUNT(*) FROM sqlite_master")), 0);
}

}  // namespace
