#pragma once
// A plant database for the services' tests, with the module's connection on
// it and a logged-in planner.

#include <gtest/gtest.h>

#include "db/Connection.h"
#include "db/Query.h"
#include "plantdb/server/ServerSide.h"
#include "support/PlantDbFixture.h"

namespace pcp::test {

class ServicesDb : public ::testing::Test {
 protected:
  ServicesDb() {
    QSqlDatabase db = plant.database();
    plantdb::createUser(db, QStringLiteral("PLANEJADOR"), QStringLiteral("senha-planejador"), 21, {1, 1});
    plantdb::createUser(db, QStringLiteral("ZELTA"), QStringLiteral("senha-dono"), 22, {1, 1});
    logInAs(QStringLiteral("PLANEJADOR"));
  }

  void logInAs(const QString& user) {
    QSqlDatabase db = plant.database();
    plantdb::logIn(db, user, user == QLatin1String("ZELTA") ? QStringLiteral("senha-dono")
                                                            : QStringLiteral("senha-planejador"));
  }

  // Oracle SQL through the module's own layer.
  int run(const QString& sql, const QVariantMap& binds = {}) { return db::Query::execute(connection, sql, binds); }
  QVariant value(const QString& sql, const QVariantMap& binds = {}) {
    return db::Query::scalar(connection, sql, binds);
  }

  PlantDb plant;
  db::Connection connection = db::Connection::adopt(plant.connectionName());
};

}  // namespace pcp::test
