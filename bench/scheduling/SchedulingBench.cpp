// Opening the scheduling screen's orders of one line and month (its main
// query through the screen: dataset, calculated columns, enabling) against
// the same translated statement read with a raw QSqlQuery loop, in the same
// run, on the demo-sized and on the bench-sized plant; and the three
// customer-order lists against their raw statements on the bench plant. The bench plant takes
// minutes to generate: it is made once into the temporary folder and reused.
// PCP_BENCH_ORDERS sets a smaller bench plant where generating the full one
// takes too long.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>
#include <stdexcept>

#include "db/Connection.h"
#include "db/Query.h"
#include "module/Interaction.h"
#include "plantdb/PlantDatabase.h"
#include "plantdb/demo/DemoData.h"
#include "plantdb/server/ServerSide.h"
#include "scheduling/SchedulingScreen.h"
#include "support/Comparison.h"

namespace {

class SilentInteraction : public pcp::ui::Interaction {
 public:
  void warning(const QString&) override {}
  void error(const QString&) override {}
  void information(const QString&) override {}
  void messageBox(pcp::ui::MessageIcon, const QString&, const QString&) override {}
  bool askYesNo(const QString&) override { return false; }
  pcp::ui::Answer askYesNoCancel(const QString&) override { return pcp::ui::Answer::Cancel; }
  QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
  QString chooseOpenFile(const QString&, const QString&) override { return {}; }
  bool runModal(pcp::ui::ModalForm&) override { return false; }
};

const QString kPassword = QStringLiteral("senha-bench");

struct Plant {
  QString connection;
  int orders = 0;
};

// Opens (and the first time generates) a demo plant of `orders` orders with
// a fixed seed, logged in as the demo planner, with the clock on the demo's day.
Plant openPlant(int orders) {
  const pcp::plantdb::DemoOptions options{orders, 7, QDate(2025, 6, 16)};
  const QString path = QDir::temp().filePath(QStringLiteral("pcp-scheduling-bench-%1.db").arg(orders));
  const QString connection = QStringLiteral("scheduling_bench_%1").arg(orders);
  const bool exists = QFileInfo::exists(path);
  if (!exists) std::fprintf(stderr, "Generating %s (%d orders) ...\n", qPrintable(path), orders);
  QSqlDatabase db = pcp::plantdb::openPlantDatabase({path, connection});
  if (!exists) {
    pcp::plantdb::seedDemoPlant(db, options);
    pcp::plantdb::createUser(db, QStringLiteral("PLANEJADOR"), kPassword, 21, {1, 1});
  }
  pcp::plantdb::logIn(db, QStringLiteral("PLANEJADOR"), kPassword);
  pcp::plantdb::setServerClock(db, QDateTime(options.today, QTime(8, 0)));
  return {connection, orders};
}

void screenOpen(benchmark::State& state, const Plant* plant) {
  SilentInteraction person;
  pcp::scheduling::SchedulingScreen screen(pcp::db::Connection::adopt(plant->connection), person);
  screen.FormShow();
  screen.selecionarAba(pcp::scheduling::SchedulingTab::Programadas);
  for (auto _ : state) {
    screen.B_LocalizaClick();
    benchmark::DoNotOptimize(screen.MainTable().recordCount());
  }
  state.counters["rows"] = screen.MainTable().recordCount();
}

// Runs a translated statement with a raw QSqlQuery loop, every column of
// every row read.
void readRaw(benchmark::State& state, const QSqlDatabase& db, const QString& sql, const QVariantList& binds) {
  int rows = 0;
  for (auto _ : state) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) throw std::runtime_error(query.lastError().text().toStdString());
    for (int i = 0; i < binds.size(); ++i) query.bindValue(i, binds.at(i));
    if (!query.exec()) throw std::runtime_error(query.lastError().text().toStdString());
    rows = 0;
    const int columns = query.record().count();
    while (query.next()) {
      for (int column = 0; column < columns; ++column) {
        QVariant value = query.value(column);
        benchmark::DoNotOptimize(value);
      }
      ++rows;
    }
  }
  state.counters["rows"] = rows;
}

