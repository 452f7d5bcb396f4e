// Transaction scopes and the autonomous writer, read back on a second
// connection to the same file where what matters is what others see.

#include <gtest/gtest.h>

#include <stdexcept>

#include "DbTestSupport.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/TransactionScope.h"
#include "support/PlantDbFixture.h"

namespace {

using pcp::db::AutonomousWriter;
using pcp::db::Connection;
using pcp::db::Query;
using pcp::db::TransactionScope;
using pcp::test::PlantDb;

// The database is kept in a temporary file so that other_, a second connection to it, sees only
// what this connection has committed.
class TransactionScopeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pcp::test::createTestTables(plant_.database());
    connection_ = Connection::adopt(plant_.connectionName());
    other_ = plant_.openSecondConnection();
  }

  void insertRow(int id) {
    Query::execute(connection_, QStringLiteral("INSERT INTO ZELTA_PCP.TESTE_DIALETO (ID) VALUES (:ID)"),
                   {{QStringLiteral("ID"), id}});
  }

  // Writes through AutonomousWriter rather than the scope's transaction; the tests below show when
  // such a write actually reaches the table.
  void log(const QString& text) {
    AutonomousWriter::write(connection_, QStringLiteral("INSERT INTO ZELTA.TESTE_LOG (TEXTO) VALUES (:TEXTO)"),
                            {{QStringLiteral("TEXTO"), text}});
  }

  // What another session sees.
  QString committedIds() {
    // COALESCE turns the NULL that GROUP_CONCAT gives on no rows into an empty string, so "nothing
    // committed" compares equal to QString(); ids come out ascending and comma separated.
    return pcp::test::scalarRaw(other_, QStringLiteral("SELECT COALESCE(GROUP_CONCAT(ID, ','), '') FROM "
                                                       "(SELECT ID FROM ZELTA_PCP__TESTE_DIALETO ORDER BY ID)"))
        .toString();
  }
  QString committedLog() {
    return pcp::test::scalarRaw(other_, QStringLiteral("SELECT COALESCE(GROUP_CONCAT(TEXTO, ','), '') FROM "
                                                       "(SELECT TEXTO FROM ZELTA__TESTE_LOG ORDER BY ID)"))
        .toString();
  }
  // Runs SQL on the host's database directly, outside any scope, to act as the host opening or
  // ending its own transaction.
  void host(const char* sql) { pcp::test::runRaw(plant_.database(), QString::fromLatin1(sql)); }

  PlantDb plant_{PlantDb::Storage::TempFile};
  Connection connection_;
  QSqlDatabase other_;
};

// The first inner scope ends without commit and rolls back only its row 2; row 3 survives. Nothing
// is visible to other_ until the outer scope commits, then "1,3".
TEST_F(TransactionScopeTest, FailedInnerScopeRollsBackOnlyToItsSavepoint) {
  {
    TransactionScope outer(connection_);
    EXPECT_TRUE(outer.ownsTransaction());
    insertRow(1);
    {
      TransactionScope inner(connection_);
      EXPECT_FALSE(inner.ownsTransaction());
      insertRow(2);
    }  // left without commit
    {
      TransactionScope inner(connection_);
      insertRow(3);
      inner.commit();
    }
    EXPECT_EQ(committedIds(), QString());
    outer.commit();
  }
  EXPECT_EQ(committedIds(), QStringLiteral("1,3"));
  EXPECT_FALSE(connection_.inTransaction());
}

