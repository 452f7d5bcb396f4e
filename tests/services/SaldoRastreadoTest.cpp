/*
 * Checks SaldoRastreado, the weight balance of a traced reception item, over the lots seeded by
 * the fixture.
 */
#include <gtest/gtest.h>

#include "services/Lookups.h"
#include "ServicesDb.h"

namespace pcp::services {
namespace {

// A traced reception item 1 with four entry lots: two received (100 + 50),
// one consumed by an order (30), one consumed and returned (20, not counted),
// and a lot of another item that must not count.
class SaldoRastreado : public test::ServicesDb {
 protected:
  void SetUp() override {
    run("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico')");
    run("INSERT INTO ZELTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA, TIPO_PROCESSO)"
        " VALUES (1, 'Desossa', 1, 'D')");
    run("INSERT INTO ZELTA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO) VALUES (70, 1, 1)");
    run("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (9, 'P9', 'Acém')");
    run("INSERT INTO ZELTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA) VALUES (3, 1)");
    for (int item : {1, 2}) {
      run("INSERT INTO ZELTA_PCP.RECEPCAO_ITEM_RASTREADO (ID_RECEPCAO_ITEM_RASTREADO, ID_RECEPCAO_PRODUTO,"
          " SEQUENCIAL_PRODUTO) VALUES (:ID, 3, 9)",
          {{"ID", item}});
    }
    lot(1, 1, 100, {}, {}, 5);
    lot(2, 1, 50, {}, {}, 6);
    lot(3, 1, 30, 70, {}, {});
    lot(4, 1, 20, 70, 99, {});
    lot(5, 2, 500, {}, {}, 7);
  }

  // Null QVariants leave the order, return and reception-item columns empty. Lots with a reception
  // item count as received, and lots with an order count as consumed.
  void lot(int id, int item, double weight, QVariant order, QVariant returned, QVariant receptionItem) {
    run("INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_RASTREIO_ORIGEM, PESO, ID_TABELA_PCP,"
        " ID_ITEM_LOTE_DEVOLUCAO, ID_ITEM_RECEPCAO_PRODUTO) VALUES (:ID, :ITEM, :PESO, :OP, :DEV, :REC)",
        {{"ID", id}, {"ITEM", item}, {"PESO", weight}, {"OP", order}, {"DEV", returned}, {"REC", receptionItem}});
  }
};

TEST_F(SaldoRastreado, ReceivedLessConsumedWeight) {
  // Item 1 has 100 + 50 received minus 30 consumed, which gives 120. Lot 5 belongs only to item 2,
  // which has 500. An unknown item gives 0.
  EXPECT_DOUBLE_EQ(services::SaldoRastreado(connection, 1), 120);
  EXPECT_DOUBLE_EQ(services::SaldoRastreado(connection, 2), 500);
  EXPECT_DOUBLE_EQ(services::SaldoRastreado(connection, 42), 0);
}

TEST_F(SaldoRastreado, AnIgnoredItemHasNoBalance) {
  // Setting IGNORAR_RECEPCAO on the item zeroes its balance whatever its lots hold.
  run("UPDATE ZELTA_PCP.RECEPCAO_ITEM_RASTREADO SET IGNORAR_RECEPCAO = 1 WHERE ID_RECEPCAO_ITEM_RASTREADO = 1");
  EXPECT_DOUBLE_EQ(services::SaldoRastreado(connection, 1), 0);
}

}  // namespace
}  // namespace pcp::services
