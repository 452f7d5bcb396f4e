#include "plantdb/demo/DemoData.h"

#include "plantdb/demo/DemoCatalog.h"
#include "plantdb/demo/DemoOrders.h"
#include "plantdb/demo/DemoRandom.h"
#include "plantdb/schema/Ddl.h"
#include "plantdb/server/Sequences.h"
#include "plantdb/server/Sqlite.h"

#include <stdexcept>

namespace pcp::plantdb {

QStringList demoUserNames() { return {"PLANEJADOR", "SUPERVISOR", "OPERADOR"}; }

void seedDemoPlant(QSqlDatabase& db, const DemoOptions& options) {
  if (options.orders < 0 || !options.today.isValid()) throw std::invalid_argument("invalid demo options");
  sqlite3* handle = server::sqliteHandle(db);
  {
    server::Statement companies(handle, schema::flattenQualifiedNames("SELECT COUNT(*) FROM ZELTA_FIS.EMPRESA").toStdString());
    if (companies.step() && companies.integer(0) > 0) {
      throw std::runtime_error("the plant database already holds data; demo data goes into an empty one");
    }
  }
  server::execute(handle, "BEGIN IMMEDIATE");
  try {
    demo::DemoRandom random(options.seed);
    const demo::DemoCatalog catalog = demo::seedCatalog(handle, options.today);
    demo::seedOrders(handle, catalog, random, options.orders);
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
