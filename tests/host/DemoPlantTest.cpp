/*
 * Creates a demo plant in a temporary folder and checks four things: it is left under its final
 * name, no ".part" file remains, its credentials file is closed to group and others, and the first
 * stored user logs in.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include "host/DemoPlant.h"
#include "host/Login.h"
#include "plantdb/PlantDatabase.h"

namespace pcp::host {
namespace {

TEST(DemoPlant, TheFirstRunCreatesASeededPlantWhoseUsersCanLogIn) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("plant.db"));
  createDemoPlant(path);
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_FALSE(QFile::exists(path + QStringLiteral(".part")));
  EXPECT_EQ(QFile::permissions(credentialsPath(path)) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
            QFile::Permissions());

  const auto user = firstCredentials(credentialsPath(path));
  ASSERT_TRUE(user);
  {
    const QSqlDatabase db = plantdb::openPlantDatabase({path, QStringLiteral("demo_plant_test")});
    EXPECT_NO_THROW(logIn(db, *user));
  }
  // Called after the block ends, so that the connection handle has been released first.
  QSqlDatabase::removeDatabase(QStringLiteral("demo_plant_test"));
}

}  // namespace
}  // namespace pcp::host
