// ZELTA_VEN.PKG_ORDEM_VENDA.TOTAL_ALOCADO: what production orders already plan
// of a product for a sales order.

#include <gtest/gtest.h>

#include "plantdb/SessionSql.h"
#include "support/PlantDbFixture.h"

namespace pcp::test {
namespace {

class PackageSalesOrder : public ::testing::Test {
 protected:
  // Each company has one production line with the same id as its code, which is why order() binds
  // the company twice.
  void SetUp() override {
    runSql(db, QStringLiteral("INSERT INTO ZELTA_FIS__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Matriz'), (2, 'Filial')"));
    runSql(db, QStringLiteral("INSERT INTO ZELTA_PCP__LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA, TIPO_PROCESSO) "
                              "VALUES (1, 'Desossa', 1, 'D'), (2, 'Desossa filial', 2, 'D')"));
    runSql(db, QStringLiteral("INSERT INTO ZELTA_VEN__PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) "
                              "VALUES (10, '1001', 'Picanha'), (11, '1002', 'Alcatra')"));
    // order: sales order on the order (500) or none; company 1 or 2; one cancelled.
    order(1, 1, 500, "A");
    order(2, 1, QVariant(), "A");
    order(3, 2, 500, "C");
    order(4, 1, 500, "X");
    item(1, 10, QVariant(), 100);  // the order's sales order
    item(1, 11, QVariant(), 7);    // another product
    item(2, 10, 500, 40);          // the item's own sales order
    item(2, 10, 600, 1000);        // another sales order
    item(1, 10, 600, 3);           // its own sales order wins over the order's
    item(3, 10, QVariant(), 5);    // the other company
    item(4, 10, QVariant(), 900);  // cancelled: never counted
  }

  // Binds the company both as CODIGO_EMPRESA and as ID_LINHA_PRODUCAO, matching the lines created
  // in SetUp.
  void order(qint64 id, int company, const QVariant& salesOrder, const char* situation) {
    runSql(db, QStringLiteral("INSERT INTO ZELTA_PCP__TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, "
                              "ID_ORDEM_VENDA, SITUACAO) VALUES (?, ?, ?, ?, ?)"),
           {id, company, company, salesOrder, QString::fromLatin1(situation)});
  }
  // Item ids come from lastItem with a pre-increment, so the first item gets id 1 and each later
  // call takes the next id.
  void item(qint64 order, qint64 product, const QVariant& salesOrder, double quantity) {
    runSql(db, QStringLiteral("INSERT INTO ZELTA_PCP__ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, "
                              "SEQUENCIAL_PRODUTO, ID_ORDEM_VENDA, QUANTIDADE_PRODUZIR) VALUES (?, ?, ?, ?, ?)"),
           {++lastItem, order, product, salesOrder, quantity});
  }

  PlantDb plant;
  QSqlDatabase db = plant.database();
  qint64 lastItem = 0;
};

// An item counts toward its own ID_ORDEM_VENDA if it has one, and toward its order's otherwise.
// Company 0 means any company. Order 3, situation "C", is counted, while order 4, "X", is not.
// Sales order 500, product 1001: 100 (item 1) + 40 (item 3) + 5 (item 6) = 145; item 5 goes to
// 600, so 600 gives 1000 + 3 = 1003.
TEST_F(PackageSalesOrder, TotalAllocatedCountsTheProductsItemsOfTheSalesOrderInOpenOrders) {
  struct Case {
    QVariant salesOrder;
    const char* product;
    int company;
    QVariant expected;
  };
  const Case cases[] = {
      {500, "1001", 0, 145.0},      // any company: 100 + 40 + 5, not the cancelled 900
      {500, "1001", 1, 140.0},      // company 1 only
      {500, "1001", 2, 5.0},
      {500, "1002", 0, 7.0},
      {600, "1001", 0, 1003.0},
      {700, "1001", 0, QVariant()},  // nothing planned: null
      {500, "9999", 0, QVariant()},
      {QVariant(), "1001", 0, QVariant()},
  };
  for (const Case& c : cases) {
    // The product is passed by its code text ("1001"), not by its SEQUENCIAL_PRODUTO.
    const QVariant total = scalar(db, QStringLiteral("SELECT ZELTA_VEN__PKG_ORDEM_VENDA__TOTAL_ALOCADO(?, ?, ?)"),
                                  {c.salesOrder, QString::fromLatin1(c.product), c.company});
    SCOPED_TRACE(QStringLiteral("sales order %1, product %2, company %3").arg(c.salesOrder.toString()).arg(c.product).arg(c.company).toStdString());
    // Nothing planned yields NULL rather than 0, so nullness is checked first. EXPECT_DOUBLE_EQ
    // tolerates rounding in the summed quantities.
    EXPECT_EQ(total.isNull(), c.expected.isNull());
    if (!c.expected.isNull()) {
      EXPECT_DOUBLE_EQ(total.toDouble(), c.expected.toDouble());
    }
  }
}

// An item inserted without a unit type gets 'P'. The update to 'K' must raise an error, shown by
// the non-empty error text.
TEST_F(PackageSalesOrder, ACustomerOrderItemIsWeighedUnlessSaidOtherwise) {
  runSql(db, QStringLiteral("INSERT INTO ZELTA_VEN__PEDIDO (SEQUENCIAL_PEDIDO) VALUES (1)"));
  runSql(db, QStringLiteral("INSERT INTO ZELTA_VEN__ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (1, 1)"));
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT TIPO_UNIDADE_MEDIDA FROM ZELTA_VEN__ITEM_PEDIDO")).toString(), QStringLiteral("P"));
  EXPECT_FALSE(sqlError(db, QStringLiteral("UPDATE ZELTA_VEN__ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'K'")).isEmpty());
}

}  // namespace
}  // namespace pcp::test
