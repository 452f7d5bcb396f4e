// The log's key comes from a sequence that a rolled-back transaction takes
// back, while the log row itself is written after the rollback.

#include "IntegrationFixture.h"
#include "db/TransactionScope.h"

namespace pcp::test {
namespace {

const QByteArray kAccepted = R"({"status":"OK","message":"Recebido"})";

class LogKeyTest : public IntegrationTest {
 protected:
  LogKeyTest() : IntegrationTest(PlantDb::Storage::TempFile) {}
};

TEST_F(LogKeyTest, RollbackKeepsTheRowAndTheNextExchangeTakesANewKey) {
  peer->script({500, "Internal Server Error", ""});
  peer->script({200, "OK", kAccepted});
  {
    db::TransactionScope closing(connection);
    post();
    EXPECT_TRUE(logRows().isEmpty());  // queued until the closing ends
  }  // rolled back
  QList<LogRow> rows = logRows();
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].resolve, 1);
  EXPECT_EQ(post().result, "OK");
  rows = logRows();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_GT(rows[1].id, rows[0].id);
  EXPECT_EQ(rows[0].idResolve.toLongLong(), rows[1].id);
}

// Another workstation draws the key this closing drew and rolled back, and
// writes its row first: the queued row is written with a fresh key.
TEST_F(LogKeyTest, KeyTakenMeanwhileIsDrawnAgain) {
  peer->script({200, "OK", kAccepted});
  QSqlDatabase otherDb = plant.openSecondConnection();
  db::Connection other = db::Connection::adopt(otherDb.connectionName());

  // The host's transaction: the module writes its queue at its next statement.
  QSqlQuery(plant.database()).exec("BEGIN IMMEDIATE");
  post("N", "I", "I", "100");
  QSqlQuery(plant.database()).exec("ROLLBACK");
  integration::TConexao elsewhere(other);
  int status = 0;
  EXPECT_EQ(elsewhere.RequestJson("KorvelinWebhooks", "I", "ordem-producao", "200", sampleDocument(), status, "I", "N"),
            "OK");
  db::AutonomousWriter::flush(connection);

  const QList<LogRow> rows = logRows();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].chave, "200");
  EXPECT_EQ(rows[1].chave, "100");
  EXPECT_EQ(rows[1].id, rows[0].id + 1);
}

}  // namespace
}  // namespace pcp::test
