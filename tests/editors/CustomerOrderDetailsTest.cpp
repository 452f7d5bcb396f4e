/*
 * Checks the production details of one customer order. For each production-order item that
 * produces for the order, the details list the production order, the product, the scheduled date,
 * the planned and produced quantities and their percentage. The fixture puts customer order 13
 * across production orders 1 and 2. shown() runs FormShow and reads every cell of the details
 * model as display text, so the expectations compare formatted strings with comma decimals.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QHeaderView>
#include <QTableView>

#include "CustomerOrderFixture.h"
#include "editors/CustomerOrderDetails.h"
#include "editors/CustomerOrderDetailsView.h"

namespace pcp::test {
namespace {

using editors::CustomerOrderDetails;

// Customer order 13 produced by production orders 1 and 2.
class CustomerOrderDetailsTest : public CustomerOrderFixture {
 protected:
  CustomerOrderDetailsTest() {
    addOrder(OrderRow::of(1).comProgramacao(dia(15)));
    addOrder(OrderRow::of(2).comProgramacao(dia(12)));
    addPedido(13, "PR");
    addItemOp(101, 1, 13, kPicanha, 40);  // weighed: the sum of its lots' weights
    addLote(101, 10);
    addLote(101, 15.5);
    addItemOp(102, 1, 13, kMaminha, 10, "U");  // units: the number of its lots
    for (int i = 0; i < 3; ++i) addLote(102, 20);
    addItemOp(103, 2, 13, kMaminha, 10, "U", 7);  // its own quantity
    addItemOp(104, 2, 13, kAcem, 0);              // nothing to produce
  }

  // The model is read only after FormShow, because showing the form is what loads its rows; a
  // fresh CustomerOrderDetails is built on each call.
  QList<QStringList> shown(double pedido) {
    CustomerOrderDetails details(connection, pedido);
    details.FormShow();
    QList<QStringList> rows;
    const db::DatasetModel& model = details.model();
    for (int row = 0; row < model.rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < model.columnCount(); ++column) cells << model.index(row, column).data().toString();
      rows << cells;
    }
    return rows;
  }
};

TEST_F(CustomerOrderDetailsTest, EveryItemProducingForTheOrderWithWhatIsPlannedAndProduced) {
  // The percentage is produced over planned: 25,50 of 40,00 gives 63,75, 3 lots against 10 units
  // give 30,00, and 7 of 10 give 70,00; a planned 0 leaves the percentage cell empty.
  EXPECT_EQ(shown(13), (QList<QStringList>{
                           {"1", "2001", "Picanha", "15/03/2024", "40,00", "25,50", "63,75"},
                           {"1", "2002", "Maminha", "15/03/2024", "10,00", "3,00", "30,00"},
                           {"2", "2002", "Maminha", "12/03/2024", "10,00", "7,00", "70,00"},
                           {"2", "3001", "Acém", "12/03/2024", "0,00", "0,00", ""},
                       }));
  EXPECT_TRUE(shown(99).isEmpty()) << "an order nothing produces for";
}

TEST_F(CustomerOrderDetailsTest, TheWindowShowsTheGridReadOnlyInTheColumnsOrderAndCloses) {
  CustomerOrderDetails details(connection, 13);
  auto dialog = details.createDialog(nullptr);
  auto* view = static_cast<editors::CustomerOrderDetailsView*>(dialog.get());
  view->show();
  EXPECT_EQ(view->windowTitle(), QStringLiteral("Detalhes Produção Encomenda"));
  QStringList titles;
  for (int column = 0; column < view->grid()->model()->columnCount(); ++column) {
    titles << view->grid()->model()->headerData(column, Qt::Horizontal).toString();
  }
  EXPECT_EQ(titles, (QStringList{"OP", "Produto", "Descrição", "Data Programação", "Programado", "Produzido", "%"}));
  // The dialog holds four rows, one for each item of order 13, without the test calling FormShow,
  // so showing the dialog loads the grid.
  EXPECT_EQ(view->grid()->model()->rowCount(), 4) << "read when shown";
  EXPECT_EQ(view->grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
  // Exit closes the dialog as rejected and hides it.
  view->exitButton()->click();
  EXPECT_EQ(view->result(), QDialog::Rejected);
  EXPECT_FALSE(view->isVisible());
}

}  // namespace
}  // namespace pcp::test
