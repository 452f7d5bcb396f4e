// Opening an order of 500 items through the detail form's items page (the
// items query with its joins, computed columns and package calls, the
// display formats, the grid's grouping model) against the same translated
// statement read with a raw QSqlQuery loop, in the same run, on the demo
// plant and on the bench plant. The 500 items are added inside a
// transaction that is never committed, so the plant files stay as they
// were. PCP_BENCH_ORDERS sets a smaller bench plant.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>
#include <memory>
#include <stdexcept>

#include "db/Connection.h"
#include "db/DatasetModel.h"
#include "db/Query.h"
#include "detail/ItensPage.h"
#include "detail/OrderDetailForm.h"
#include "module/Interaction.h"
#include "plantdb/demo/DemoData.h"
#include "scheduling/SchedulingScreen.h"
#include "scheduling/widgets/GroupingProxyModel.h"
#include "support/BenchPlant.h"
#include "support/Comparison.h"
#include "support/RawStatement.h"

namespace {

constexpr int kItems = 500;
// The person: silent, and the order detail form's display runs the body.
class BenchInteraction : public pcp::ui::Interaction {
 public:
  void warning(const QString&) override {}
  void error(const QString&) override {}
  void information(const QString&) override {}
  void messageBox(pcp::ui::MessageIcon, const QString&, const QString&) override {}
  bool askYesNo(const QString&) override { return false; }
  pcp::ui::Answer askYesNoCancel(const QString&) override { return pcp::ui::Answer::No; }
  QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
  QString chooseOpenFile(const QString&, const QString&) override { return {}; }
  bool runModal(pcp::ui::ModalForm&) override {
    if (whileShown) whileShown();
    return false;
  }
  std::function<void()> whileShown;
};

using pcp::bench::Plant;

void exec(QSqlDatabase& db, const QString& sql) {
  QSqlQuery query(db);
  if (!query.exec(sql)) throw std::runtime_error(query.lastError().text().toStdString());
}

// The scheduling screen on its first line's scheduled orders, the detail
// form open on the first of them with 500 items of the plant's products
// (some for a sales order) added uncommitted; `body` runs while it shows.
// salesOrderShare: one item in that many is for a sales order (0: none).
void withLargeOrder(const Plant& plant, int salesOrderShare,
                    const std::function<void(pcp::detail::ItensPage&)>& body) {
  QSqlDatabase db = QSqlDatabase::database(plant.connection);
  BenchInteraction person;
  auto connection = pcp::db::Connection::adopt(plant.connection);
  pcp::scheduling::SchedulingScreen screen(connection, person);
  screen.FormShow();
  screen.selecionarAba(pcp::scheduling::SchedulingTab::Programadas);
  screen.B_LocalizaClick();
  if (screen.MainTable().isEmpty()) throw std::runtime_error("the bench plant lists no order");
  auto form = std::make_unique<pcp::detail::OrderDetailForm>(screen);
  auto page = std::make_unique<pcp::detail::ItensPage>(*form);
  pcp::detail::ItensPage& itens = *page;
  form->addPage(std::move(page));
  const qlonglong order = screen.MainTable().integer(QStringLiteral("ID_TABELA_PCP"));
  exec(db, QStringLiteral("BEGIN"));
  exec(db, QStringLiteral(
               "INSERT INTO ZELTA_PCP__ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, CODIGO_EMPRESA, "
               "SEQUENCIAL_PRODUTO, ID_PARAMETRO_LOTE, SITUACAO, QUANTIDADE_PRODUZIR, TIPO_UNIDADE_MEDIDA, "
               "PRIORIDADE_PRODUCAO, ID_ORDEM_VENDA, ID_IDIOMA, SIF, TURNO1) "
               "WITH RECURSIVE N(K) AS (SELECT 1 UNION ALL SELECT K + 1 FROM N WHERE K < %1), "
               "P AS (SELECT SEQUENCIAL_PRODUTO, ROW_NUMBER() OVER (ORDER BY SEQUENCIAL_PRODUTO) - 1 R, "
               "COUNT(*) OVER () C FROM ZELTA_VEN__PRODUTO), "
               "OV AS (SELECT MIN(ID_ORDEM_VENDA) ID FROM ZELTA_VEN__ORDEM_VENDA) "
               "SELECT (SELECT MAX(ID_ITEM_TABELA_PCP) FROM ZELTA_PCP__ITEM_TABELA_PCP) + K, %2, 1, "
               "P.SEQUENCIAL_PRODUTO, NULL, CASE K % 3 WHEN 0 THEN 'C' ELSE 'A' END, K * 1.5, "
               "CASE K % 2 WHEN 0 THEN 'U' ELSE 'P' END, K, CASE WHEN %3 > 0 AND K % %3 = 0 THEN OV.ID END, 1, 1234, "
               "K % 2 FROM N JOIN P ON P.R = K % P.C CROSS JOIN OV")
                   .arg(kItems)
                   .arg(order)
                   .arg(salesOrderShare));
  person.whileShown = [&] { body(itens); };
  try {
    form->AlteraRegistro(screen.MainTable());
  } catch (...) {
    exec(db, QStringLiteral("ROLLBACK"));
    throw;
  }
  exec(db, QStringLiteral("ROLLBACK"));
}

void pageOpen(benchmark::State& state, const Plant* plant, int salesOrderShare) {
  int rows = 0;
  withLargeOrder(*plant, salesOrderShare, [&](pcp::detail::ItensPage& itens) {
    pcp::db::DatasetModel model(itens.Q_ItemTabelaPCP);
    pcp::scheduling::widgets::GroupingProxyModel grouping;
    grouping.setSourceModel(&model);
    const pcp::db::Dataset& items = itens.Q_ItemTabelaPCP;
    grouping.setGroupKey(
        [&items](const QModelIndex& row) { return items.value(row.row(), QStringLiteral("DESCRICAO_PROCESSO")); });
    for (auto _ : state) {
      itens.abrirItens();
      benchmark::DoNotOptimize(grouping.rowCount());
      for (int row = 0; row < model.rowCount(); ++row) {
        QVariant shown = model.index(row, model.columnOf("SALDO_CONTRATO")).data();
        benchmark::DoNotOptimize(shown);
      }
    }
    rows = itens.Q_ItemTabelaPCP.recordCount();
  });
  state.counters["rows"] = rows;
}

// The same statement as the page sends it, read column by column.
void rawStatement(benchmark::State& state, const Plant* plant, int salesOrderShare) {
  int rows = 0;
  withLargeOrder(*plant, salesOrderShare, [&](pcp::detail::ItensPage& itens) {
    const pcp::db::Dataset& items = itens.Q_ItemTabelaPCP;
    QVariantMap params;
    for (const char* name : {"ID_TABELA_PCP", "ID_LINHA_PRODUCAO", "TIPO_ORDEM", "CODIGO_EMPRESA"}) {
      params.insert(QLatin1String(name), items.param(QLatin1String(name)));
    }
    const pcp::bench::TranslatedStatement statement = pcp::bench::translate(items.connection(), items.sql(), params);
    const QSqlDatabase db = QSqlDatabase::database(plant->connection);
    for (auto _ : state) rows = pcp::bench::readRaw(db, statement);
  });
  state.counters["rows"] = rows;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const Plant demo = pcp::bench::openDemoPlant();
  const Plant bench = pcp::bench::openLargePlant();
  std::vector<pcp::bench::Goal> goals;
  // A quarter of the items for a sales order, and none: the planned total of
  // a sales order is the package's sum over that sales order's production
  // orders, read for every such item.
  for (const Plant* plant : {&demo, &bench}) {
    for (const int share : {4, 0}) {
      const std::string suffix = (share ? "/" : "/SemOrdemVenda/") + std::to_string(plant->orders);
      const std::string raw = "BM_RawItems" + suffix;
      const std::string page = "BM_ItemsPageOpen" + suffix;
      benchmark::RegisterBenchmark(raw.c_str(), rawStatement, plant, share)->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(page.c_str(), pageOpen, plant, share)->Unit(benchmark::kMillisecond);
      goals.push_back({page, raw, 1.5, 0.0});
    }
  }
  return pcp::bench::runAndCompare(argc, argv, goals);
}
