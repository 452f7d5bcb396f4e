// The customer-order tab end to end through the real window: tick, schedule
// into the production order the search answers, open a customer order's
// production details from its "OP" button, release for shipping, print.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>

#include "CustomerOrderFixture.h"
#include "WidgetTestInput.h"
#include "editors/CustomerOrderDetails.h"
#include "editors/CustomerOrderDetailsView.h"
#include "framework/search/SearchForm.h"
#include "module/LanguageDispatcher.h"
#include "plantdb/demo/DemoData.h"
#include "plantdb/server/ServerSide.h"
#include "scheduling/SchedulingView.h"
#include "scheduling/widgets/ButtonColumnDelegate.h"
#include "scheduling/widgets/ProxyChain.h"

namespace pcp::test {
namespace {

using scheduling::CustomerOrderPage;
using scheduling::SchedulingTab;

// The window with the details dialog plugged in and the test's own search.
std::unique_ptr<scheduling::SchedulingView> customerOrderWindow(const db::Connection& connection,
                                                                ScriptedInteraction& person,
                                                                framework::SearchForm& search) {
  // Plugs the details factory into the screen's forms so the OP buttons can open the details; the
  // second test builds a screen without it.
  auto screen = std::make_unique<scheduling::SchedulingScreen>(connection, person);
  scheduling::SchedulingForms forms;
  forms.customerOrderDetails = editors::customerOrderDetailsFactory();
  screen->setForms(std::move(forms));
  // Points the customer-order page at the caller's search form, so a test can script which
  // production order the search answers.
  screen->customerOrders().setSearchForm(&search);
  auto view = std::make_unique<scheduling::SchedulingView>(std::move(screen));
  view->resize(1280, 720);
  view->show();
  view->showTabOfFirstLine(SchedulingTab::ProducaoEncomenda);
  // Processes pending events so the tab's grids are laid out before a test reads or clicks them.
  QApplication::processEvents();
  return view;
}

// The grid's index of a row of its list.
QModelIndex shownIndex(scheduling::SchedulingView& view, CustomerOrderPage page, int row, const QString& field) {
  // Rows are addressed by dataset row, not grid row. The code walks the proxy chain down to the
  // DatasetModel at its bottom, takes the named field's cell there and maps it back up through
  // every proxy, so the index fits the grouped grid.
  QTreeView* grid = view.customerGrid(page);
  const QAbstractItemModel* top = grid->model();
  const QAbstractItemModel* bottom = top;
  while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(bottom)) bottom = proxy->sourceModel();
  const auto* model = static_cast<const db::DatasetModel*>(bottom);
  return scheduling::widgets::mapUpTo(model->index(row, model->columnOf(field)), top);
}

class CustomerOrderWindow : public CustomerOrderFixture {
 protected:
  // Customer order 12 waits to be scheduled with 100 of picanha. Order 13 is already in production
  // order 1, where one lot of 18 was made against its 20 units. The server clock is fixed so
  // date-dependent queries answer the same on every run.
  CustomerOrderWindow() {
    addOrder(OrderRow::of(1).comProgramacao(dia(15)));
    addPedido(12, "PL");
    addItemPedido(12, 12, kPicanha, 100);
    addPedido(13, "PR", 501);
    addItemPedido(30, 13, kMaminha, 20, "U");
    addItemOp(101, 1, 13, kMaminha, 20, "U");
    addLote(101, 18);
    QSqlDatabase db = plant.database();
    plantdb::setServerClock(db, QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
  }
  framework::SearchForm search{person, connection};
};

TEST_F(CustomerOrderWindow, ScheduleOpenTheDetailsReleaseAndPrintThroughTheWindow) {
  auto view = customerOrderWindow(connection, person, search);
  scheduling::SchedulingScreen& s = view->screen();
  ASSERT_EQ(s.activeTab(), SchedulingTab::ProducaoEncomenda);
  ASSERT_EQ(view->customerPages()->currentIndex(), int(CustomerOrderPage::AProgramar));
  QTreeView* toSchedule = view->customerGrid(CustomerOrderPage::AProgramar);
  EXPECT_TRUE(toSchedule->isExpanded(toSchedule->model()->index(0, 0))) << "grouped and open";
  EXPECT_EQ(view->programarButton()->toolTip(), QStringLiteral("Programar encomenda na OP"));

  db::Dataset& items = s.customerOrders().Q_PEAProgramar();
  // The order item is found by its key rather than its position, since the grid groups its rows.
  const int row = items.findRow({QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")}, {12});
  ASSERT_GE(row, 0);
  // Ticks the row through the top model with the check-state role, as a click would; the assertion
  // after it proves the tick reached the dataset through the proxies.
  toSchedule->model()->setData(shownIndex(*view, CustomerOrderPage::AProgramar, row, QStringLiteral("SELECIONADO")),
                               Qt::Checked, Qt::CheckStateRole);
  ASSERT_EQ(items.value(row, QStringLiteral("SELECIONADO")).toInt(), 1);
  // Queued before the click, because the search opens modally: it answers by choosing its first
  // production order and confirming.
  person.answerModal([this](ui::ModalForm&) {
    search.setCurrentRow(0);
    search.B_OKClick();
    return true;
  });
  view->programarButton()->click();
  // A scheduled item leaves the to-schedule list, and its production-order item gets the order
  // item's full 100 as the quantity to produce.
  EXPECT_EQ(items.findRow({QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")}, {12}), -1) << "the list was read again";
  EXPECT_EQ(value(QStringLiteral("SELECT QUANTIDADE_PRODUZIR FROM ZELTA_PCP.ITEM_TABELA_PCP "
                                 "WHERE ID_TABELA_PCP = 1 AND SEQUENCIAL_PEDIDO = 12"))
                .toDouble(),
            100.0);

  // In production: the "OP" button opens the customer order's details.
  view->customerPages()->setCurrentIndex(int(CustomerOrderPage::EmProducao));
  QApplication::processEvents();
  QTreeView* inProduction = view->customerGrid(CustomerOrderPage::EmProducao);
  const QModelIndex op = shownIndex(*view, CustomerOrderPage::EmProducao, 0, QStringLiteral("ID_TABELA_PCP"));
  ASSERT_TRUE(op.isValid());
  int detailRows = -1;
  // Builds the details dialog itself to count its rows, then returns false; the form name shows
  // that the OP cell opened the details form.
  person.answerModal([&](ui::ModalForm& form) {
    EXPECT_EQ(form.formName(), QStringLiteral("TF_ProgramacaoOrdemProducaoDetalheEncomenda"));
    auto dialog = form.createDialog(view.get());
    dialog->show();
    detailRows = static_cast<editors::CustomerOrderDetailsView*>(dialog.get())->grid()->model()->rowCount();
    return false;
  });
  click(inProduction->viewport(), inProduction->visualRect(op).center());
  EXPECT_EQ(detailRows, 1);

  // Release: every order ticked, the incomplete one confirmed.
  view->customerPages()->setCurrentIndex(int(CustomerOrderPage::LiberarExpedicao));
  QApplication::processEvents();
  view->findChild<QPushButton*>(QStringLiteral("btnPELiberarExpedicaoMarcarTodos"))->click();
  // The Yes is queued for the confirmation that the release asks before releasing order 13.
  person.answerYesNo(true);
  view->liberarButton()->click();
  // Only order 13 is named in the success text, and its production situation becomes FI; with
  // nothing left to release, the button is disabled.
  EXPECT_EQ(person.lastText(), QStringLiteral("Pedido(s) 13 liberado(s) para expedição com sucesso!"));
  EXPECT_EQ(value(QStringLiteral("SELECT SITUACAO_PRODUCAO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 13")).toString(),
            QStringLiteral("FI"));
  EXPECT_FALSE(view->liberarButton()->isEnabled()) << "nothing left to release";

  // "Imprime" shows the current order's sheet in the preview.
  view->showTab(SchedulingTab::Programadas);
  // Printing works on the current order of the scheduled tab, so that tab must have a current row.
  ASSERT_GE(s.MainTable().currentRow(), 0);
  // The preview is closed at once; only its opening is checked.
  person.answerModal([](ui::ModalForm&) { return false; });
  view->action(framework::BrowseCommand::Print)->trigger();
  EXPECT_EQ(person.modalFormsOpened().last(), QStringLiteral("TF_Preview"));
}

TEST_F(CustomerOrderWindow, WithoutTheDetailsPluggedInTheOPButtonsAreDisabled) {
  // Built without setForms, so the screen has no details factory.
  auto view = std::make_unique<scheduling::SchedulingView>(std::make_unique<scheduling::SchedulingScreen>(connection, person));
  view->show();
  view->showTabOfFirstLine(SchedulingTab::ProducaoEncomenda);
  view->customerPages()->setCurrentIndex(int(CustomerOrderPage::EmProducao));
  EXPECT_FALSE(view->opButtons(CustomerOrderPage::EmProducao)->buttonsEnabled());
  QTreeView* grid = view->customerGrid(CustomerOrderPage::EmProducao);
  const QModelIndex op = shownIndex(*view, CustomerOrderPage::EmProducao, 0, QStringLiteral("ID_TABELA_PCP"));
  // Clicking the OP cell then opens no modal form at all.
  click(grid->viewport(), grid->visualRect(op).center());
  EXPECT_TRUE(person.modalFormsOpened().isEmpty());
}

// Not a check: with PCP_SCREENSHOT_DIR set, writes the customer-order tab's
// three pages and the details dialog on the demo plant as PNG files there.
TEST(CustomerOrderScreenshots, WrittenWhenAsked) {
  const QString folder = qEnvironmentVariable("PCP_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "PCP_SCREENSHOT_DIR not set";
  // Seeds the demo plant with 400 orders on a fixed day, creates and logs in the first demo user
  // and fixes the server clock, so every run draws the same screens.
  PlantDb plant;
  QSqlDatabase db = plant.database();
  plantdb::DemoOptions options;
  options.orders = 400;
  options.today = QDate(2025, 6, 16);
  plantdb::seedDemoPlant(db, options);
  plantdb::createUser(db, plantdb::demoUserNames().first(), QStringLiteral("senha-demo"), 901, {1, 1});
  plantdb::logIn(db, plantdb::demoUserNames().first(), QStringLiteral("senha-demo"));
  plantdb::setServerClock(db, QDateTime(options.today, QTime(9, 0)));
  const db::Connection connection = db::Connection::adopt(plant.connectionName());
  ScriptedInteraction person;
  framework::SearchForm search(person, connection);
  auto view = customerOrderWindow(connection, person, search);
  // One file name per customer-order page in page order; the array needs as many entries as
  // kCustomerOrderPageCount.
  const char* const files[] = {"encomenda.png", "encomenda-em-producao.png", "encomenda-liberar.png"};
  for (int page = 0; page < scheduling::kCustomerOrderPageCount; ++page) {
    view->customerPages()->setCurrentIndex(page);
    QApplication::processEvents();
    EXPECT_TRUE(view->grab().save(folder + QLatin1Char('/') + QLatin1String(files[page]), "PNG"));
  }
  const db::Dataset& release = view->screen().customerOrders().Q_PELiberarExpedicao();
  ASSERT_FALSE(release.isEmpty());
  // The dialog shows the first order waiting for release; the assertion above stops the test when
  // there is none.
  editors::CustomerOrderDetails details(connection, release.value(0, QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble());
  auto dialog = details.createDialog(nullptr);
  dialog->show();
  QApplication::processEvents();
  EXPECT_TRUE(dialog->grab().save(folder + QStringLiteral("/encomenda-detalhes.png"), "PNG"));
}

}  // namespace
}  // namespace pcp::test
