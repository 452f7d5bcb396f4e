// The consolidated consumption of the small order as one change at a time
// alters it: which inputs count, how rows are summed and their order.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "DocumentFixture.h"

namespace pcp::test {
namespace {

struct ConsumptionCase {
  const char* name;
  const char* change;  // Oracle SQL run on the small order first; empty: none
  // codigo/almoxarifado/tipo:quantidade of each element, in order
  QStringList expected;
};

class ConsumoConsolidado : public DocumentTest, public ::testing::WithParamInterface<ConsumptionCase> {};

QStringList consumptionOf(const QJsonObject& document) {
  QStringList rows;
  for (const QJsonValue& element :
       document.value("dados").toObject().value("consumo_consolidado").toArray()) {
    const QJsonObject row = element.toObject();
    rows << QStringLiteral("%1/%2/%3:%4")
                .arg(row.value("codigo").toInt())
                .arg(row.value("almoxarifado").toInt())
                .arg(row.value("tipo").toString())
                .arg(row.value("quantidade").toDouble());
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsumoConsolidado,
    ::testing::Values(
        // The discarded condiment counts here, with the requisition of the same material.
        ConsumptionCase{"AsBuilt", "", {"100/5/M:1", "300/8/I:4", "200/9/E:4"}},
        ConsumptionCase{"ZeroConsumptionLeftOut",
                        "UPDATE ZELTA_PCP.ITEM_TABELA_PCP_INSUMO SET CONSUMO_REAL = 0 WHERE CODIGO_MATERIAL = '200'",
                        {"100/5/M:1", "300/8/I:4"}},
        ConsumptionCase{"RawMaterialSpeciesLeftOut",
                        "UPDATE ZELTA_PCP.ITEM_TABELA_PCP_INSUMO SET ESPECIE = 'M' WHERE CODIGO_MATERIAL = '200'",
                        {"100/5/M:1", "300/8/I:4"}},
        ConsumptionCase{"OtherWarehouseIsAnotherRow",
                        "UPDATE ZELTA_MAT.ITEM_REQUISICAO SET CODIGO_ALMOXARIFADO = 7",
                        {"100/5/M:1", "300/7/I:1.5", "300/8/I:2.5", "200/9/E:4"}},
        ConsumptionCase{"TypeDescendingThenMaterial",
                        "UPDATE ZELTA_PCP.ITEM_TABELA_PCP_INSUMO SET ESPECIE = 'Z' WHERE CODIGO_MATERIAL = '200'",
                        {"200/9/Z:4", "100/5/M:1", "300/8/I:4"}}),
    [](const ::testing::TestParamInfo<ConsumptionCase>& info) { return std::string(info.param.name); });

TEST_P(ConsumoConsolidado, RowsSummedAndOrdered) {
  const ConsumptionCase& c = GetParam();
  if (QString::fromUtf8(c.change).size() > 0) run(QString::fromUtf8(c.change));
  EXPECT_EQ(consumptionOf(QJsonDocument::fromJson(orderDocument().toUtf8()).object()), c.expected);
}

}  // namespace
}  // namespace pcp::test
