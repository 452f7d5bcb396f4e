#include "plantdb/demo/DemoData.h"

#include "plantdb/demo/DemoCatalog.h"
#include "plantdb/demo/DemoCustomerOrders.h"
#include "plantdb/demo/DemoOrders.h"
#include "plantdb/demo/DemoRandom.h"
#include "plantdb/schema/Ddl.h"
#include "plantdb/server/Sequences.h"
#include "plantdb/server/Sqlite.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace pcp::plantdb {

QStringList demoUserNames() { return {"PLANEJADOR", "SUPERVISOR", "OPERADOR"}; }

namespace {

// Secondary indexes are dropped while the rows go in and built once at the
// end: a million orders insert far faster into bare tables.
class DeferredIndexes {
 public:
  explicit DeferredIndexes(sqlite3* db) : db_(db) {
    server::Statement list(db, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
    while (list.step()) indexes_.push_back({list.text(0), list.text(1)});
    for (const auto& index : indexes_) {
      // Names come from the database's own catalog.
      server::execute(db_, QStringLiteral("DROP INDEX \"%1\"").arg(index.first).toStdString());
    }
  }
  void rebuild() {
    for (const auto& index : indexes_) server::execute(db_, index.second.toStdString());
  }

 private:
  sqlite3* db_;
  std::vector<std::pair<QString, QString>> indexes_;
};

// For the one big transaction on a WAL file: the rollback journal, which
// leaves the new pages out of any journal instead of writing every one of
// them twice (to the log, then to the file). WAL is put back afterwards.
class BulkLoadSettings {
 public:
  explicit BulkLoadSettings(sqlite3* db) : db_(db) {
    {
      server::Statement mode(db, "PRAGMA journal_mode");
      wal_ = mode.step() && mode.text(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    }
    // Refused while another connection has the file open; then the load
    // simply stays in WAL.
    if (wal_) sqlite3_exec(db_, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
  }
  ~BulkLoadSettings() {
    if (wal_) sqlite3_exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  }
  BulkLoadSettings(const BulkLoadSettings&) = delete;
  BulkLoadSettings& operator=(const BulkLoadSettings&) = delete;

 private:
  sqlite3* db_;
  bool wal_ = false;
};

// Twice what the orders plan to consume of each input in its warehouse, so a
// cost closing goes through, but for the first input of each company, left
// at one unit: closing an order that consumes it shows the shortage list.
void seedStockBalances(sqlite3* handle) {
  server::execute(handle, R"(
INSERT INTO ZELTA_MAT__SALDO_ESTOQUE (CODIGO_EMPRESA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE)
SELECT T.CODIGO_EMPRESA, I.CODIGO_MATERIAL, I.CODIGO_ALMOXARIFADO, ROUND(SUM(COALESCE(I.CONSUMO_PREVISTO, 0)) * 2, 3)
  FROM ZELTA_PCP__ITEM_TABELA_PCP_INSUMO I
  JOIN ZELTA_PCP__TABELA_PCP T ON T.ID_TABELA_PCP = I.ID_TABELA_PCP
 WHERE I.CODIGO_MATERIAL IS NOT NULL AND I.CODIGO_ALMOXARIFADO IS NOT NULL AND T.CODIGO_EMPRESA IS NOT NULL
 GROUP BY T.CODIGO_EMPRESA, I.CODIGO_MATERIAL, I.CODIGO_ALMOXARIFADO)");
  server::execute(handle, R"(
UPDATE ZELTA_MAT__SALDO_ESTOQUE SET QUANTIDADE = 1
 WHERE CODIGO_MATERIAL = (SELECT MIN(S.CODIGO_MATERIAL) FROM ZELTA_MAT__SALDO_ESTOQUE S
                           WHERE S.CODIGO_EMPRESA = ZELTA_MAT__SALDO_ESTOQUE.CODIGO_EMPRESA))");
}

}  // namespace

void seedDemoPlant(QSqlDatabase& db, const DemoOptions& options) {
  if (options.orders < 0 || !options.today.isValid()) throw std::invalid_argument("invalid demo options");
  sqlite3* handle = server::sqliteHandle(db);
  {
    server::Statement companies(handle, schema::flattenQualifiedNames("SELECT COUNT(*) FROM ZELTA_FIS.EMPRESA").toStdString());
    if (companies.step() && companies.integer(0) > 0) {
      throw std::runtime_error("the plant database already holds data; demo data goes into an empty one");
    }
  }
  const BulkLoadSettings settings(handle);
  server::execute(handle, "BEGIN IMMEDIATE");
  try {
    DeferredIndexes indexes(handle);
    demo::DemoRandom random(options.seed);
    const demo::DemoCatalog catalog = demo::seedCatalog(handle, options.today);
    demo::seedOrders(handle, catalog, random, options.orders);
    demo::seedCustomerOrderProduction(handle);
    seedStockBalances(handle);
    indexes.rebuild();
    server::advanceSequencesPastData(handle);
    server::execute(handle, "COMMIT");
  } catch (...) {
    sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

QVector<QPair<QString, qint64>> plantTableCounts(QSqlDatabase& db) {
  sqlite3* handle = server::sqliteHandle(db);
  QStringList tables;
  {
    server::Statement list(handle, "SELECT name FROM sqlite_master WHERE type = 'table' "
                                   "AND name NOT LIKE 'sqlite_%' ORDER BY name");
    while (list.step()) tables << list.text(0);
  }
  QVector<QPair<QString, qint64>> counts;
  for (const QString& table : tables) {
    // Names come from the database's own catalog.
    server::Statement count(handle, QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table).toStdString());
    counts.append({table, count.step() ? count.integer(0) : 0});
  }
  return counts;
}

}  // namespace pcp::plantdb
