/*
 * Builds one small order in the plant database, on top of the integration fixture. The constructor
 * inserts every row in dependency order: company, lines, process, materials, products, the order
 * and then its child rows. The small helpers take bound values, so tests can add more orders,
 * products, lots or inputs to vary the data. orderDocument runs the real document builder on the
 * fixture's connection for an order key and returns the JSON text that tests compare or parse.
 */
#pragma once
// A small deboning order with one weighed raw material, one product with two
// entry lots and two inputs, and one requisitioned general input; the
// documents are built from it (and from variations of it) field by field.

#include "IntegrationFixture.h"
#include "integration/WebhookDocuments.h"

namespace pcp::test {

class DocumentTest : public IntegrationTest {
 protected:
  // Memory storage by default; fixtures that need transactions visible through the log pass
  // TempFile.
  explicit DocumentTest(PlantDb::Storage storage = PlantDb::Storage::Memory) : IntegrationTest(storage) {
    run("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico Teste')");
    // Each entry is id, description and process type, followed by company 1; the tests rely on
    // these ids: 2 is not found, 3 is external processing, 4 is offal and 5 is quartering.
    for (const char* line : {"1, 'Desossa', 'D'", "2, 'Embutidos', 'E'", "3, 'Beneficiamento', 'B'",
                             "4, 'Miúdos', 'M'", "5, 'Tendal', 'T'"}) {
      run(QStringLiteral("INSERT INTO ZELTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, TIPO_PROCESSO,"
                         " CODIGO_EMPRESA) VALUES (%1, 1)")
              .arg(QString::fromUtf8(line)));
    }
    run("INSERT INTO ZELTA_PCP.PROCESSO (ID_PROCESSO, DESCRICAO) VALUES (1, 'Corte')");
    // The document reports id_processo 3 for order 7, taken from this SEQUENCIA and not from
    // process id 1.
    run("INSERT INTO ZELTA_PCP.LINHA_PRODUCAO_PROCESSO (ID_LINHA_PRODUCAO, ID_PROCESSO, SEQUENCIA) VALUES (1, 1, 3)");
    // Each material is inserted with its code, name and warehouse: 100 in 5, 200 in 9 and 300 in
    // 8, the almoxarifado values the documents show for these codes.
    for (const char* material : {"'100', 'Carcaça', 5", "'200', 'Embalagem', 9", "'300', 'Condimento', 8"}) {
      run(QStringLiteral("INSERT INTO ZELTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_ALMOXARIFADO) VALUES (%1)")
              .arg(QString::fromUtf8(material)));
    }
    // Both products use material 100 in warehouse 5; only product 11, code 2020, gets entry lots
    // and so appears under produtos.
    product(10, "1010", "100", 5);
    product(11, "2020", "100", 5);
    order(7, 1, "P");
    run("INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, ID_PROCESSO)"
        " VALUES (70, 7, 10, 1)");
    // The two weighings add up to 100.5 + 99.5 = 200, the peso of material 100 under
    // materia_prima.
    weighing(701, 70, 100.5);
    weighing(702, 70, 99.5);
    run("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, ID_PROCESSO)"
        " VALUES (71, 7, 11, 1)");
    // The lots add up to 20 + 30 = 50 in warehouse 6, and the two of them give quantidade 2 for
    // product 2020.
    entryLot(711, 7, 71, 11, 6, 20);
    entryLot(712, 7, 71, 11, 6, 30);
    // Not discarded, so it appears under insumos_produto with quantity 4 and warehouse 9.
    input(7, 11, "200", "E", 4, 0, 9);
    input(7, 11, "300", "I", 2.5, 1, 8);  // discarded: only in the consolidated list
    // The requisition takes 1.5 of material 300, which becomes insumos_gerais; in
    // consumo_consolidado it adds to the discarded 2.5 for a total of 4.
    run("INSERT INTO ZELTA_MAT.REQUISICAO (ID_REQUISICAO, ID_TABELA_PCP, TIPO_REQUISICAO) VALUES (1, 7, 'M')");
    run("INSERT INTO ZELTA_MAT.ITEM_REQUISICAO (ID_ITEM_REQUISICAO, ID_REQUISICAO, CODIGO_MATERIAL,"
        " CODIGO_ALMOXARIFADO, QUANTIDADE_RETIRADA) VALUES (1, 1, '300', 8, 1.5)");
  }

  void product(int seq, const QString& code, const QString& material, int almoxarifado) {
    // :C is bound once and used twice, so each product's description equals its code.
    run("INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL,"
        " CODIGO_ALMOXARIFADO) VALUES (:S, :C, :C, :M, :A)",
        {{"S", seq}, {"C", code}, {"M", material}, {"A", almoxarifado}});
  }
  void order(int id, int line, const QString& operacao) {
    // The dates are fixed: DATA_PROGRAMACAO becomes data_programacao and DATA_ENCERRAMENTO becomes
    // data_producao in the document; a test sets the latter to NULL to make it null.
    run("INSERT INTO ZELTA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, OPERACAO,"
        " DATA_CRIACAO, DATA_PROGRAMACAO, DATA_ENCERRAMENTO) VALUES (:ID, 1, :L, :O, :C, :P, :E)",
        {{"ID", id}, {"L", line}, {"O", operacao}, {"C", QDateTime(QDate(2026, 12, 9), QTime(15, 30))},
         {"P", QDateTime(QDate(2026, 12, 10), QTime(6, 0))}, {"E", QDateTime(QDate(2026, 12, 10), QTime(18, 0))}});
  }
  void weighing(int id, int ordemProducao, double peso) {
    run("INSERT INTO ZELTA_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, PESO) VALUES (:I, :O, :P)",
        {{"I", id}, {"O", ordemProducao}, {"P", peso}});
  }
  void entryLot(int id, int order, int item, int seq, int almoxarifado, double peso) {
    run("INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_TABELA_PCP, ID_ITEM_TABELA_PCP, SEQUENCIAL_PRODUTO,"
        " CODIGO_ALMOXARIFADO, PESO) VALUES (:I, :T, :IT, :S, :A, :P)",
        {{"I", id}, {"T", order}, {"IT", item}, {"S", seq}, {"A", almoxarifado}, {"P", peso}});
  }
  void input(int order, int seq, const QString& material, const QString& especie, double consumo, int descartar,
             int almoxarifado) {
    run("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP_INSUMO (ID_TABELA_PCP, SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, ESPECIE,"
        " CONSUMO_REAL, DESCARTAR, CODIGO_ALMOXARIFADO) VALUES (:T, :S, :M, :E, :C, :D, :A)",
        {{"T", order}, {"S", seq}, {"M", material}, {"E", especie}, {"C", consumo}, {"D", descartar},
         {"A", almoxarifado}});
  }

  // build throws services::ServiceError when the key finds no order it accepts; the JSON bytes are
  // read as UTF-8 to keep accented text.
  QString orderDocument(const QString& key = "7") {
    return QString::fromUtf8(integration::TOrdem_Producao(connection).build(key).toJson());
  }
};

}  // namespace pcp::test
