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
#include "support/BenchPlant.h"
#include "support/Comparison.h"
#include "support/RawStatement.h"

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


using pcp::bench::Plant;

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

void readRawEachIteration(benchmark::State& state, const Plant* plant, const pcp::bench::TranslatedStatement& statement) {
  const QSqlDatabase db = QSqlDatabase::database(plant->connection);
  int rows = 0;
  for (auto _ : state) rows = pcp::bench::readRaw(db, statement);
  state.counters["rows"] = rows;
}

// The same statement as the screen sends it, read column by column.
void rawStatement(benchmark::State& state, const Plant* plant) {
  SilentInteraction person;
  pcp::scheduling::SchedulingScreen screen(pcp::db::Connection::adopt(plant->connection), person);
  screen.FormShow();
  screen.selecionarAba(pcp::scheduling::SchedulingTab::Programadas);
  QVariantMap params;
  for (const char* name : {"TIPO", "SITUACAO", "ID_LINHA_PRODUCAO", "JANELA_INICIO", "JANELA_FIM", "PERIODO_INICIO",
                           "PERIODO_FIM", "MAE_INICIO", "MAE_FIM"}) {
    params.insert(QLatin1String(name), screen.MainTable().param(QLatin1String(name)));
  }
  readRawEachIteration(state, plant,
                       pcp::bench::translate(screen.connection(), screen.MainTable().sql(), params));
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
  readRawEachIteration(state, plant,
                       pcp::bench::translate(connection, orders.dataset(pcp::scheduling::CustomerOrderPage(page)).sql(), {}));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const Plant demo = pcp::bench::openDemoPlant();
  const Plant bench = pcp::bench::openLargePlant();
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
