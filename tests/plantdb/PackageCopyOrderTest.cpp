// ZELTA_PCP.PKG_TABELA_PCP.COPIAR_ORDEM_PRODUCAO: a planner copies last
// week's deboning order to Monday on another line; what the copy holds, what
// it leaves out, and that a failure half-way leaves no copy at all.

#include <gtest/gtest.h>

#include "plantdb/SessionSql.h"
#include "plantdb/server/ServerSide.h"
#include "support/PlantDbFixture.h"

namespace pcp::test {
namespace {

constexpr qint64 kOrigin = 500;
constexpr qint64 kOtherLine = 2;

// Eight placeholders, filled by request in this order: origin, three timestamps, line, a fourth
// timestamp, raw-material flag, number of copies.
const QString kCopy = QStringLiteral(
    "SELECT ZELTA_PCP__PKG_TABELA_PCP__COPIAR_ORDEM_PRODUCAO(?, ?, ?, ?, ?, ?, ?, ?)");

class PackageCopyOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    plantdb::createUser(db, QStringLiteral("planejador"), QStringLiteral("senha-planejador"), 7, {1, std::nullopt});
    plantdb::logIn(db, QStringLiteral("planejador"), QStringLiteral("senha-planejador"));
    insertPlantOrder(db, 1);  // company 1, deboning line 1
    for (const char* sql : {
             "INSERT INTO ZELTA_FIS__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Filial')",
             "INSERT INTO ZELTA_PCP__LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA, TIPO_PROCESSO, ATIVA) "
             "VALUES (2, 'Miúdos Filial', 2, 'M', 1), (3, 'Desativada', 1, 'D', 0)",
             "INSERT INTO ZELTA_PCP__TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, PRIORIDADE) "
             "VALUES (20, 2, 2, 4)",
             "INSERT INTO ZELTA_PCP__FAMILIA (ID_FAMILIA, CODIGO_FAMILIA, DESCRICAO, TIPO_PROCESSO) "
             "VALUES (1, 10, 'Traseiro', 'D'), (2, 20, 'Dianteiro', 'D')",
             "INSERT INTO ZELTA_PCP__GRUPO (ID_GRUPO, ID_FAMILIA) VALUES (1, 1), (2, 2)",
             "INSERT INTO ZELTA_MAT__MATERIAL (CODIGO_MATERIAL, NOME, TIPO) "
             "VALUES ('M1', 'Picanha', 'P'), ('M2', 'Alcatra', 'P'), ('M3', 'Cupim', 'P'), ('M4', 'Caixa', 'E')",
             "INSERT INTO ZELTA_VEN__LINHA (SEQUENCIAL_LINHA, DESCRICAO, ORIGEM) VALUES (1, 'Cortes', 'P')",
             // 101 and 102 in the family's groups, 103 in another family's, 104 not a product material.
             "INSERT INTO ZELTA_VEN__PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, "
             "SEQUENCIAL_LINHA, ID_GRUPO) VALUES (101, '101', 'Picanha', 'M1', 1, 1), "
             "(102, '102', 'Alcatra', 'M2', 1, 1), (103, '103', 'Cupim', 'M3', 1, 2), (104, '104', 'Caixa', 'M4', 1, 1)",
             "INSERT INTO ZELTA_PCP__TABELA_PCP_MAE (ID_TABELA_PCP_MAE, CODIGO_EMPRESA, ID_LINHA_PRODUCAO) "
             "VALUES (9, 1, 1)",
             "INSERT INTO ZELTA_PCP__TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, ORIGEM, "
             "DESCRICAO, OPERACAO, JUSTIFICATIVA_REPROCESSO, ID_FAMILIA, QUANTIDADE, FINALIZA_ORDEM_AUTOMATICO, "
             "LOTE_ABATE_ETIQUETA, PRODUCAO_CONJUNTA, ID_ENTIDADE_TERCEIRA, ID_ORDEM_VENDA, TURNO1, TURNO3, "
             "DATA_PROGRAMACAO, SITUACAO, LIBERADO, ATIVA_ENTRADA, ATIVA_SAIDA, ID_TABELA_PCP_MAE, "
             "ID_RECEPCAO_PRODUTO, DATA_LIBERADO, USUARIO_LIBERADO, DATA_ENCERRAMENTO, DATA_FECHAMENTO, "
             "USUARIO_FECHAMENTO, DATA_FINALIZACAO_CONSUMO) VALUES (500, 1, 1, 'P', 'Desossa traseiro', 'R', "
             "'Retrabalho', 1, 40, 1, 1, 1, 77, NULL, 1, 1, '2026-12-10 00:00:00', 'C', 1, 1, 1, 9, 55, "
             "'2026-12-10 06:00:00', 'LIBERADOR', '2026-12-10 18:00:00', '2026-12-11 08:00:00', 'CUSTOS', "
             "'2026-12-11 09:00:00')",
             "INSERT INTO ZELTA_PCP__HISTORICO_HORAS_TABELA_PCP (ID_HISTORICO_HORAS_TABELA_PCP, ID_TABELA_PCP, "
             "SITUACAO) VALUES (1, 500, 'A')",
             // Items: Picanha and Alcatra once, Cupim once (another family), Caixa twice.
             "INSERT INTO ZELTA_PCP__ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, CODIGO_EMPRESA, "
             "SEQUENCIAL_PRODUTO, QUANTIDADE_PRODUZIR, SIF, DATA_PRODUCAO, QUANTIDADE_PRODUZIDA, PECAS_PRODUZIDAS, "
             "ID_TURNO_PRODUCAO, ID_ORDEM_PRODUCAO_PROCESSO, SITUACAO) VALUES "
             "(1, 500, 1, 101, 100, 1234, '2026-12-10 00:00:00', 80, 8, 1, 44, 'C'), "
             "(2, 500, 1, 102, 50, 1234, NULL, NULL, NULL, NULL, NULL, 'A'), "
             "(3, 500, 1, 103, 10, 1234, NULL, NULL, NULL, NULL, NULL, 'A'), "
             "(4, 500, 1, 104, 1, 1234, NULL, NULL, NULL, NULL, NULL, 'A'), "
             "(5, 500, 1, 104, 2, 1234, NULL, NULL, NULL, NULL, NULL, 'A')",
             "INSERT INTO ZELTA_PCP__ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, CODIGO_EMPRESA, "
             "SEQUENCIAL_PRODUTO, QUANTIDADE, SOBRA) VALUES (1, 500, 1, 101, 12, 0), (2, 500, 1, 102, 3, 1)",
             "INSERT INTO ZELTA_PCP__TABELA_PCP_ENCERRAMENTO (ID_TABELA_PCP_ENCERRAMENTO, ID_TABELA_PCP) VALUES (1, 500)",
             // Inputs: of Picanha, of the order itself, of the repeated Caixa, and one of a partial closing.
             "INSERT INTO ZELTA_PCP__ITEM_TABELA_PCP_INSUMO (ID_ITEM_TABELA_PCP_INSUMO, ID_TABELA_PCP, "
             "SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, CONSUMO_PREVISTO, CONSUMO_REAL, ID_TABELA_PCP_ENCERRAMENTO) VALUES "
             "(1, 500, 101, 'M4', 5, 4.5, NULL), (2, 500, NULL, 'M4', 1, 1, NULL), (3, 500, 104, 'M4', 2, 2, NULL), "
             "(4, 500, 101, 'M4', 9, 9, 1)",
         }) {
      // Read as UTF-8, since the literals hold accented text such as Miúdos.
      runSql(db, QString::fromUtf8(sql));
    }
  }

