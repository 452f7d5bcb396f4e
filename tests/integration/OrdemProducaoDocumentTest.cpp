// The production order document, member by member and in the peer's order.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "DocumentFixture.h"
#include "integration/RecordToJson.h"
#include "services/ServiceError.h"

namespace pcp::test {
namespace {

// The whole expected document as one string, so member order and number formatting count. Peso 200
// comes from the two weighings, 50 and quantity 2 from the two entry lots, and insumos_gerais from
// the 1.5 requisition. The discarded 300 input is missing from insumos_produto but adds to the
// requisition in consumo_consolidado: 2.5 + 1.5 = 4, with a null peso.
const QString kSmallOrder = QString::fromUtf8(
    R"({"documento":"OP","operacao":"insert","id_integracao":7,"dados":{)"
    R"("codigo_empresa":1,"id_linha_producao":1,"numero_op":7,"data_programacao":"2026-12-10 06:00:00",)"
    R"("data_producao":"2026-12-10 18:00:00","origem":"D","operacao":"P",)"
    R"("materia_prima":[{"codigo":100,"quantidade":1,"peso":200,"almoxarifado":5,"tipo":"M","id_processo":3}],)"
    R"("insumos_gerais":[{"codigo":300,"quantidade":1.5,"almoxarifado":8,"tipo":"I","id_processo":null}],)"
    R"("produtos":[{"produto":2020,"quantidade":2,"peso":50,"almoxarifado":6,"id_processo":3,)"
    R"("insumos_produto":[{"codigo":200,"quantidade":4,"almoxarifado":9,"tipo":"E"}]}],)"
    R"("consumo_consolidado":[{"codigo":100,"quantidade":1,"peso":200,"almoxarifado":5,"tipo":"M","id_processo":3},)"
    R"({"codigo":300,"quantidade":4,"peso":null,"almoxarifado":8,"tipo":"I","id_processo":null},)"
    R"({"codigo":200,"quantidade":4,"peso":null,"almoxarifado":9,"tipo":"E","id_processo":null}]}})");

// Compares text against text, so a reordered member or a 200.0 written for 200 fails as well.
TEST_F(DocumentTest, SmallOrderMemberByMember) { EXPECT_EQ(orderDocument(), kSmallOrder); }

TEST_F(DocumentTest, ReopeningTravelsInsideTheDocument) {
  // Passing D as the operation gives delete in the document's own operacao member.
  const QJsonObject document =
      QJsonDocument::fromJson(integration::TOrdem_Producao(connection).build("7", "D").toJson()).object();
  EXPECT_EQ(document.value("operacao").toString(), "delete");
}

// With no requisition items and no inputs, and the order left open:
TEST_F(DocumentTest, EmptyListsAndOpenOrderLeaveTheirMembersOut) {
  run("DELETE FROM ZELTA_MAT.ITEM_REQUISICAO");
  run("DELETE FROM ZELTA_PCP.ITEM_TABELA_PCP_INSUMO");
  run("UPDATE ZELTA_PCP.TABELA_PCP SET DATA_ENCERRAMENTO = NULL");
  const QJsonObject dados = QJsonDocument::fromJson(orderDocument().toUtf8()).object().value("dados").toObject();
  // An empty list leaves its member out instead of writing [], and tipo_processo is never written.
  EXPECT_FALSE(dados.contains("insumos_gerais"));
  EXPECT_FALSE(dados.contains("tipo_processo"));
  // The NULL closing date still writes data_producao, as an explicit null.
  EXPECT_TRUE(dados.value("data_producao").isNull());
  const QJsonObject produto = dados.value("produtos").toArray().first().toObject();
  EXPECT_FALSE(produto.contains("insumos_produto"));
  // The product stays without insumos_produto, and sequencial_produto is never part of a product.
  EXPECT_FALSE(produto.contains("sequencial_produto"));
}

TEST_F(DocumentTest, ReclassificationOrdersAndSausageLinesAreNotFound) {
  order(8, 1, "C");
  order(9, 2, "P");
  for (const QString key : {"8", "9", "abc"}) {
    try {
      orderDocument(key);
      // Reached only if orderDocument returned for a key that should not be found.
      ADD_FAILURE() << key.toStdString();
    } catch (const services::ServiceError& error) {
      EXPECT_EQ(error.message(), "Não foi localizado a Ordem de Produção " + key);
    }
  }
}

// Each raw material source, alone on an order of its own line.
TEST_F(DocumentTest, QuarteringAndExternalProcessingSources) {
  order(20, 5, "P");  // hanging: quartering
  product(12, "3030", "100", 4);
  run("INSERT INTO ZELTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, PESO1, PESO2)"
      " VALUES (1, 12, 4, 120, NULL)");
  run("INSERT INTO ZELTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, PESO1, PESO2,"
      " DATA_ESTORNO) VALUES (2, 12, 4, 100, 100, '2026-12-10 00:00:00')");
  run("INSERT INTO ZELTA_PEC.QUARTEIO (ID_QUARTEIO, ID_CARCACA_PESAGEM, ID_TABELA_PCP) VALUES (1, 1, 20)");
  run("INSERT INTO ZELTA_PEC.QUARTEIO (ID_QUARTEIO, ID_CARCACA_PESAGEM, ID_TABELA_PCP) VALUES (2, 2, 20)");
  const QJsonObject quartering =
      QJsonDocument::fromJson(orderDocument("20").toUtf8()).object().value("dados").toObject();
  EXPECT_EQ(quartering.value("origem").toString(), "Q");
  EXPECT_EQ(QJsonDocument(quartering.value("materia_prima").toArray()).toJson(QJsonDocument::Compact),
            R"([{"almoxarifado":4,"codigo":3030,"id_processo":null,"peso":120,"quantidade":1,"tipo":"M"}])");

  order(30, 3, "P");  // external processing
  run("INSERT INTO ZELTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL) VALUES (1)");
  run("INSERT INTO ZELTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_MATERIAL, QUANTIDADE) VALUES (1, 1, '100', 40)");
  run("INSERT INTO ZELTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_MATERIAL, QUANTIDADE) VALUES (2, 1, '100', 2.5)");
  run("INSERT INTO ZELTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL) VALUES (1, 1)");
  run("INSERT INTO ZELTA_PCP.TABELA_PCP_REM_BENEFICIAMENTO (ID_TABELA_PCP_REM_BENEFI, ID_TABELA_PCP,"
      " SEQUENCIAL_NOTA_SAIDA) VALUES (1, 30, 1)");
  run("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO,"
      " QUANTIDADE_PRODUZIDA) VALUES (31, 30, 11, 41.5)");
  const QJsonObject external = QJsonDocument::fromJson(orderDocument("30").toUtf8()).object().value("dados").toObject();
  EXPECT_EQ(QJsonDocument(external.value("materia_prima").toArray()).toJson(QJsonDocument::Compact),
            R"([{"almoxarifado":5,"codigo":100,"id_processo":null,"peso":42.5,"quantidade":2,"tipo":"M"}])");
  EXPECT_EQ(QJsonDocument(external.value("produtos").toArray()).toJson(QJsonDocument::Compact),
            R"([{"almoxarifado":5,"id_processo":null,"peso":41.5,"produto":2020,"quantidade":1}])");
}

// Offal: the animals penned for the day's slaughter lots; a reprocessing
// order of the same line counts its weighings instead.
TEST_F(DocumentTest, OffalSlaughterAndReprocessingSources) {
  run("INSERT INTO ZELTA_PCP.FAMILIA (ID_FAMILIA, CODIGO_FAMILIA, DESCRICAO) VALUES (1, 1, 'Miúdos')");
  run("INSERT INTO ZELTA_PCP.FAMILIA_MATERIA_PRIMA (ID_FAMILIA, CODIGO_MATERIAL) VALUES (1, '100')");
  run("INSERT INTO ZELTA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO, SEQUENCIAL_PRODUTO, CODIGO_MATERIAL_RECEBIMENTO)"
      " VALUES (1, 'Bovino', 10, '200')");
  run("INSERT INTO ZELTA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA) VALUES (1, 1)");
  run("INSERT INTO ZELTA_PEC.ITEM_ORDEM_COMPRA_GADO (ID_ITEM_ORDEM_COMPRA_GADO, ID_ORDEM_COMPRA_GADO, ID_ESPECIE_GADO,"
      " QUANTIDADE) VALUES (1, 1, 1, 30)");
  run("INSERT INTO ZELTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO) VALUES (1, 1)");
  run("INSERT INTO ZELTA_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO,"
      " QUANTIDADE) VALUES (1, 1, 1, 30)");
  for (const char* lot : {"1, '2026-12-10 00:00:00'", "2, '2026-12-11 00:00:00'"}) {
    run(QStringLiteral("INSERT INTO ZELTA_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA, ID_ORDEM_COMPRA_GADO) VALUES (%1, 1)")
            .arg(QString::fromUtf8(lot)));
  }
  run("INSERT INTO ZELTA_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, ID_ITEM_RECEBIMENTO_GADO,"
      " QUANTIDADE) VALUES (1, 1, 1, 12)");
  run("INSERT INTO ZELTA_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, ID_ITEM_RECEBIMENTO_GADO,"
      " QUANTIDADE) VALUES (2, 2, 1, 99)");  // another day
  order(40, 4, "P");
  run("UPDATE ZELTA_PCP.TABELA_PCP SET ORIGEM = 'M' WHERE ID_TABELA_PCP = 40");
  const QJsonObject slaughter = QJsonDocument::fromJson(orderDocument("40").toUtf8()).object().value("dados").toObject();
  // The document reports origin A even though the row's ORIGEM was set to M above.
  EXPECT_EQ(slaughter.value("origem").toString(), "A");
  // Warehouse 5 comes from the species' product 10, not from material 200's warehouse 9, and peso
  // is null because animals are counted, not weighed.
  EXPECT_EQ(QJsonDocument(slaughter.value("materia_prima").toArray()).toJson(QJsonDocument::Compact),
            R"([{"almoxarifado":5,"codigo":200,"id_processo":null,"peso":null,"quantidade":12,"tipo":"M"}])");

  // The deboning order's weighings moved to a reprocessing order of the offal line.
  order(41, 4, "R");
  // Moves every production order, here only 70, onto reprocessing order 41, so its weighings give
  // 100.5 + 99.5 = 200 of material 100.
  run("UPDATE ZELTA_PCP.ORDEM_PRODUCAO SET ID_TABELA_PCP = 41");
  const QJsonObject reprocessing =
      QJsonDocument::fromJson(orderDocument("41").toUtf8()).object().value("dados").toObject();
  EXPECT_EQ(QJsonDocument(reprocessing.value("materia_prima").toArray()).toJson(QJsonDocument::Compact),
            R"([{"almoxarifado":5,"codigo":100,"id_processo":null,"peso":200,"quantidade":1,"tipo":"M"}])");
}

// Manual deboning yield: a standard product gets E × its percent, the
// complementary ones share what is left of E after P and S.
TEST_F(DocumentTest, ManualDeboningYield) {
  // The order gets a family and loses its entry lots, so product weights can only come from the
  // family's yield groups.
  run("INSERT INTO ZELTA_PCP.FAMILIA (ID_FAMILIA, CODIGO_FAMILIA, DESCRICAO) VALUES (1, 1, 'Traseiro')");
  run("UPDATE ZELTA_PCP.TABELA_PCP SET ID_FAMILIA = 1 WHERE ID_TABELA_PCP = 7");
  run("DELETE FROM ZELTA_PCP.LOTE_ENTRADA");
  product(13, "4040", "100", 3);
  product(14, "5050", "100", 3);
  // Group 1, product 13, has a 30 percent standard in mode R; group 2, product 14, has 10 percent
  // in mode D; both count product 10 as raw material.
  run("INSERT INTO ZELTA_PCP.GRUPO (ID_GRUPO, ID_FAMILIA, SEQUENCIAL_PRODUTO, RENDIMENTO_PADRAO, APURACAO_RENDIMENTO)"
      " VALUES (1, 1, 13, 30, 'R')");
  run("INSERT INTO ZELTA_PCP.GRUPO (ID_GRUPO, ID_FAMILIA, SEQUENCIAL_PRODUTO, RENDIMENTO_PADRAO, APURACAO_RENDIMENTO)"
      " VALUES (2, 1, 14, 10, 'D')");
  run("INSERT INTO ZELTA_PCP.GRUPO_MATERIA_PRIMA (SEQUENCIAL_PRODUTO, ID_GRUPO) VALUES (10, 1)");
  run("INSERT INTO ZELTA_PCP.GRUPO_MATERIA_PRIMA (SEQUENCIAL_PRODUTO, ID_GRUPO) VALUES (10, 2)");
  // E = 200 (product 10 once); S = 1 standard × (60 + 20) = 80; P = 0.
  const QJsonArray produtos =
      QJsonDocument::fromJson(orderDocument().toUtf8()).object().value("dados").toObject().value("produtos").toArray();
  // 4040 gets 200 × 30 / 100 = 60; 5050, the complementary one, gets 200 − 80 − 0 = 120; both use
  // warehouse 3 from their products.
  EXPECT_EQ(QJsonDocument(produtos).toJson(QJsonDocument::Compact),
            R"([{"almoxarifado":3,"id_processo":null,"peso":60,"produto":4040,"quantidade":1},)"
            R"({"almoxarifado":3,"id_processo":null,"peso":120,"produto":5050,"quantidade":1}])");
}

// The conversion's types: nulls by kind, and a column nobody declared.
TEST_F(DocumentTest, ConversionTypesAndUndeclaredColumn) {
  // Each NULL column takes its declared type: text gives an empty string, integer and flag give 0,
  // and number, date and datetime give null. The members follow the SELECT's column order, the
  // quote in t2 is escaped, and d2 keeps only its date part.
  db::Query query(connection,
                  "SELECT NULL \"texto\", NULL \"inteiro\", NULL \"marca\", NULL \"numero\", NULL \"dia\","
                  " NULL \"momento\", 'ã\"' \"t2\", 2.5 \"n2\", '2026-12-10 00:00:00' \"d2\","
                  " '2026-12-10 07:08:09' \"m2\" FROM DUAL");
  query.exec();
  ASSERT_TRUE(query.next());
  using db::FieldType;
  const integration::DeclaredFields fields = {
      {"texto", FieldType::Text},  {"inteiro", FieldType::Integer}, {"marca", FieldType::Flag},
      {"numero", FieldType::Number}, {"dia", FieldType::Date},      {"momento", FieldType::DateTime},
      {"t2", FieldType::Text},     {"n2", FieldType::Number},       {"d2", FieldType::Date},
      {"m2", FieldType::DateTime}};
  EXPECT_EQ(QString::fromUtf8(integration::rowToJson(query, fields).toJson()),
            QString::fromUtf8(R"({"texto":"","inteiro":0,"marca":0,"numero":null,"dia":null,"momento":null,)"
                              R"("t2":"ã\"","n2":2.5,"d2":"2026-12-10","m2":"2026-12-10 07:08:09"})"));
  try {
    // Dropping the first declaration leaves texto without a type, and the error names that column.
    integration::rowToJson(query, fields.mid(1));
    ADD_FAILURE();
  } catch (const services::ServiceError& error) {
    EXPECT_EQ(error.message(), "Cannot find type for field \"texto\"");
  }
}

}  // namespace
}  // namespace pcp::test
