/*
 * Seeds, on top of the scheduling fixture's plant, the data that made-to-order tests need: company
 * 1 switched to customer-order production, a second family, one group per family, three products
 * and two customers. Tests then build customer orders with addPedido and addItemPedido, the
 * production-order items that produce for them with addItemOp, and the lots of those items with
 * addLote, all through the base fixture's run. addLote reads its production order and product from
 * an existing production-order item, so addItemOp must come first for that item.
 */
#pragma once
// Made-to-order sales on the scheduling fixture's plant: company 1 uses
// customer-order production; two families with their products, two
// customers, and helpers to add customer orders, their items, the items of
// production orders that produce for them and the lots those produced.

#include "SchedulingFixture.h"

namespace pcp::test {

// Ids of the products inserted in the constructor; Picanha gets a net weight of 1.25, Maminha 0
// and Acém none at all.
inline constexpr qlonglong kPicanha = 1;   // family 1 (Traseiro), weighed
inline constexpr qlonglong kMaminha = 2;   // family 1 (Traseiro)
inline constexpr qlonglong kAcem = 3;      // family 2 (Dianteiro)

class CustomerOrderFixture : public SchedulingFixture {
 protected:
  // Each product reaches its family only through ID_GRUPO: Picanha and Maminha through group 1
  // (family 1), Acém through group 2 (family 2, code 200).
  CustomerOrderFixture() {
    const QStringList setup{
        "UPDATE ZELTA_PCP.PARAMETROS SET UTILIZA_PRODUCAO_ENCOMENDA = 1 WHERE CODIGO_EMPRESA = 1",
        "INSERT INTO ZELTA_PCP.FAMILIA (ID_FAMILIA, CODIGO_FAMILIA, DESCRICAO) VALUES (2, 200, 'Dianteiro')",
        "INSERT INTO ZELTA_PCP.GRUPO (ID_GRUPO, ID_FAMILIA, CODIGO_GRUPO, DESCRICAO) VALUES (1, 1, 1, 'Cortes traseiros')",
        "INSERT INTO ZELTA_PCP.GRUPO (ID_GRUPO, ID_FAMILIA, CODIGO_GRUPO, DESCRICAO) VALUES (2, 2, 2, 'Cortes dianteiros')",
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, ID_GRUPO, PESO_LIQUIDO, "
        "DIAS_VALIDADE) VALUES (1, '2001', 'Picanha', 1, 1.25, 90)",
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, ID_GRUPO, PESO_LIQUIDO, "
        "DIAS_VALIDADE) VALUES (2, '2002', 'Maminha', 1, 0, 60)",
        "INSERT INTO ZELTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, ID_GRUPO) "
        "VALUES (3, '3001', 'Acém', 2)",
        "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (500, 'Mercado Central')",
        "INSERT INTO ZELTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (501, 'Restaurante Sul')",
    };
    for (const QString& sql : setup) run(sql);
  }

  // A customer order of company 1 ("A", production situation as given).
  void addPedido(qlonglong pedido, const QString& situacaoProducao, qlonglong cliente = 500,
                 const QDate& entrega = QDate(2024, 3, 20), const QString& situacao = QStringLiteral("A")) {
    // The issue date is fixed at 1 March 2024 and both dates are stored at midnight, so they
    // compare and display as plain days, e.g. 20/03/2024 for the default delivery.
    run(QStringLiteral("INSERT INTO ZELTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO, "
                       "SITUACAO_PRODUCAO, DATA_EMISSAO, DATA_ENTREGA) VALUES (:P, 1, :C, :S, :SP, :E, :D)"),
        {{"P", pedido}, {"C", cliente}, {"S", situacao}, {"SP", situacaoProducao},
         {"E", QDateTime(QDate(2024, 3, 1), QTime(0, 0))}, {"D", QDateTime(entrega, QTime(0, 0))}});
  }
  // tipo is the item's unit type ("P" for weighed, "U" for units in these tests); encomenda 0
  // marks an item that is not made to order.
  void addItemPedido(qlonglong item, qlonglong pedido, qlonglong produto, double quantidade,
                     const QString& tipo = QStringLiteral("P"), int encomenda = 1) {
    run(QStringLiteral("INSERT INTO ZELTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                       "SEQUENCIAL_PRODUTO, QUANTIDADE, PRODUTO_ENCOMENDA, TIPO_UNIDADE_MEDIDA) "
                       "VALUES (:I, :P, :PR, :Q, :E, :T)"),
        {{"I", item}, {"P", pedido}, {"PR", produto}, {"Q", quantidade}, {"E", encomenda}, {"T", tipo}});
  }
  // An item of a production order producing for a customer order; its own
  // produced quantity only when given.
  void addItemOp(qlonglong id, qlonglong op, qlonglong pedido, qlonglong produto, double produzir,
                 const QString& tipo = QStringLiteral("P"), const QVariant& produzida = {}) {
    // A default produzida binds a null QUANTIDADE_PRODUZIDA, which leaves the produced quantity to
    // the item's lots; a number is stored as the item's own produced quantity.
    run(QStringLiteral("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, CODIGO_EMPRESA, "
                       "SEQUENCIAL_PRODUTO, SEQUENCIAL_PEDIDO, QUANTIDADE_PRODUZIR, TIPO_UNIDADE_MEDIDA, "
                       "QUANTIDADE_PRODUZIDA) VALUES (:ID, :OP, 1, :PR, :P, :Q, :T, :QP)"),
        {{"ID", id}, {"OP", op}, {"PR", produto}, {"P", pedido}, {"Q", produzir}, {"T", tipo}, {"QP", produzida}});
  }
  void addLote(qlonglong item, double peso) {
    // The production order and product are copied from the item's row, so nothing is inserted when
    // the item does not exist; each call adds one lot of the given weight, with PRODUCAO = 1.
    run(QStringLiteral("INSERT INTO ZELTA_PCP.LOTE_ENTRADA (CODIGO_EMPRESA, ID_TABELA_PCP, ID_ITEM_TABELA_PCP, "
                       "SEQUENCIAL_PRODUTO, PESO, PRODUCAO) SELECT 1, ID_TABELA_PCP, ID_ITEM_TABELA_PCP, "
                       "SEQUENCIAL_PRODUTO, :PESO, 1 FROM ZELTA_PCP.ITEM_TABELA_PCP WHERE ID_ITEM_TABELA_PCP = :I"),
        {{"I", item}, {"PESO", peso}});
  }
  // Midnight of a day of March 2024, e.g. dia(15) for 15/03/2024, matching the dates addPedido
  // stores.
  static QDateTime dia(int day) { return QDateTime(QDate(2024, 3, day), QTime(0, 0)); }
};

}  // namespace pcp::test
