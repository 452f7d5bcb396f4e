// The reclassification document for each of its four source types.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "DocumentFixture.h"
#include "services/ServiceError.h"

namespace pcp::test {
namespace {

class ReclassificacaoTest : public DocumentTest {
 protected:
  // Runs before each test: adds EFD item type 1 and links material '100' to it, so every test here
  // sees that material already classified.
  ReclassificacaoTest() {
    run("INSERT INTO ZELTA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO, DESCRICAO) VALUES (1, '04', 'Produto acabado')");
    run("UPDATE ZELTA_MAT.MATERIAL SET ID_TIPO_ITEM_EFD = 1 WHERE CODIGO_MATERIAL = '100'");
  }

  // Builds through TReclassificacao over the fixture's connection and turns an unqualified source
  // into an empty optional, so tests can use EXPECT_FALSE. Exceptions from build are not caught. A
  // built document is reparsed into a QJsonObject, which iterates keys in sorted order and drops
  // the member order that OrderedJson kept. That is why later tests compare arrays with
  // alphabetical keys.
  std::optional<QJsonObject> document(const QString& key, const QString& tipo) {
    const std::optional<integration::OrderedJson> built = integration::TReclassificacao(connection).build(key, tipo);
    if (!built) return std::nullopt;
    return QJsonDocument::fromJson(built->toJson()).object();
  }
};

// Compares the exact serialized text, member order included, so it calls build directly instead of
// going through document(), which would reorder the keys.
TEST_F(ReclassificacaoTest, ReclassificationOrderMemberByMember) {
  // Operation 'C' is what makes order 7 a reclassification. Without this update the same order
  // builds to nothing, as the next test shows.
  run("UPDATE ZELTA_PCP.TABELA_PCP SET OPERACAO = 'C' WHERE ID_TABELA_PCP = 7");
  const std::optional<integration::OrderedJson> built = integration::TReclassificacao(connection).build("7", "OP");
  ASSERT_TRUE(built);
  EXPECT_EQ(QString::fromUtf8(built->toJson()),
            QString::fromUtf8(
                R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":7,"dados":{)"
                R"("codigo_empresa":1,"data":"2026-12-09 15:30:00","documento":"OP7","itens":[)"
                R"({"codigo_produto_origem":1010,"codigo_almoxarifado_origem":6,"id_endereco_origem":" ",)"
                R"("codigo_produto_destino":2020,"codigo_almoxarifado_destino":6,"id_endereco_destino":" ",)"
                R"("quantidade":2,"peso":50}]}})"));
}

// Order 7 keeps the fixture's operation here, so build yields an empty optional rather than an
// error.
TEST_F(ReclassificacaoTest, OrderThatIsNotAReclassificationDoesNotQualify) {
  EXPECT_FALSE(document("7", "OP"));
}

// When no item differs between origin and destination, build throws ServiceError instead of
// returning empty. ADD_FAILURE catches the case where nothing is thrown.
TEST_F(ReclassificacaoTest, SameOriginAndDestinationLeavesNoItem) {
  run("UPDATE ZELTA_PCP.TABELA_PCP SET OPERACAO = 'C' WHERE ID_TABELA_PCP = 7");
  // Has no WHERE clause, so every item row gets product sequence 10.
  run("UPDATE ZELTA_PCP.ITEM_TABELA_PCP SET SEQUENCIAL_PRODUTO = 10");
  try {
    document("7", "OP");
    ADD_FAILURE();
  } catch (const services::ServiceError& error) {
    EXPECT_EQ(error.message(), "Não foi encontrado o item para a Reclassificacao informada: 7");
  }
}

// Source "EP": origin is the moved-out product 11 (code 2020) and destination is the order's
// product 10 (code 1010). Warehouse 5, quantity 1 and weight 100.5 come from the exit row in the
// product's current account.
TEST_F(ReclassificacaoTest, CompositeWeighings) {
  // Product 10 (the production order's) is a composite of 11: 11 moved out
  // for the weighing 701 became 10.
  run("INSERT INTO ZELTA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO_PAI, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE)"
      " VALUES (1, 10, 11, 1)");
  // Movement type 5, classified 'R', is the type referenced by the exit row inserted next.
  run("INSERT INTO ZELTA_MAT.TIPO_MOVIMENTACAO (CODIGO_TIPO_MOVIMENTACAO, DESCRICAO, CLASSIFICACAO) VALUES (5, 'Reclass', 'R')");
  run("INSERT INTO ZELTA_MAT.CONTA_CORRENTE_PRODUTO (SEQ_CONTA_CORRENTE, SEQUENCIAL_PRODUTO, OPERACAO, QUANTIDADE, PESO,"
      " CODIGO_TIPO_MOVIMENTACAO, ID_PESAGEM_DESOSSA) VALUES (1, 11, 'S', 1, 100.5, 5, 701)");
  const std::optional<QJsonObject> built = document("7", "EP");
  ASSERT_TRUE(built);
  const QJsonObject dados = built->value("dados").toObject();
  EXPECT_EQ(dados.value("documento").toString(), "EP7");
  // Keys appear alphabetically because the array came from a QJsonObject.
  EXPECT_EQ(QJsonDocument(dados.value("itens").toArray()).toJson(QJsonDocument::Compact),
            R"([{"codigo_almoxarifado_destino":5,"codigo_almoxarifado_origem":5,"codigo_produto_destino":1010,)"
            R"("codigo_produto_origem":2020,"id_endereco_destino":" ","id_endereco_origem":" ","peso":100.5,)"
            R"("quantidade":1}])");
}

// The invoice half builds on rows inserted by the shipped half: product 11 and its composition are
// reused.
TEST_F(ReclassificacaoTest, ShippedGoodsAndIncomingInvoice) {
  // Shipped: a lot of 11 left as the stock entry's product 10.
  run("INSERT INTO ZELTA_MAT.CONTA_CORRENTE_PRODUTO (SEQ_CONTA_CORRENTE, SEQUENCIAL_PRODUTO) VALUES (9, 10)");
  // Romaneio 55, not order 1, is the key passed with "FAT", giving the document number "ROM55".
  run("INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_ROMANEIO)"
      " VALUES (1, 1, '2026-12-11 00:00:00', 55)");
  run("INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
      " SEQ_CONTA_CORRENTE_ENTRADA) VALUES (1, 1, 10, 9)");
  // The lot ships product 11 from warehouse 2 with weight 12.5. That lot becomes origin 2020, and
  // the order item's product 10 becomes destination 1010.
  run("INSERT INTO ZELTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO,"
      " CODIGO_ALMOXARIFADO, PESO) VALUES (1, 1, 11, 2, 12.5)");
  const std::optional<QJsonObject> shipped = document("55", "FAT");
  ASSERT_TRUE(shipped);
  EXPECT_EQ(shipped->value("dados").toObject().value("documento").toString(), "ROM55");
  const QJsonObject item = shipped->value("dados").toObject().value("itens").toArray().first().toObject();
  EXPECT_EQ(item.value("codigo_produto_origem").toInt(), 2020);
  EXPECT_EQ(item.value("codigo_produto_destino").toInt(), 1010);
  EXPECT_EQ(item.value("peso").toDouble(), 12.5);

  // Incoming: product 13 (material 300) received, composed with 11 whose
  // material 100 was entered on the invoice.
  product(13, "6060", "300", 7);
  run("INSERT INTO ZELTA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO_PAI, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE)"
      " VALUES (2, 13, 11, 3)");
  run("INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL) VALUES (2)");
  // The expected quantidade 1 equals this invoice item's quantity, not the reception's 0 or the
  // composition's 3.
  run("INSERT INTO ZELTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_MATERIAL, QUANTIDADE) VALUES (5, 2, '100', 1)");
  run("INSERT INTO ZELTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ID_NOTA_FISCAL, DATA_ENTRADA)"
      " VALUES (66, 1, 2, '2026-12-12 00:00:00')");
  // The chain is entry 66 → reception 1 → reception item (product 13, weight 8, warehouse 7). Key
  // "66" with "NF" gives "NE66".
  run("INSERT INTO ZELTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, SEQUENCIAL_NOTA_ENTRADA)"
      " VALUES (1, 1, 66)");
  run("INSERT INTO ZELTA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO,"
      " QUANTIDADE, PESO, CODIGO_ALMOXARIFADO) VALUES (1, 1, 13, 0, 8, 7)");
  const std::optional<QJsonObject> incoming = document("66", "NF");
  ASSERT_TRUE(incoming);
  EXPECT_EQ(incoming->value("dados").toObject().value("documento").toString(), "NE66");
  EXPECT_EQ(QJsonDocument(incoming->value("dados").toObject().value("itens").toArray()).toJson(QJsonDocument::Compact),
            R"([{"codigo_almoxarifado_destino":7,"codigo_almoxarifado_origem":7,"codigo_produto_destino":300,)"
            R"("codigo_produto_origem":100,"id_endereco_destino":" ","id_endereco_origem":" ","peso":8,)"
            R"("quantidade":1}])");
}

}  // namespace
}  // namespace pcp::test
