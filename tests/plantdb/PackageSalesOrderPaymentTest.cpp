// ZELTA_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO: whether a sales
// order's export payment form asks for an advance.

#include <gtest/gtest.h>

#include "plantdb/SessionSql.h"
#include "support/PlantDbFixture.h"

namespace pcp::test {
namespace {

// Only order 10, whose payment form has 30 percent, asks for an advance. A form with 0 or NULL
// percent, an order without a form, an unknown order and a null id all give 0.
TEST(PackageSalesOrderPayment, AnAdvanceIsAskedByAPaymentFormWithAPercentage) {
  PlantDb plant;
  QSqlDatabase db = plant.database();
  runSql(db, QStringLiteral("INSERT INTO ZELTA_VEN__FORMA_PAGAMENTO_EXPORTACAO (ID_FORMA_PAGAMENTO_EXPORTACAO, "
                            "PERCENTUAL_ADIANTAMENTO) VALUES (1, 30), (2, 0), (3, NULL)"));
  runSql(db, QStringLiteral("INSERT INTO ZELTA_VEN__ORDEM_VENDA (ID_ORDEM_VENDA, ID_FORMA_PAGAMENTO_EXPORTACAO) "
                            "VALUES (10, 1), (20, 2), (30, 3), (40, NULL)"));
  const struct {
    QVariant salesOrder;
    int expected;
  } cases[] = {{10, 1}, {20, 0}, {30, 0}, {40, 0}, {99, 0}, {QVariant(), 0}};
  for (const auto& c : cases) {
    // The trace names the order id; for the null id it is empty.
    SCOPED_TRACE(c.salesOrder.toString().toStdString());
    EXPECT_EQ(scalar(db, QStringLiteral("SELECT ZELTA_VEN__PKG_ORDEM_VENDA__VALIDA_PRE_PAGTO_FATURAMENTO(?)"),
                     {c.salesOrder})
                  .toInt(),
              c.expected);
  }
}

}  // namespace
}  // namespace pcp::test
