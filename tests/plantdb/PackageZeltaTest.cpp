// PKG_ZELTA's permission functions and the accounting inconsistency package.

#include <gtest/gtest.h>

#include "plantdb/SessionSql.h"
#include "plantdb/server/ServerSide.h"
#include "support/PlantDbFixture.h"

namespace pcp::test {
namespace {

// The three permission functions are read in one row, in insert, update, delete order.
const QString kPermissions = QStringLiteral(
    "SELECT ZELTA__PKG_ZELTA__GET_NO_INSERT(), ZELTA__PKG_ZELTA__GET_NO_UPDATE(), "
    "ZELTA__PKG_ZELTA__GET_NO_DELETE()");

// SQL NULL is shown as "null", so a missing permission can be told apart from 0.
QString permissionsOf(const QSqlDatabase& db) {
  QSqlQuery query = runSql(db, kPermissions);
  query.next();
  QStringList shown;
  for (int i = 0; i < 3; ++i) shown << (query.value(i).isNull() ? QStringLiteral("null") : query.value(i).toString());
  return shown.join(QLatin1Char(','));
}

class PackageZelta : public ::testing::Test {
 protected:
  // Only "restrito" gets a permission row (insert 1, update 0, delete unset); "livre" has none.
  void SetUp() override {
    plantdb::createUser(db, QStringLiteral("restrito"), QStringLiteral("senha-restrito"), 10, {1, std::nullopt});
    plantdb::createUser(db, QStringLiteral("livre"), QStringLiteral("senha-livre"), 11, {1, std::nullopt});
    plantdb::setUserPermissions(db, QStringLiteral("restrito"), {1, 0, std::nullopt});
  }
  PlantDb plant;
  QSqlDatabase db = plant.database();
};

// The values change with each logIn on the same connection, so they are read from the current
// session's user.
TEST_F(PackageZelta, PermissionsFollowTheLoggedInUser) {
  EXPECT_EQ(permissionsOf(db), QStringLiteral("null,null,null"));  // nobody logged in
  plantdb::logIn(db, QStringLiteral("restrito"), QStringLiteral("senha-restrito"));
  EXPECT_EQ(permissionsOf(db), QStringLiteral("1,0,null"));
  plantdb::logIn(db, QStringLiteral("livre"), QStringLiteral("senha-livre"));
  EXPECT_EQ(permissionsOf(db), QStringLiteral("null,null,null"));  // no row: allowed
}

TEST_F(PackageZelta, NlsParametersAreAcceptedAsANoOp) {
  // The call returns NULL.
  EXPECT_TRUE(scalar(db, QStringLiteral("SELECT ZELTA__SET_NLS_PARAMETERS()")).isNull());
}

// REGISTRA takes the key, here "5" and "6", and a description. GRAVA writes what was registered,
// and the later checks show it empties the list it wrote, since a second GRAVA adds nothing. ZERA
// then removes the rows from the table.
TEST_F(PackageZelta, InconsistenciesAreRecordedOnceAndReset) {
  const QString note = QStringLiteral(
      "SELECT ZELTA_FIS__PKG_INCONSISTENCIA_CONTABIL__REGISTRA_INCONSISTENCIA(1, ?, 'PRD', 'OP 5', ?)");
  const QString count = QStringLiteral("SELECT COUNT(*) FROM ZELTA_FIS__INCONSISTENCIA_CONTABILIZACAO");
  scalar(db, note, {QStringLiteral("5"), QStringLiteral("Conta contábil do insumo não cadastrada")});
  scalar(db, note, {QStringLiteral("6"), QStringLiteral("Centro de custo inativo")});

  scalar(db, QStringLiteral("SELECT ZELTA_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA()"));
  EXPECT_EQ(scalar(db, count).toInt(), 2);
  // Each key keeps its own description; key "6" reads back the text it was registered with.
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT DESCRICAO_ERRO FROM ZELTA_FIS__INCONSISTENCIA_CONTABILIZACAO "
                                      "WHERE CHAVE = '6'"))
                .toString(),
            QStringLiteral("Centro de custo inativo"));

  scalar(db, QStringLiteral("SELECT ZELTA_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA()"));
  EXPECT_EQ(scalar(db, count).toInt(), 2);  // the attempt's list was taken already

  scalar(db, QStringLiteral("SELECT ZELTA_FIS__PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA()"));
  EXPECT_EQ(scalar(db, count).toInt(), 0);
}

}  // namespace
}  // namespace pcp::test