// The same statement as the screen sends it, read column by column.
void rawStatement(benchmark::State& state, const Plant* plant) {
  SilentInteraction person;
  pcp::scheduling::SchedulingScreen screen(pcp::db::Connection::adopt(plant->connection), person);
  screen.FormShow();
  screen.selecionarAba(pcp::scheduling::SchedulingTab::Programadas);
  pcp::db::Query translated(screen.connection(), screen.MainTable().sql());
  for (const char* name : {"TIPO", "SITUACAO", "ID_LINHA_PRODUCAO", "JANELA_INICIO", "JANELA_FIM", "PERIODO_INICIO",
                           "PERIODO_FIM", "MAE_INICIO", "MAE_FIM"}) {
    translated.bind(QLatin1String(name), screen.MainTable().param(QLatin1String(name)));
  }
  translated.exec();
  readRaw(state, QSqlDatabase::database(plant->connection), translated.raw().lastQuery(), translated.raw().boundValues());
}

const char* const kCustomerOrderLists[] = {"AProgramar", "EmProducao", "LiberarExpedicao"};

// One customer-order list read again through its dataset (the read-time
// production order text and percentages included).
void customerOrderList(benchmark::State& state, const Plant* plant, int page) {
  SilentInteraction person;
  pcp::scheduling::CustomerOrderProduction orders(pcp::db::Connection::adopt(plant->connection), person);
  const auto which = pcp::scheduling::CustomerOrderPage(page);
  for (auto _ : state) {
    orders.PageControl2Change(which);
    benchmark::DoNotOptimize(orders.dataset(which).recordCount());
  }
  state.counters["rows"] = orders.dataset(which).recordCount();
}

// The same list's statement as it is sent, read column by column.
void rawCustomerOrderList(benchmark::State& state, const Plant* plant, int page) {
  SilentInteraction person;
  const pcp::db::Connection connection = pcp::db::Connection::adopt(plant->connection);
  pcp::scheduling::CustomerOrderProduction orders(connection, person);
  pcp::db::Query translated(connection, orders.dataset(pcp::scheduling::CustomerOrderPage(page)).sql());
  translated.exec();
  readRaw(state, QSqlDatabase::database(plant->connection), translated.raw().lastQuery(), {});
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const Plant demo = openPlant(pcp::plantdb::DemoOptions::kDemoOrders);
  const int benchOrders = qEnvironmentVariableIntValue("PCP_BENCH_ORDERS");
  const Plant bench = openPlant(benchOrders > 0 ? benchOrders : pcp::plantdb::DemoOptions::kBenchOrders);
  std::vector<pcp::bench::Goal> goals;
  for (const Plant* plant : {&demo, &bench}) {
    const std::string size = std::to_string(plant->orders);
    const std::string raw = "BM_RawStatement/" + size;
    const std::string screen = "BM_ScreenOpen/" + size;
    benchmark::RegisterBenchmark(raw.c_str(), rawStatement, plant)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(screen.c_str(), screenOpen, plant)->Unit(benchmark::kMillisecond);
    // Per listed row only where rows outweigh the few fixed statements of a
    // locate (the demo plant lists some sixty).
    goals.push_back({screen, raw, 1.2, plant == &bench ? 15.0 : 0.0});
  }
  // The customer-order lists filter by no line: the bench plant's whole
  // company is what they read.
  for (int page = 0; page < pcp::scheduling::kCustomerOrderPageCount; ++page) {
    const std::string suffix = std::string(kCustomerOrderLists[page]) + "/" + std::to_string(bench.orders);
    const std::string raw = "BM_RawCustomerOrders/" + suffix;
    const std::string list = "BM_CustomerOrders/" + suffix;
    benchmark::RegisterBenchmark(raw.c_str(), rawCustomerOrderList, &bench, page)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(list.c_str(), customerOrderList, &bench, page)->Unit(benchmark::kMillisecond);
    goals.push_back({list, raw, 1.2, 0.0});
  }
  return pcp::bench::runAndCompare(argc, argv, goals);
}
