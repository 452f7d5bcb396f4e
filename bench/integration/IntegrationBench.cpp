// Building the production order document of an order with 500 items against
// reading the same translated statements with a raw QSqlQuery loop, in the
// same run. Target: the document costs at most twice the raw reads.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <stdexcept>

#include "support/Comparison.h"
#include "support/RawStatement.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "integration/OrdemProducaoSql.h"
#include "integration/WebhookDocuments.h"
#include "plantdb/PlantDatabase.h"

namespace {


namespace sql = pcp::integration::ordem_producao_sql;

constexpr int kItems = 500;
const QString kBenchConnection = QStringLiteral("integration_bench");

// Statements go through the application's own Query::execute with named binds, in the
// schema-dotted form the application uses.
void runBench(const pcp::db::Connection& connection, const QString& statement, const QVariantMap& binds = {}) {
  pcp::db::Query::execute(connection, statement, binds);
}

// Fills one company, one line of process type 'D' with one process, order 1, and 40 materials.
// Each of the 500 items gets a product, an order item, an input lot and two input rows. Only the
// first 20 items also get a production order and a weighing.
void fillOrder(const pcp::db::Connection& c) {
  // BEGIN and COMMIT go through a plain QSqlQuery on the same database, with their results
  // unchecked.
  QSqlQuery(c.database()).exec(QStringLiteral("BEGIN"));
  runBench(c, "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Bench')");
  runBench(c, "INSERT INTO ZELTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, TIPO_PROCESSO, CODIGO_EMPRESA)"
              " VALUES (1, 'Desossa', 'D', 1)");
  runBench(c, "INSERT INTO ZELTA_PCP.PROCESSO (ID_PROCESSO, DESCRICAO) VALUES (1, 'Corte')");
  runBench(c, "INSERT INTO ZELTA_PCP.LINHA_PRODUCAO_PROCESSO (ID_LINHA_PRODUCAO, ID_PROCESSO, SEQUENCIA) VALUES (1, 1, 1)");
  runBench(c, "INSERT INTO ZELTA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, DATA_PROGRAMACAO)"
              " VALUES (1, 1, 1, '2026-12-10 06:00:00')");
  // Material codes are the strings "1" to "40", which the items below cycle through.
  for (int m = 1; m <= 40; ++m) {
    runBench(c, "INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_ALMOXARIFADO) VALUES (:M, 'Material', 1)",
             {{"M", QString::number(m)}});
  }
  for (int i = 1; i <= kItems; ++i) {
    // Example for i = 7: C is "10007", M is "8" (1 + 7 % 40), A is 4 (1 + 7 % 4), and P is 17.0
    // (10 + 7 % 13). The product, item and lot all use id 7.
    const QVariantMap binds = {{"I", i}, {"C", QString::number(10000 + i)}, {"M", QString::number(1 + i % 40)},
                               {"A", 1 + i % 4}, {"P", 10.0 + i % 13}};
    // :C fills both the product code and its description.
    runBench(c, "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL,"
                " CODIGO_ALMOXARIFADO) VALUES (:I, :C, :C, :M, :A)", binds);
    runBench(c, "INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO,"
                " ID_PROCESSO) VALUES (:I, 1, :I, 1)", binds);
    runBench(c, "INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_TABELA_PCP, ID_ITEM_TABELA_PCP,"
                " SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, PESO) VALUES (:I, 1, :I, :I, :A, :P)", binds);
    // Adds two input rows per product, one for each especie, each from a copy of binds plus E.
    for (const char* especie : {"E", "I"}) {
      QVariantMap input = binds;
      input.insert("E", QString::fromLatin1(especie));
      runBench(c, "INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP_INSUMO (ID_TABELA_PCP, SEQUENCIAL_PRODUTO, CODIGO_MATERIAL,"
                  " ESPECIE, CONSUMO_REAL, CODIGO_ALMOXARIFADO) VALUES (1, :I, :M, :E, 1.5, :A)", input);
    }
    // Only items 1 to 20 get a production order and a weighing, so the document covers items both
    // with and without them.
    if (i <= 20) {
      runBench(c, "INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO,"
                  " ID_PROCESSO) VALUES (:I, 1, :I, 1)", binds);
      runBench(c, "INSERT INTO ZELTA_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, PESO)"
                  " VALUES (:I, :I, :P)", binds);
    }
  }
  QSqlQuery(c.database()).exec(QStringLiteral("COMMIT"));
}



// A statement as the dialect translates it, with its positional values.
pcp::bench::TranslatedStatement translated(const pcp::db::Connection& c, const sql::DocumentQuery& statement,
                                           const QVariantMap& binds) {
  // Uses the statement's text only; the binds are given by the caller.
  return pcp::bench::translate(c, statement.sql, binds);
}

// Every statement is translated once, before timing. Each iteration then reads the header, raw
// material, general inputs and products, then the input statement once per product, and finally
// consolidated consumption. The binds match the order and the 'D' line that fillOrder wrote.
void BM_RawStatements(benchmark::State& state) {
  const auto c = pcp::db::Connection::adopt(kBenchConnection);
  const QVariantMap binds = {{"ID_TABELA_PCP", 1}, {"TIPO_PROCESSO", QStringLiteral("D")}};
  const pcp::bench::TranslatedStatement header = translated(c, sql::dadosOrdemProducao(), binds);
  const pcp::bench::TranslatedStatement materia = translated(c, sql::materiaPrima(), binds);
  const pcp::bench::TranslatedStatement insumos = translated(c, sql::insumosGerais(), binds);
  const pcp::bench::TranslatedStatement produtos = translated(c, sql::produtos(), binds);
  const pcp::bench::TranslatedStatement consumo = translated(c, sql::consumoConsolidado(), binds);
  QVariantMap inputBinds = binds;
  // The input statement is translated once with this value, and the value is replaced for each
  // product in the loop below.
  inputBinds.insert("SEQUENCIAL_PRODUTO", 1);
  const pcp::bench::TranslatedStatement inputs = translated(c, sql::itemProdutoInsumo(), inputBinds);
  const QSqlDatabase db = c.database();
  for (auto _ : state) {
    pcp::bench::readRaw(db, header);
    pcp::bench::readRaw(db, materia);
    pcp::bench::readRaw(db, insumos);
    QList<QVariant> products;
    // Throws unless the products statement returns all 500 items; the values gathered into
    // products then drive the input reads.
    if (pcp::bench::readRaw(db, produtos, &products, 5) != kItems) throw std::runtime_error("products missing");
    for (const QVariant& product : products) {
      // The per-product copy leaves inputs unchanged for the next product and iteration.
      pcp::bench::TranslatedStatement one = inputs;
      one.binds[one.binds.size() - 1] = product;  // :SEQUENCIAL_PRODUTO is the last parameter
      pcp::bench::readRaw(db, one);
    }
    pcp::bench::readRaw(db, consumo);
  }
  state.counters["rows"] = kItems;
}

void BM_BuildDocument(benchmark::State& state) {
  const auto c = pcp::db::Connection::adopt(kBenchConnection);
  // The document object is built once; each iteration builds order "1" again and serializes it to
  // JSON, so serialization is timed as well.
  pcp::integration::TOrdem_Producao document(c);
  for (auto _ : state) {
    const QByteArray text = document.build(QStringLiteral("1")).toJson();
    benchmark::DoNotOptimize(text);
  }
  state.counters["rows"] = kItems;
}

BENCHMARK(BM_RawStatements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildDocument)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  pcp::plantdb::openPlantDatabase({dir.filePath(QStringLiteral("bench.db")), kBenchConnection});
  fillOrder(pcp::db::Connection::adopt(kBenchConnection));

  // Passes only if building the document takes at most twice the raw reads' median CPU time; the
  // status is 0 on pass and 1 otherwise.
  const int status = pcp::bench::runAndCompare(argc, argv, {{"BM_BuildDocument", "BM_RawStatements", 2.0}});
  // The connection is closed and removed before dir is destroyed and deletes bench.db.
  QSqlDatabase::database(kBenchConnection).close();
  QSqlDatabase::removeDatabase(kBenchConnection);
  return status;
}
