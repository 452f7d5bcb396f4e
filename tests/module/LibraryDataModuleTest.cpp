/*
 * Tests how the library data module reads the host's session parameters and sets up its
 * connection. takeSessionParameters reads the rows named with the exact *BDE* prefix in position
 * order, turns them into NAME=value lines and deletes them. ConnectionParameters then looks those
 * lines up by name. adoptHostConnection replaces the module's list with freshly taken rows, while
 * connectOwn and setEmpresa set the database's current company. setZeltaRole must keep its
 * password out of every error text and every cached statement.
 */
#include <gtest/gtest.h>

#include "db/ConnectionState.h"
#include "db/DbError.h"
#include "module/LibraryDataModule.h"
#include "module/SessionParameters.h"
#include "SessionRows.h"
#include "support/PlantDbFixture.h"

namespace pcp::module {
namespace {

// One session row: name, value text, and the position that orders the lines.
struct Row {
  QString name;
  QString value;
  int position;
};

struct SessionCase {
  const char* name;
  QList<Row> rows;
  QStringList lines;  // what the module takes, in order
  int rowsLeft;       // rows that are not the module's stay
};

class SessionParametersTest : public ::testing::TestWithParam<SessionCase> {
 protected:
  pcp::test::PlantDb plant;
  db::Connection connection = db::Connection::adopt(plant.connectionName());
};

// Reading twice checks that the first read deletes what it took. Rows without the exact prefix
// stay and are counted in rowsLeft.
TEST_P(SessionParametersTest, TakesTheHostsRowsInPositionOrderAndDeletesThem) {
  for (const Row& row : GetParam().rows) test::insertSessionRow(connection, row.name, row.value, row.position);
  EXPECT_EQ(takeSessionParameters(connection), GetParam().lines);
  EXPECT_EQ(test::sessionRowCount(connection), GetParam().rowsLeft);
  EXPECT_TRUE(takeSessionParameters(connection).isEmpty()) << "the rows are read once";
}

// The last two cases show the prefix is matched literally. Lower case, a missing leading star or a
// LIKE wildcard in its place does not match, and % and _ after the prefix are kept as written.
const SessionCase kSessionCases[] = {
    {"none", {}, {}, 0},
    {"position order, not insertion order",
     {{"*BDE*SERVER NAME", "plant", 2}, {"*BDE*LANGUAGE", "3", 1}},
     {"LANGUAGE=3", "SERVER NAME=plant"},
     0},
    {"every occurrence of the prefix is removed", {{"*BDE*A*BDE*B", "x", 1}}, {"AB=x"}, 0},
    {"an empty value", {{"*BDE*USER NAME", "", 1}}, {"USER NAME="}, 0},
    {"the prefix is matched exactly, letter case included",
     {{"*bde*LANGUAGE", "3", 1}, {"XBDE*LANGUAGE", "3", 2}, {"BDE*LANGUAGE", "3", 3}, {"*BDE*LANGUAGE", "2", 4}},
     {"LANGUAGE=2"},
     3},
    {"LIKE wildcards in names are ordinary characters",
     {{"%BDE*X", "1", 1}, {"_BDE*Y", "2", 2}, {"*BDE*50%_OFF", "3", 3}},
     {"50%_OFF=3"},
     2},
};

// The cases are named case0, case1 and so on, because their descriptions contain spaces that test
// names cannot hold.
INSTANTIATE_TEST_SUITE_P(Rows, SessionParametersTest, ::testing::ValuesIn(kSessionCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ConnectionParameters, LooksValuesUpByNameInAnyCase) {
  // Lookup splits at the first equals sign, and the first line for a name wins: LANGUAGE=3 hides
  // LANGUAGE=1, and X=a=b gives a=b. A missing name gives an empty value, the same as EMPTY=.
  const ConnectionParameters parameters({"LANGUAGE=3", "DEFAULT COMPANY=12", "EMPTY=", "X=a=b", "LANGUAGE=1"});
  EXPECT_EQ(parameters.value("language"), "3");
  EXPECT_EQ(parameters.value("DEFAULT COMPANY"), "12");
  EXPECT_EQ(parameters.value("EMPTY"), "");
  EXPECT_EQ(parameters.value("X"), "a=b");
  EXPECT_EQ(parameters.value("MISSING"), "");
}

TEST(LibraryDataModule, AdoptingTheHostConnectionReplacesTheParameterList) {
  pcp::test::PlantDb plant;
  const db::Connection connection = db::Connection::adopt(plant.connectionName());
  test::insertSessionRow(connection, "*BDE*SERVER NAME", "plant", 2);
  test::insertSessionRow(connection, "*BDE*LANGUAGE", "1", 1);
  LibraryDataModule dataModule;
  // The old list must be replaced, not merged, by what adoptHostConnection takes.
  dataModule.setParameters({"OLD=1"});
  dataModule.adoptHostConnection(plant.connectionName());
  EXPECT_EQ(dataModule.parameters().lines(), (QStringList{"LANGUAGE=1", "SERVER NAME=plant"}));
  // The first adoption deleted the rows, so the second replaces the list with an empty one and
  // leParametrosSessao returns empty text.
  dataModule.adoptHostConnection(plant.connectionName());
  EXPECT_TRUE(dataModule.parameters().lines().isEmpty()) << "a second DBSync without new rows finds none";
  EXPECT_EQ(dataModule.leParametrosSessao(), QString());
}

}  // namespace
}  // namespace pcp::module

namespace pcp::module {
namespace {

TEST(LibraryDataModule, AnOwnConnectionSetsTheDefaultCompanyOrCompanyOne) {
  const struct {
    const char* name;
    QStringList parameters;
    double company;
  } cases[] = {
      {"a number", {"DEFAULT COMPANY=12"}, 12},
      {"not a number", {"DEFAULT COMPANY=abc"}, 1},
      {"missing", {}, 1},
  };
  // Each case gets a new plant database, so the company set by one case cannot reach the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pcp::test::PlantDb plant;
    LibraryDataModule dataModule;
    dataModule.setParameters(c.parameters);
    // When DEFAULT COMPANY is not a number or is missing, connectOwn falls back to company 1.
    dataModule.connectOwn(plant.connectionName());
    EXPECT_EQ(db::Query::scalar(dataModule.connection(), QStringLiteral("SELECT ZELTA.PKG_ZELTA.GET_EMPRESA() FROM DUAL"))
                  .toDouble(),
              c.company);
  }
}

TEST(LibraryDataModule, SetEmpresaMakesTheCompanyCurrentAndTheServerClockIsReadable) {
  pcp::test::PlantDb plant;
  LibraryDataModule dataModule;
  dataModule.adoptHostConnection(plant.connectionName());
  dataModule.setEmpresa(7);
  EXPECT_EQ(db::Query::scalar(dataModule.connection(), QStringLiteral("SELECT ZELTA.PKG_ZELTA.GET_EMPRESA() FROM DUAL")).toDouble(), 7);
  EXPECT_TRUE(dataModule.dataHoraServidor().isValid());
}

// SQLite has no SET ROLE, so the statement fails there as it would on a
// server refusing the role: the password must show nowhere afterwards.
TEST(LibraryDataModule, TheRolePasswordStaysOutOfTheErrorAndTheTranslationCache) {
  pcp::test::PlantDb plant;
  const db::Connection connection = db::Connection::adopt(plant.connectionName());
  const QString password = QStringLiteral("K7O2FPAHWEXOKEKJ4U");
  try {
    setZeltaRole(connection, password);
    ADD_FAILURE() << "SET ROLE ran on SQLite";
  } catch (const db::DbError& e) {
    EXPECT_FALSE(e.sql().contains(password)) << e.sql().toStdString();
    EXPECT_TRUE(e.sql().startsWith(QLatin1String("SET ROLE ZELTA_USER"))) << "the error still names its statement";
    EXPECT_FALSE(e.databaseText().contains(password));
    EXPECT_FALSE(QString::fromUtf8(e.what()).contains(password));
  }
  // The connection state caches statement texts, and none may hold the password, even after the
  // failed statement.
  for (const QString& text : connection.state().cachedTexts()) EXPECT_FALSE(text.contains(password)) << "cached";
  // A password containing a quote and spaces is refused before it reaches the database, yet still
  // raises a DbError.
  EXPECT_THROW(setZeltaRole(connection, QStringLiteral("x\" IDENTIFIED BY y")), db::DbError)
      << "not a plain word: refused before it runs";
}

}  // namespace
}  // namespace pcp::module
