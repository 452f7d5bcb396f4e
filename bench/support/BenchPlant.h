#pragma once
// The plants the benchmarks read: a demo plant of a given number of orders,
// generated once (fixed seed) into the temporary folder under the
// benchmark's own name and reused, logged in as the demo planner, with the
// server clock on the demo's day.

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QString>
#include <cstdio>

#include "plantdb/PlantDatabase.h"
#include "plantdb/demo/DemoData.h"
#include "plantdb/server/ServerSide.h"

namespace pcp::bench {

struct BenchPlant {
  QString connection;
  int orders = 0;
};

inline BenchPlant openBenchPlant(const QString& benchmark, int orders) {
  const plantdb::DemoOptions options{orders, 7, QDate(2025, 6, 16)};
  const QString path = QDir::temp().filePath(QStringLiteral("pcp-%1-bench-%2.db").arg(benchmark).arg(orders));
  const QString connection = QStringLiteral("%1_bench_%2").arg(benchmark).arg(orders);
  const QString password = QStringLiteral("senha-bench");
  const bool exists = QFileInfo::exists(path);
  if (!exists) std::fprintf(stderr, "Generating %s (%d orders) ...\n", qPrintable(path), orders);
  QSqlDatabase db = plantdb::openPlantDatabase({path, connection});
  if (!exists) {
    plantdb::seedDemoPlant(db, options);
    plantdb::createUser(db, QStringLiteral("PLANEJADOR"), password, 21, {1, 1});
  }
  plantdb::logIn(db, QStringLiteral("PLANEJADOR"), password);
  plantdb::setServerClock(db, QDateTime(options.today, QTime(8, 0)));
  return {connection, orders};
}

}  // namespace pcp::bench
