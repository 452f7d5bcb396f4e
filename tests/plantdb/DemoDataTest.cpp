/*
 * Seeds one demo plant of 800 orders under seed 7, once for the suite, and checks it from several
 * sides: row counts and foreign keys, the set of code values present, the scheduling window and
 * the company of each order's line, reproducibility by seed, stock balances, refusal to reseed,
 * and how the sequence continues. The helpers column and checksum run SQL through
 * flattenQualifiedNames and reduce the result to the first column as text or to a SHA-256 hex
 * digest. Every test reads the same shared plant through db(), so a test that wrote to it would
 * change what the others see.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <memory>
#include <set>

#include "plantdb/demo/DemoData.h"
#include "plantdb/schema/Ddl.h"
#include "support/PlantDbFixture.h"

namespace {

using pcp::plantdb::DemoOptions;
using pcp::plantdb::schema::flattenQualifiedNames;

// Number of orders asked of the seeder; the count checks and the expected next sequence value of
// 801 both follow from it.
constexpr int kOrders = 800;

// Each call builds a separate PlantDb, seeds it and hands ownership to the caller, so two calls
// give two independent plants that can be compared.
std::unique_ptr<pcp::test::PlantDb> seededPlant(std::uint64_t seed) {
  auto plant = std::make_unique<pcp::test::PlantDb>();
  QSqlDatabase db = plant->database();
  DemoOptions options;
  options.orders = kOrders;
  options.seed = seed;
  pcp::plantdb::seedDemoPlant(db, options);
  return plant;
}

// Collects the first column of each result row as text, in result order. Errors are not checked: a
// statement that fails to run yields an empty list, which then fails to match the expected values.
QStringList column(QSqlDatabase db, const char* sql) {
  QStringList values;
  QSqlQuery query(db);
  query.exec(flattenQualifiedNames(QString::fromLatin1(sql)));
  while (query.next()) values << query.value(0).toString();
  return values;
}

// Hashes every column of every row, ordered by key so the digest does not depend on storage order.
// Each value is followed by '|', so a row of 1 and 23 hashes as 1|23| and differs from a row of 12
// and 3, which hashes as 12|3|. A NULL hashes the same as an empty string.
QByteArray checksum(QSqlDatabase db, const char* table, const char* key) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  QSqlQuery query(db);
  query.exec(flattenQualifiedNames(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, key)));
  while (query.next()) {
    for (int i = 0; i < query.record().count(); ++i) hash.addData(query.value(i).toString().toUtf8() + '|');
  }
  return hash.result().toHex();
}

class DemoData : public ::testing::Test {
 protected:
  // Seeding runs once per suite; since the suite hooks are static, the fixture keeps a raw pointer
  // released from seededPlant and deletes it in TearDownTestSuite.
  static void SetUpTestSuite() { plant_ = seededPlant(7).release(); }
  static void TearDownTestSuite() {
    delete plant_;
    plant_ = nullptr;
  }
  static QSqlDatabase db() { return plant_->database(); }
  static inline pcp::test::PlantDb* plant_ = nullptr;
};

TEST_F(DemoData, WritesTheRequestedNumberOfOrdersConsistentWithTheKeys) {
  EXPECT_EQ(column(db(), "SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP"), QStringList{QString::number(kOrders)});
  // foreign_key_check returns one row per broken reference, so an empty list means every reference
  // resolves.
  EXPECT_TRUE(column(db(), "PRAGMA foreign_key_check").isEmpty());
  for (const char* child : {"ZELTA_PCP.ITEM_TABELA_PCP", "ZELTA_PCP.ORDEM_PRODUCAO", "ZELTA_PCP.ITEM_TABELA_PCP_INSUMO",
                            "ZELTA_PCP.HISTORICO_HORAS_TABELA_PCP", "ZELTA_PCP.LOTE_ENTRADA",
                            "ZELTA_PCP.TABELA_PCP_ENCERRAMENTO", "ZELTA_PCP.TABELA_PCP_MAE",
                            "ZELTA_PCP.TABELA_PCP_LIBERACAO", "ZELTA_PEC.PESAGEM_DESOSSA"}) {
    // Every listed child table must hold at least one row; the name is spliced in and converted
    // back to Latin-1 because column takes a C string.
    EXPECT_NE(column(db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(child).toLatin1().constData()),
              QStringList{QStringLiteral("0")})
        << child;
  }
}

TEST_F(DemoData, CoversEverySituationOperationAndProcessType) {
  const struct {
    const char* sql;
    QStringList expected;
  } cases[] = {
      {"SELECT DISTINCT SITUACAO FROM ZELTA_PCP.TABELA_PCP ORDER BY 1", {"A", "C", "P", "W", "X"}},
      {"SELECT DISTINCT OPERACAO FROM ZELTA_PCP.TABELA_PCP ORDER BY 1", {"C", "P", "R"}},
      {"SELECT DISTINCT ORIGEM FROM ZELTA_PCP.TABELA_PCP ORDER BY 1", {"E", "I", "M", "P", "T"}},
      {"SELECT DISTINCT L.TIPO_PROCESSO FROM ZELTA_PCP.TABELA_PCP T "
       "JOIN ZELTA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO ORDER BY 1",
       {"D", "E", "I", "M", "T"}},
      {"SELECT DISTINCT TIPO_ENCERRAMENTO FROM ZELTA_PCP.TABELA_PCP_ENCERRAMENTO ORDER BY 1", {"E", "F"}},
      {"SELECT DISTINCT SITUACAO FROM ZELTA_PCP.HISTORICO_HORAS_TABELA_PCP ORDER BY 1", {"A", "E", "P"}},
      {"SELECT COUNT(*) > 0 FROM ZELTA_PCP.TABELA_PCP WHERE DATA_PROGRAMACAO IS NULL", {"1"}},
      {"SELECT COUNT(*) > 0 FROM ZELTA_PCP.TABELA_PCP WHERE DATA_FECHAMENTO IS NOT NULL", {"1"}},
      {"SELECT MIN(N) >= 2 FROM (SELECT COUNT(*) N FROM ZELTA_PCP.TABELA_PCP "
       "WHERE ID_TABELA_PCP_MAE IS NOT NULL GROUP BY ID_TABELA_PCP_MAE)",
       {"1"}},
      {"SELECT COUNT(*) FROM ZELTA.CONFIG_ZELTA", {"1"}},
      {"SELECT COUNT(*) FROM ZELTA_PCP.PARAMETROS", {"2"}},
  };
  // Exact DISTINCT lists fail on both a missing and an unexpected code. SQLite returns comparisons
  // as 1 or 0, so the boolean cases expect "1"; the MIN(N) >= 2 case needs every mother order to
  // have at least two orders.
  for (const auto& c : cases) EXPECT_EQ(column(db(), c.sql), c.expected) << c.sql;
}

TEST_F(DemoData, OrdersAreScheduledAroundTheChosenDayOnTheirOwnCompanysLines) {
  const QDate today = DemoOptions().today;
  // MIN and MAX skip NULL programme dates, and joining them with '/' gives one row to split. The
  // values are compared as text against ISO dates, giving a window of 183 days either side of the
  // default today.
  const QStringList range =
      column(db(), "SELECT MIN(DATA_PROGRAMACAO) || '/' || MAX(DATA_PROGRAMACAO) FROM ZELTA_PCP.TABELA_PCP");
  ASSERT_EQ(range.size(), 1);
  EXPECT_GE(range[0].section('/', 0, 0), today.addDays(-183).toString(Qt::ISODate));
  EXPECT_LE(range[0].section('/', 1, 1), today.addDays(183).toString(Qt::ISODate));
  EXPECT_EQ(column(db(), "SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP T JOIN ZELTA_PCP.LINHA_PRODUCAO L "
                         "ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO WHERE L.CODIGO_EMPRESA <> T.CODIGO_EMPRESA"),
            QStringList{"0"});
}

// A second plant from seed 7 must match in every table count and in the digests of three tables,
// and one from seed 8 must differ in each digest.
TEST_F(DemoData, TheSameSeedGivesTheSamePlantAndAnotherSeedAnother) {
  const auto again = seededPlant(7);
  const auto other = seededPlant(8);
  QSqlDatabase againDb = again->database(), firstDb = db();
  EXPECT_EQ(pcp::plantdb::plantTableCounts(againDb), pcp::plantdb::plantTableCounts(firstDb));
  const struct {
    const char* table;
    const char* key;
  } tables[] = {{"ZELTA_PCP.TABELA_PCP", "ID_TABELA_PCP"},
                {"ZELTA_PCP.ITEM_TABELA_PCP", "ID_ITEM_TABELA_PCP"},
                {"ZELTA_PCP.ORDEM_PRODUCAO", "ID_ORDEM_PRODUCAO"}};
  for (const auto& t : tables) {
    EXPECT_EQ(checksum(again->database(), t.table, t.key), checksum(db(), t.table, t.key)) << t.table;
    EXPECT_NE(checksum(other->database(), t.table, t.key), checksum(db(), t.table, t.key)) << t.table;
  }
}

// Every input of the orders has a balance in its warehouse, enough but for
// one input per company, so the demo shows both a cost closing and a shortage.
TEST_F(DemoData, StockCoversTheInputsButOnePerCompany) {
  EXPECT_EQ(column(db(), "SELECT COUNT(*) FROM ZELTA_PCP.ITEM_TABELA_PCP_INSUMO I "
                         "JOIN ZELTA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = I.ID_TABELA_PCP "
                         "WHERE I.CODIGO_ALMOXARIFADO IS NOT NULL AND NOT EXISTS (SELECT 1 FROM ZELTA_MAT.SALDO_ESTOQUE S "
                         "WHERE S.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND S.CODIGO_MATERIAL = I.CODIGO_MATERIAL "
                         "AND S.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO)"),
            QStringList{"0"});
  EXPECT_EQ(column(db(), "SELECT COUNT(DISTINCT CODIGO_EMPRESA) = COUNT(DISTINCT CODIGO_EMPRESA || CODIGO_MATERIAL) "
                         "FROM ZELTA_MAT.SALDO_ESTOQUE WHERE QUANTIDADE = 1"),
            QStringList{"1"});
}

TEST_F(DemoData, SeedingAPlantThatHoldsDataIsRefused) {
  QSqlDatabase database = db();
  // Reseeding the populated suite plant must throw and leave the order count at 800.
  EXPECT_THROW(pcp::plantdb::seedDemoPlant(database, DemoOptions()), std::runtime_error);
  EXPECT_EQ(column(db(), "SELECT COUNT(*) FROM ZELTA_PCP.TABELA_PCP"), QStringList{QString::number(kOrders)});
}

TEST_F(DemoData, SequencesContinueAfterTheSeededKeys) {
  // The next value of the order sequence must be 801, one past the last seeded key; this call
  // advances the shared plant's sequence.
  const QStringList next = column(db(), "SELECT ORA_NEXTVAL('ZELTA_PCP__SQ_TABELA_PCP')");
  ASSERT_EQ(next.size(), 1);
  EXPECT_EQ(next[0].toInt(), kOrders + 1);
}

}  // namespace
