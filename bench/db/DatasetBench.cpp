// Opening a dataset over 100k rows against reading the same rows with a raw
// QSqlQuery loop, in the same run. The ratio is what matters: opening a grid
// must cost about what reading the rows costs.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <stdexcept>

#include "db/Connection.h"
#include "db/Dataset.h"
#include "plantdb/PlantDatabase.h"
#include "support/Comparison.h"

namespace {

using pcp::db::FieldType;

// Both benchmarks check their row count against this, and it is reported as the "rows" counter so
// the comparison table can show time per row.
constexpr int kRows = 100'000;
// One connection is opened by main and shared by fillTable and both benchmarks, which look it up
// by this name.
const QString kConnectionName = QStringLiteral("dataset_bench");

// The columns of a typical order item: keys, codes, quantities, dates, a flag.
const QString kOracleSql = QStringLiteral(
    "SELECT ID_ITEM, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, PESO_LIQUIDO, "
    "DATA_PRODUCAO, DATA_VALIDADE, SITUACAO, ATIVO FROM ZELTA_PCP.BENCH_ITEM");
// The raw loop sends its text straight to the database, so it names the table as fillTable creates
// it, with a double underscore in place of the schema dot; the dataset is given kOracleSql as
// written.
const QString kSqliteSql = QString(kOracleSql).replace(QStringLiteral("ZELTA_PCP.BENCH_ITEM"),
                                                       QStringLiteral("ZELTA_PCP__BENCH_ITEM"));

// Throws with the driver's error text, so a failed setup stops the run instead of timing a broken
// table.
void run(QSqlQuery& query, const QString& sql) {
  if (!query.exec(sql)) throw std::runtime_error(query.lastError().text().toStdString());
}

void fillTable(const QSqlDatabase& db) {
  QSqlQuery query(db);
  // The columns are in the same order as the select list, since the INSERT below fills them by
  // position.
  run(query, QStringLiteral(
                 "CREATE TABLE ZELTA_PCP__BENCH_ITEM (ID_ITEM INTEGER PRIMARY KEY, ID_TABELA_PCP INTEGER, "
                 "SEQUENCIAL_PRODUTO INTEGER, DESCRICAO TEXT, QUANTIDADE REAL, PESO_LIQUIDO REAL, "
                 "DATA_PRODUCAO TEXT, DATA_VALIDADE TEXT, SITUACAO TEXT, ATIVO INTEGER)"));
  // All 100k inserts go in one transaction; otherwise SQLite commits each insert on its own and
  // generation slows down greatly.
  run(query, QStringLiteral("BEGIN"));
  query.prepare(QStringLiteral("INSERT INTO ZELTA_PCP__BENCH_ITEM VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  for (int i = 1; i <= kRows; ++i) {
    // Dates cycle over 365 days, e.g. i = 400 gives 400 % 365 = 35, so 2024-02-05, with validity
    // 90 days later on 2024-05-05.
    const QDate day = QDate(2024, 1, 1).addDays(i % 365);
    query.bindValue(0, i);
    // Groups items by integer division: i = 1..19 gives 1000, and i = 20..39 gives 1001.
    query.bindValue(1, 1000 + i / 20);
    query.bindValue(2, 50000 + i % 700);
    query.bindValue(3, QStringLiteral("Produto congelado %1 cx 20kg").arg(i % 700));
    // Quantities run from 0 to 96 × 12.5 = 1200, and weights below from 0 to 88 × 3.125 = 275.
    query.bindValue(4, (i % 97) * 12.5);
    query.bindValue(5, (i % 89) * 3.125);
    query.bindValue(6, day.toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
    query.bindValue(7, day.addDays(90).toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
    query.bindValue(8, QStringLiteral("A"));
    query.bindValue(9, i % 2);
    if (!query.exec()) throw std::runtime_error(query.lastError().text().toStdString());
  }
  run(query, QStringLiteral("COMMIT"));
}

// The dataset and its fields are set up once, outside the timed loop, so each iteration times only
// an open of all rows and its close.
void BM_DatasetOpen(benchmark::State& state) {
  const auto connection = pcp::db::Connection::adopt(kConnectionName);
  pcp::db::Dataset items(connection, kOracleSql);
  items.addFields({
      {QStringLiteral("ID_ITEM"), FieldType::Integer},
      {QStringLiteral("ID_TABELA_PCP"), FieldType::Integer},
      {QStringLiteral("SEQUENCIAL_PRODUTO"), FieldType::Integer},
      {QStringLiteral("DESCRICAO"), FieldType::Text},
      {QStringLiteral("QUANTIDADE"), FieldType::Number, QStringLiteral("Quantidade"), QStringLiteral(",0.000")},
      {QStringLiteral("PESO_LIQUIDO"), FieldType::Number},
      {QStringLiteral("DATA_PRODUCAO"), FieldType::Date},
      {QStringLiteral("DATA_VALIDADE"), FieldType::Date},
      {QStringLiteral("SITUACAO"), FieldType::Text},
      {QStringLiteral("ATIVO"), FieldType::Flag},
  });
  items.setKeyFields({QStringLiteral("ID_ITEM")});
  for (auto _ : state) {
    items.open();
    // The count is checked inside the loop, so a short read fails the run instead of looking fast.
    if (items.recordCount() != kRows) throw std::runtime_error("rows missing");
    items.close();
  }
  state.counters["rows"] = kRows;
}

// A new forward-only query per iteration, reading every column of every row; DoNotOptimize keeps
// the reads from being dropped.
void BM_RawQueryLoop(benchmark::State& state) {
  const QSqlDatabase db = QSqlDatabase::database(kConnectionName);
  for (auto _ : state) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    run(query, kSqliteSql);
    int rows = 0;
    while (query.next()) {
      // 10 is the number of columns in the select list.
      for (int column = 0; column < 10; ++column) {
        QVariant value = query.value(column);
        benchmark::DoNotOptimize(value);
      }
      ++rows;
    }
    if (rows != kRows) throw std::runtime_error("rows missing");
  }
  state.counters["rows"] = kRows;
}

BENCHMARK(BM_RawQueryLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DatasetOpen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt's SQL drivers need an application object to exist before any connection is opened.
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  pcp::plantdb::openPlantDatabase({dir.filePath(QStringLiteral("bench.db")), kConnectionName});
  fillTable(QSqlDatabase::database(kConnectionName));

  // Passes only if the dataset open's median CPU time is at most 1.2 times the raw loop's; the
  // returned status is 0 on pass and 1 otherwise.
  const int status = pcp::bench::runAndCompare(argc, argv, {{"BM_DatasetOpen", "BM_RawQueryLoop", 1.2}});
  // The connection is closed and removed before dir is destroyed and deletes the database file.
  QSqlDatabase::database(kConnectionName).close();
  QSqlDatabase::removeDatabase(kConnectionName);
  return status;
}