  // Indexes 1 and 3 hold the same day. The tests show index 2 reaching the items' DATA_ABATE,
  // index 3 the order's DATA_PROGRAMACAO (nulling it leaves the date empty), and index 5 the
  // items' DATA_ETIQUETA.
  QVariantList request(qint64 origin, qint64 line, bool rawMaterial, qint64 quantity) {
    return {origin,     QStringLiteral("2026-12-21 00:00:00"), QStringLiteral("2026-12-20 00:00:00"),
            QStringLiteral("2026-12-21 00:00:00"), line, QStringLiteral("2026-12-22 00:00:00"),
            rawMaterial ? 1 : 0, quantity};
  }

  // The where clause is pasted into the SQL as text; the default 1 = 1 counts every row.
  qint64 count(const QString& table, const QString& where = QStringLiteral("1 = 1")) {
    return scalar(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toLongLong();
  }

  // Copies are found as orders with keys above 500, returned in ascending key order.
  QList<qint64> newOrders() {
    QList<qint64> ids;
    QSqlQuery query = runSql(db, QStringLiteral("SELECT ID_TABELA_PCP FROM ZELTA_PCP__TABELA_PCP "
                                                "WHERE ID_TABELA_PCP > 500 ORDER BY ID_TABELA_PCP"));
    while (query.next()) ids << query.value(0).toLongLong();
    return ids;
  }

  // Replaces the rows under key 11 of ZELTA__CLAUSULA_IN; with origin 0 the copy takes its orders
  // from this list. Clearing first keeps an earlier list from leaking into a later call, and an
  // empty list leaves no rows, which is the nothing-listed case.
  void listForCopy(const QList<qint64>& orders) {
    runSql(db, QStringLiteral("DELETE FROM ZELTA__CLAUSULA_IN WHERE CHAVE = 11"));
    for (qint64 order : orders) {
      runSql(db, QStringLiteral("INSERT INTO ZELTA__CLAUSULA_IN (CHAVE, NUMERO) VALUES (11, ?)"), {order});
    }
  }

  // plant must stay declared before db: members initialise in declaration order, and db is taken
  // from plant's database().
  PlantDb plant;
  QSqlDatabase db = plant.database();
};

TEST_F(PackageCopyOrder, TwoCopiesOnAnotherLineAsFreshUnreleasedOrders) {
  runSql(db, kCopy, request(kOrigin, kOtherLine, true, 2));

  const QList<qint64> copies = newOrders();
  ASSERT_EQ(copies.size(), 2);
  for (int i = 0; i < copies.size(); ++i) {
    SCOPED_TRACE(copies[i]);
    QSqlQuery order = runSql(
        db,
        QStringLiteral(
            "SELECT CODIGO_EMPRESA, ID_LINHA_PRODUCAO, ORIGEM, PRIORIDADE, SITUACAO, DESCRICAO, OPERACAO, "
            "JUSTIFICATIVA_REPROCESSO, ID_FAMILIA, QUANTIDADE, FINALIZA_ORDEM_AUTOMATICO, LOTE_ABATE_ETIQUETA, "
            "PRODUCAO_CONJUNTA, ID_ENTIDADE_TERCEIRA, TURNO1, TURNO2, TURNO3, DATA_PROGRAMACAO, LIBERADO, "
            "ATIVA_ENTRADA, ATIVA_SAIDA, ID_TABELA_PCP_MAE, ID_RECEPCAO_PRODUTO, DATA_LIBERADO, "
            "DATA_ENCERRAMENTO, DATA_FECHAMENTO, USUARIO_FECHAMENTO, DATA_FINALIZACAO_CONSUMO, "
            "DATA_ABERTURA IS NOT NULL FROM ZELTA_PCP__TABELA_PCP WHERE ID_TABELA_PCP = ?"),
        {copies[i]});
    ASSERT_TRUE(order.next());
    QStringList values;
    // 29 must match the select list; NULL is printed as - so it differs from an empty string. The
    // expected row has TURNO2 0, LIBERADO and both ATIVA flags 0, the mother, reception, release
    // and closing fields NULL, and DATA_ABERTURA set.
    for (int column = 0; column < 29; ++column) {
      values << (order.value(column).isNull() ? QStringLiteral("-") : order.value(column).toString());
    }
    // Line 2's company and origin ("M"), the line's next priorities after 4.
    EXPECT_EQ(values.join(QLatin1Char('|')),
              QStringLiteral("2|2|M|%1|A|Desossa traseiro|R|Retrabalho|1|40|1|1|1|77|1|0|1|"
                             "2026-12-21 00:00:00|0|0|0|-|-|-|-|-|-|-|1")
                  .arg(5 + i));
    // The origin's hours history row is not carried over.
    EXPECT_EQ(count(QStringLiteral("ZELTA_PCP__HISTORICO_HORAS_TABELA_PCP"),
                    QStringLiteral("ID_TABELA_PCP = %1").arg(copies[i])),
              0);

    // Items: Caixa (twice in the order) is left out; Cupim stays, as only a
    // single deboning order checks its family's products.
    QSqlQuery items = runSql(
        db,
        QStringLiteral("SELECT SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, QUANTIDADE_PRODUZIR, DATA_PRODUCAO, DATA_ABATE, "
                       "DATA_ETIQUETA, NVL(QUANTIDADE_PRODUZIDA, -1), NVL(PECAS_PRODUZIDAS, -1), "
                       "NVL(ID_ORDEM_PRODUCAO_PROCESSO, -1), SITUACAO, ID_ITEM_TABELA_PCP > 5 "
                       "FROM ZELTA_PCP__ITEM_TABELA_PCP WHERE ID_TABELA_PCP = ? ORDER BY SEQUENCIAL_PRODUTO"),
        {copies[i]});
    QStringList rows;
    while (items.next()) {
      QStringList row;
      for (int column = 0; column < 11; ++column) row << items.value(column).toString();
      rows << row.join(QLatin1Char('|'));
    }
    // Each surviving item takes company 2 from the target line, keeps its quantity, takes its
    // three dates from the request, loses its production figures (NVL shows -1), and restarts in
    // situation A under a new key above 5.
    EXPECT_EQ(rows, QStringList({
                        "101|2|100|2026-12-21 00:00:00|2026-12-20 00:00:00|2026-12-22 00:00:00|-1|-1|-1|A|1",
                        "102|2|50|2026-12-21 00:00:00|2026-12-20 00:00:00|2026-12-22 00:00:00|-1|-1|-1|A|1",
                        "103|2|10|2026-12-21 00:00:00|2026-12-20 00:00:00|2026-12-22 00:00:00|-1|-1|-1|A|1",
                    }));

    // Raw material and leftovers; inputs of the copied items and of the order, without consumption.
    EXPECT_EQ(count(QStringLiteral("ZELTA_PCP__ORDEM_PRODUCAO"), QStringLiteral("ID_TABELA_PCP = %1").arg(copies[i])), 2);
    // Of the origin's four inputs, input 1 (product 101, planned 5) and input 2 (order level,
    // shown as product 0) are copied with CONSUMO_REAL empty. Input 3 goes with the left-out
    // product 104, and input 4 goes with its closing 1. The two production rows counted above
    // follow from the raw-material flag.
    EXPECT_EQ(scalar(db,
                     QStringLiteral("SELECT GROUP_CONCAT(NVL(SEQUENCIAL_PRODUTO, 0) || ':' || CONSUMO_PREVISTO || ':' || "
                                    "NVL(CONSUMO_REAL, -1) || ':' || USUARIO, ' ') FROM (SELECT * FROM "
                                    "ZELTA_PCP__ITEM_TABELA_PCP_INSUMO WHERE ID_TABELA_PCP = ? "
                                    "ORDER BY ID_ITEM_TABELA_PCP_INSUMO)"),
                     {copies[i]})
                  .toString(),
              QStringLiteral("101:5.0:-1:PLANEJADOR 0:1.0:-1:PLANEJADOR"));
  }

  // The origin is untouched.
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT SITUACAO || ID_TABELA_PCP_MAE || LIBERADO FROM ZELTA_PCP__TABELA_PCP "
                                      "WHERE ID_TABELA_PCP = 500"))
                .toString(),
            QStringLiteral("C91"));
  // The origin keeps all five items, along with the situation, mother and release flag checked
  // above.
  EXPECT_EQ(count(QStringLiteral("ZELTA_PCP__ITEM_TABELA_PCP"), QStringLiteral("ID_TABELA_PCP = 500")), 5);
}

