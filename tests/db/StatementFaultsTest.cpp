// The statement fault seam: which statements it sees, that an undo is never
// made to fail, and that a sweep leaves a scoped command's database as it was.

#include <gtest/gtest.h>

#include "DbTestSupport.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/TransactionScope.h"
#include "support/PlantDbFixture.h"
#include "support/StatementFaults.h"

namespace {

using pcp::db::Connection;
using pcp::db::Query;
using pcp::db::TransactionScope;
using pcp::test::FailNthStatement;

class StatementFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pcp::test::createTestTables(plant_.database());
    connection_ = Connection::adopt(plant_.connectionName());
  }

  // The outer scope owns the transaction and the inner one nests in it; both commit, so on success
  // rows 1 and 2 are stored, and the sweep below relies on this helper sending exactly six
  // statements.
  void insertTwoRowsInOneScope() {
    TransactionScope scope(connection_);
    Query::execute(connection_, QStringLiteral("INSERT INTO ZELTA_PCP.TESTE_DIALETO (ID, NOME) VALUES (1, 'a')"));
    {
      TransactionScope inner(connection_);
      Query::execute(connection_, QStringLiteral("INSERT INTO ZELTA_PCP.TESTE_DIALETO (ID, NOME) VALUES (2, 'b')"));
      inner.commit();
    }
    scope.commit();
  }

  pcp::test::PlantDb plant_;
  Connection connection_;
};

TEST_F(StatementFaultsTest, CountsEveryStatementAndTransactionStepButNoUndo) {
  // With 0 the seam only counts: no statement is made to fail, as fired() staying false after six
  // statements shows.
  FailNthStatement counter(connection_, 0);
  insertTwoRowsInOneScope();
  // BEGIN, insert, SAVEPOINT, insert, RELEASE, COMMIT.
  EXPECT_EQ(counter.seen(), 6);
  EXPECT_FALSE(counter.fired());

  {
    TransactionScope scope(connection_);
    Query::execute(connection_, QStringLiteral("UPDATE ZELTA_PCP.TESTE_DIALETO SET NOME = 'c'"));
  }  // rolled back unchecked
  // The scope left without commit adds its BEGIN and the UPDATE, and its rollback is not counted:
  // 6 + 2 = 8.
  EXPECT_EQ(counter.seen(), 8);
}

TEST_F(StatementFaultsTest, EveryBlockStatementIsOneStep) {
  FailNthStatement counter(connection_, 0);
  // Each statement inside a BEGIN ... END block counts on its own, not the block as one: two
  // DELETEs give 2.
  Query::execute(connection_, QStringLiteral("BEGIN DELETE FROM ZELTA_PCP.TESTE_DIALETO; DELETE FROM ZELTA.TESTE_LOG; END;"));
  EXPECT_EQ(counter.seen(), 2);
}

TEST_F(StatementFaultsTest, TheFailedStatementIsNotSentAndTheCheckGoesWithItsObject) {
  {
    // Statement 1 is the first one sent, the INSERT itself; it fails before reaching the database,
    // so the count read after stays 0.
    FailNthStatement fault(connection_, 1);
    EXPECT_THROW(Query::execute(connection_, QStringLiteral("INSERT INTO ZELTA_PCP.TESTE_DIALETO (ID) VALUES (7)")),
                 pcp::db::DbError);
    EXPECT_TRUE(fault.fired());
    EXPECT_TRUE(fault.failedStatement().contains(QStringLiteral("INSERT")));
  }
  // Raw SQL on the host database names the table with a double underscore instead of the schema
  // dot.
  EXPECT_EQ(pcp::test::scalarRaw(plant_.database(), QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP__TESTE_DIALETO")).toInt(), 0);
  // Once the fault object is destroyed the seam no longer intercepts, so the same INSERT now goes
  // through and the count becomes 1.
  Query::execute(connection_, QStringLiteral("INSERT INTO ZELTA_PCP.TESTE_DIALETO (ID) VALUES (7)"));
  EXPECT_EQ(pcp::test::scalarRaw(plant_.database(), QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP__TESTE_DIALETO")).toInt(), 1);
}

TEST_F(StatementFaultsTest, ASweepOfAScopedCommandLeavesTheDatabaseAsItWasAtEveryStatement) {
  const auto before = pcp::test::snapshotDatabase(plant_.database());
  // The arrange step empties the table before each run; the check then runs once per failed
  // statement. The returned count, 6, matches the statements insertTwoRowsInOneScope sends.
  const int statements = pcp::test::sweepStatementFaults(
      connection_, [&] { pcp::test::runRaw(plant_.database(), QStringLiteral("DELETE FROM ZELTA_PCP__TESTE_DIALETO")); },
      [&] { insertTwoRowsInOneScope(); },
      [&](int n, const QString& failedSql) {
        EXPECT_FALSE(failedSql.isEmpty()) << "statement " << n;
        const auto after = pcp::test::snapshotDatabase(plant_.database());
        EXPECT_TRUE(after == before) << "statement " << n << ":\n" << qPrintable(pcp::test::describeDifference(before, after));
        EXPECT_FALSE(connection_.inTransaction());
      });
  EXPECT_EQ(statements, 6);
}

TEST_F(StatementFaultsTest, ASnapshotNamesWhatChanged) {
  const auto before = pcp::test::snapshotDatabase(plant_.database());
  Query::execute(connection_, QStringLiteral("INSERT INTO ZELTA_PCP.TESTE_DIALETO (ID, NOME) VALUES (3, 'novo')"));
  const auto after = pcp::test::snapshotDatabase(plant_.database());
  EXPECT_FALSE(after == before);
  EXPECT_TRUE(pcp::test::describeDifference(before, after).contains(QStringLiteral("main.ZELTA_PCP__TESTE_DIALETO")));
  EXPECT_TRUE(pcp::test::describeDifference(before, after).contains(QStringLiteral("novo")));
}

}  // namespace