// Row 1 is written before any scope and stays; the exception unwinds both scopes, and the outer
// rollback also discards row 3 although its inner scope committed.
TEST_F(TransactionScopeTest, ExceptionLeavingTheOuterScopeLeavesTheDatabaseAsBefore) {
  insertRow(1);
  try {
    TransactionScope outer(connection_);
    insertRow(2);
    TransactionScope inner(connection_);
    insertRow(3);
    inner.commit();
    throw std::runtime_error("refused");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(connection_.inTransaction());
  EXPECT_EQ(committedIds(), QStringLiteral("1"));
}

// The host's BEGIN makes the scope a non-owner: its commit leaves the host transaction open, and
// the host's ROLLBACK then discards row 1.
TEST_F(TransactionScopeTest, ScopeInsideTheHostsTransactionNeverCommitsIt) {
  host("BEGIN");
  EXPECT_TRUE(connection_.inTransaction());
  {
    TransactionScope scope(connection_);
    EXPECT_FALSE(scope.ownsTransaction());
    insertRow(1);
    scope.commit();
  }
  EXPECT_TRUE(connection_.inTransaction());
  EXPECT_EQ(committedIds(), QString());
  host("ROLLBACK");
  EXPECT_EQ(committedIds(), QString());
}

// While the outer scope is open the autonomous rows are not in the table even for this connection
// (count 0); after the rollback both are written, in order a then b.
TEST_F(TransactionScopeTest, AutonomousWritesSurviveTheRollbackInOrder) {
  {
    TransactionScope outer(connection_);
    insertRow(1);
    log(QStringLiteral("a"));
    {
      TransactionScope inner(connection_);
      log(QStringLiteral("b"));
    }
    EXPECT_EQ(Query::scalar(connection_, QStringLiteral("SELECT COUNT(*) FROM ZELTA.TESTE_LOG")).toInt(), 0);
  }  // rolled back
  EXPECT_EQ(committedIds(), QString());
  EXPECT_EQ(committedLog(), QStringLiteral("a,b"));
}

TEST_F(TransactionScopeTest, FailingAutonomousWriteDoesNotLoseTheOthers) {
  {
    TransactionScope outer(connection_);
    log(QStringLiteral("a"));
    // This write of NULL fails; only it is dropped, so a and c still end up stored.
    AutonomousWriter::write(connection_, QStringLiteral("INSERT INTO ZELTA.TESTE_LOG (TEXTO) VALUES (NULL)"));
    log(QStringLiteral("c"));
    outer.commit();
  }
  EXPECT_EQ(committedLog(), QStringLiteral("a,c"));
}

TEST_F(TransactionScopeTest, AutonomousWriteOutsideATransactionIsWrittenAtOnce) {
  log(QStringLiteral("a"));
  EXPECT_EQ(committedLog(), QStringLiteral("a"));
}

// Inside the host's transaction the write is held back: the count is 0 after the scope commits,
// and the host's ROLLBACK alone does not write it.
TEST_F(TransactionScopeTest, AutonomousWriteInTheHostsTransactionWaitsForItsEnd) {
  host("BEGIN");
  {
    TransactionScope scope(connection_);
    log(QStringLiteral("a"));
    scope.commit();
  }
  EXPECT_EQ(Query::scalar(connection_, QStringLiteral("SELECT COUNT(*) FROM ZELTA.TESTE_LOG")).toInt(), 0);
  host("ROLLBACK");
  // The module's next statement finds the transaction over and writes first.
  Query::scalar(connection_, QStringLiteral("SELECT 1 FROM DUAL"));
  EXPECT_EQ(committedLog(), QStringLiteral("a"));
}

}  // namespace

namespace {

// A unit decides at write time: it sees the rows queued before it, and a
// failing unit leaves none of its own writes behind and stops no other.
TEST_F(TransactionScopeTest, AutonomousUnitsReadAtWriteTimeAndFailWhole) {
  {
    TransactionScope outer(connection_);
    log(QStringLiteral("a"));
    AutonomousWriter::writeUnit(connection_, QStringLiteral("contagem"), [](const Connection& c) {
      // When the queue is written after the rollback only 'a' is already stored, so before is 1
      // and the unit writes "1".
      const int before = Query::scalar(c, QStringLiteral("SELECT COUNT(*) FROM ZELTA.TESTE_LOG")).toInt();
      Query::execute(c, QStringLiteral("INSERT INTO ZELTA.TESTE_LOG (TEXTO) VALUES (:TEXTO)"),
                     {{QStringLiteral("TEXTO"), QString::number(before)}});
    });
    AutonomousWriter::writeUnit(connection_, QStringLiteral("falha"), [](const Connection& c) {
      // The unit's 'x' is undone when it throws, and the unit queued after it is still written:
      // "a,1,c".
      Query::execute(c, QStringLiteral("INSERT INTO ZELTA.TESTE_LOG (TEXTO) VALUES ('x')"));
      throw std::runtime_error("unit failed");
    });
    log(QStringLiteral("c"));
  }  // rolled back
  EXPECT_EQ(committedLog(), QStringLiteral("a,1,c"));
  EXPECT_FALSE(connection_.inTransaction());
}

}  // namespace