TEST_F(PackageCopyOrder, RawMaterialOnlyWithTheFlagAndGenericWithoutProgrammeDate) {
  // One copy on the origin's own deboning line, without raw material, and with index 3, the
  // programme date, set to NULL.
  QVariantList generic = request(kOrigin, 1, false, 1);
  generic[3] = QVariant();
  runSql(db, kCopy, generic);

  const QList<qint64> copies = newOrders();
  ASSERT_EQ(copies.size(), 1);
  // No production rows, because the raw-material flag was off.
  EXPECT_EQ(count(QStringLiteral("ZELTA_PCP__ORDEM_PRODUCAO"), QStringLiteral("ID_TABELA_PCP = %1").arg(copies[0])), 0);
  EXPECT_TRUE(scalar(db, QStringLiteral("SELECT DATA_PROGRAMACAO FROM ZELTA_PCP__TABELA_PCP WHERE ID_TABELA_PCP = ?"),
                     {copies[0]})
                  .isNull());
  // A deboning line makes orders of origin "P".
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT ORIGEM FROM ZELTA_PCP__TABELA_PCP WHERE ID_TABELA_PCP = ?"), {copies[0]})
                .toString(),
            QStringLiteral("P"));
}

TEST_F(PackageCopyOrder, ASingleDeboningOriginLeavesOutProductsOutsideItsYieldFamily) {
  // With yield in use, 102 moves to group 2 of family 2 but is marked as belonging to several
  // families, while 103 sits in family 2 unmarked. The single copy keeps 101 and 102, drops 103,
  // and 104 stays out as in the first test.
  runSql(db, QStringLiteral("INSERT INTO ZELTA__CONFIG_ZELTA (ID_CONFIG_ZELTA, UTILIZA_RENDIMENTO) VALUES (1, 1)"));
  runSql(db, QStringLiteral("UPDATE ZELTA_VEN__PRODUTO SET PERTENCE_VARIAS_FAMILIAS = 1 WHERE SEQUENCIAL_PRODUTO = 102"));
  runSql(db, QStringLiteral("UPDATE ZELTA_VEN__PRODUTO SET ID_GRUPO = 2 WHERE SEQUENCIAL_PRODUTO = 102"));
  runSql(db, kCopy, request(kOrigin, 1, false, 1));
  const QList<qint64> single = newOrders();
  ASSERT_EQ(single.size(), 1);
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT GROUP_CONCAT(SEQUENCIAL_PRODUTO) FROM (SELECT SEQUENCIAL_PRODUTO FROM "
                                      "ZELTA_PCP__ITEM_TABELA_PCP WHERE ID_TABELA_PCP = ? ORDER BY 1)"),
                   {single[0]})
                .toString(),
            QStringLiteral("101,102"));

  // Listed under key 11 the same order keeps them: the family check is the
  // single order's.
  listForCopy({kOrigin});
  // Origin 0 takes the list. The new copy is listed[1], since listed[0] is the single copy made
  // above, and it holds 101, 102 and 103.
  runSql(db, kCopy, request(0, 1, false, 1));
  const QList<qint64> listed = newOrders();
  ASSERT_EQ(listed.size(), 2);
  EXPECT_EQ(count(QStringLiteral("ZELTA_PCP__ITEM_TABELA_PCP"), QStringLiteral("ID_TABELA_PCP = %1").arg(listed[1])), 3);
}

