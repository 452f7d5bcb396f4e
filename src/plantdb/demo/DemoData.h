#pragma once
// Fills an empty plant database with a made-up but consistent plant: two
// companies, a production line of every process type per company, families,
// products, materials, technical sheets, users and their permitted lines,
// parameters and configuration, and a year of production orders around a
// chosen day in every situation, with items, raw material, inputs, closings,
// production lots, hours history and mother orders.

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QPair>
#include <QStringList>
#include <QVector>
#include <cstdint>

namespace pcp::plantdb {

struct DemoOptions {
  // Number of production orders. kDemoOrders for the host's first run;
  // kBenchOrders for benchmarks.
  int orders = kDemoOrders;
  // Same seed, same plant: every key, date and quantity is derived from it.
  std::uint64_t seed = 1;
  // The demo's "today": orders are scheduled from half a year before it to
  // half a year after. Not read from the clock, so a seeded file is
  // reproducible; set the server clock to the same day to browse it.
  QDate today = QDate(2025, 6, 16);

  static constexpr int kDemoOrders = 3000;
  static constexpr int kBenchOrders = 1000000;
};

// Seeds the plant in one transaction on the open connection, which must hold
// the current schema and no plant data yet. Moves the plant sequences past
// the keys it wrote. Throws std::runtime_error on failure (nothing is kept).
void seedDemoPlant(QSqlDatabase& db, const DemoOptions& options);

// The database users the demo gives employees, permitted companies and lines
// to (upper case). The host creates the logins for them.
QStringList demoUserNames();

}  // namespace pcp::plantdb

namespace pcp::plantdb {

// Every table of the plant (flat names, as SQLite holds them) with its row
// count, in name order.
QVector<QPair<QString, qint64>> plantTableCounts(QSqlDatabase& db);

}  // namespace pcp::plantdb