TEST_F(PackageCopyOrder, RefusedRequestsNameTheirCauseAndCopyNothing) {
  struct Case {
    const char* name;
    qint64 origin;
    QVariant line;
    qint64 quantity;
    QList<qint64> listed;
    const char* error;
  };
  // Each case must fail with its numbered message and leave no order above 500. The
  // unknown-listed-order case lists 500 first, so even that valid entry is not copied.
  const Case cases[] = {
      {"unknown origin", 4242, 1, 1, {}, "ORA-20010: Ordem de Produção 4242 não encontrada."},
      {"an unknown listed order", 0, 1, 1, {kOrigin, 4243}, "ORA-20010: Ordem de Produção 4243 não encontrada."},
      {"nothing listed", 0, 1, 1, {}, "ORA-20011: Nenhuma Ordem de Produção informada para a cópia."},
      {"inactive line", kOrigin, 3, 1, {}, "ORA-20012: Linha de Produção 3 não existe ou está desativada."},
      {"unknown line", kOrigin, 99, 1, {}, "ORA-20012: Linha de Produção 99 não existe ou está desativada."},
      {"no line", kOrigin, QVariant(), 1, {}, "ORA-20012: Linha de Produção não informada."},
      {"no copies", kOrigin, 1, 0, {}, "ORA-20013: Quantidade de cópias inválida: 0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared or refilled for each case, so one case's list does not reach the next.
    listForCopy(c.listed);
    // The line is set afterwards from c.line, a QVariant, so the no-line case can pass NULL.
    QVariantList arguments = request(c.origin, 0, true, c.quantity);
    arguments[4] = c.line;
    EXPECT_EQ(sqlError(db, kCopy, arguments), QString::fromUtf8(c.error));
    EXPECT_TRUE(newOrders().isEmpty());
  }
}

TEST_F(PackageCopyOrder, EightListedOrdersWithTheFifthFailingLeaveNoCopyAtAll) {
  QList<qint64> listed;
  // Orders 401 to 408, described OP 1 to OP 8, each get one item of product 101. The item keys are
  // order*10 (4010 to 4080), which keeps them clear of items 1 to 5.
  for (qint64 order = 401; order <= 408; ++order) {
    runSql(db, QStringLiteral("INSERT INTO ZELTA_PCP__TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, "
                              "DESCRICAO) VALUES (?, 1, 1, ?)"),
           {order, QStringLiteral("OP %1").arg(order - 400)});
    runSql(db, QStringLiteral("INSERT INTO ZELTA_PCP__ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, "
                              "SEQUENCIAL_PRODUTO) VALUES (?, ?, 101)"),
           {order * 10, order});
    listed << order;
  }
  listForCopy(listed);
  // The temporary trigger aborts any order insert described OP 5. That hits the copy of 405,
  // because copies keep the description, and the trigger's message is carried into ORA-20014.
  runSql(db, QStringLiteral("CREATE TEMP TRIGGER FAIL_FIFTH BEFORE INSERT ON ZELTA_PCP__TABELA_PCP "
                            "WHEN NEW.DESCRICAO = 'OP 5' BEGIN SELECT RAISE(ABORT, 'quinta ordem recusada'); END"));
  // Row counts taken before the call, to show that the failure leaves nothing behind.
  const qint64 items = count(QStringLiteral("ZELTA_PCP__ITEM_TABELA_PCP"));
  const qint64 inputs = count(QStringLiteral("ZELTA_PCP__ITEM_TABELA_PCP_INSUMO"));

  // Straight on the connection, without a transaction of the caller's.
  EXPECT_EQ(sqlError(db, kCopy, request(0, 1, true, 1)),
            QStringLiteral("ORA-20014: Cópia da Ordem de Produção 405 falhou: quinta ordem recusada"));
  // The copies of 401 to 404, made before 405 failed, must be gone, together with their items and
  // inputs.
  EXPECT_EQ(count(QStringLiteral("ZELTA_PCP__TABELA_PCP"), QStringLiteral("ID_TABELA_PCP > 500")), 0);
  EXPECT_EQ(count(QStringLiteral("ZELTA_PCP__ITEM_TABELA_PCP")), items);
  EXPECT_EQ(count(QStringLiteral("ZELTA_PCP__ITEM_TABELA_PCP_INSUMO")), inputs);

  // Inside the caller's transaction the caller's own work survives the failure.
  ASSERT_TRUE(db.transaction());
  runSql(db, QStringLiteral("UPDATE ZELTA_PCP__TABELA_PCP SET DESCRICAO = 'do chamador' WHERE ID_TABELA_PCP = 1"));
  EXPECT_FALSE(sqlError(db, kCopy, request(0, 1, true, 1)).isEmpty());
  EXPECT_EQ(count(QStringLiteral("ZELTA_PCP__TABELA_PCP"), QStringLiteral("ID_TABELA_PCP > 500")), 0);
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT DESCRICAO FROM ZELTA_PCP__TABELA_PCP WHERE ID_TABELA_PCP = 1")).toString(),
            QStringLiteral("do chamador"));
  ASSERT_TRUE(db.commit());

  // Without the trigger all eight are copied, in ascending order.
  runSql(db, QStringLiteral("DROP TRIGGER FAIL_FIFTH"));
  // With the trigger dropped and without raw material, the eight copies appear in key order,
  // carrying the origins' descriptions.
  runSql(db, kCopy, request(0, 1, false, 1));
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT GROUP_CONCAT(DESCRICAO, ',') FROM (SELECT DESCRICAO FROM "
                                      "ZELTA_PCP__TABELA_PCP WHERE ID_TABELA_PCP > 500 ORDER BY ID_TABELA_PCP)"))
                .toString(),
            QStringLiteral("OP 1,OP 2,OP 3,OP 4,OP 5,OP 6,OP 7,OP 8"));
}

}  // namespace
}  // namespace pcp::test
