// ZELTA_PCP.PKG_TABELA_PCP: the cost closing of an order and its reopening,
// the inputs it left without stock, and its consumption by technical sheet.

#include <gtest/gtest.h>

#include "plantdb/SessionSql.h"
#include "plantdb/server/ServerSide.h"
#include "support/PlantDbFixture.h"

namespace pcp::test {
namespace {

// The order every helper and closing call works on, inserted in SetUp.
constexpr qint64 kOrder = 77;

class PackageTabelaPcp : public ::testing::Test {
 protected:
  // The stamps expect "2024-03-15 10:00:00 CUSTOS", so the user logs in and the server clock is
  // pinned before any call. The line's store 5 and cost object 9 are what the generated input rows
  // take on, and every material is in KG.
  void SetUp() override {
    plantdb::createUser(db, QStringLiteral("custos"), QStringLiteral("senha-custos"), 3, {1, std::nullopt});
    plantdb::logIn(db, QStringLiteral("custos"), QStringLiteral("senha-custos"));
    insertPlantOrder(db, kOrder);
    plantdb::fixServerClock(db, QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    runSql(db, "UPDATE ZELTA_PCP__LINHA_PRODUCAO SET CODIGO_ALMOXARIFADO_INSUMO = 5, CODIGO_OBJETO_CUSTO = 9");
    runSql(db, "INSERT INTO ZELTA_MAT__UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('KG', 'Quilo')");
    for (const char* m : {"SAL", "TRIPA", "CAIXA"}) {
      runSql(db, "INSERT INTO ZELTA_MAT__MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES (?, ?, 'KG')",
             {QString::fromLatin1(m), QStringLiteral("Material %1").arg(QLatin1String(m))});
    }
  }

  // Builds one "?" per argument. For example, FECHAR_ORDEM_PRODUCAO with two arguments runs
  // ZELTA_PCP__PKG_TABELA_PCP__FECHAR_ORDEM_PRODUCAO(?, ?). It returns sqlError's text, which the
  // tests expect empty when the call succeeds.
  QString call(const QString& member, const QVariantList& args) {
    QStringList marks;
    for (int i = 0; i < args.size(); ++i) marks << QStringLiteral("?");
    return sqlError(db, QStringLiteral("SELECT ZELTA_PCP__PKG_TABELA_PCP__%1(%2)").arg(member, marks.join(", ")), args);
  }
  // Adds a hand-typed input row (ORIGEM 'M'). With no closing it belongs to the whole order, and
  // descartar 1 marks it discarded.
  void input(const char* material, int almoxarifado, double consumo, const QVariant& encerramento = {},
             int descartar = 0) {
    runSql(db,
           "INSERT INTO ZELTA_PCP__ITEM_TABELA_PCP_INSUMO (ID_TABELA_PCP, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, "
           "CONSUMO_REAL, DESCARTAR, ORIGEM, ID_TABELA_PCP_ENCERRAMENTO) VALUES (?, ?, ?, ?, ?, 'M', ?)",
           {kOrder, QString::fromLatin1(material), almoxarifado, consumo, descartar, encerramento});
  }
  // Rows are sorted by material and then store, and each row's six columns are joined with '|'.
  QStringList shortages() {
    QStringList rows;
    QSqlQuery q = runSql(db, "SELECT CODIGO_MATERIAL, DESCRICAO, CODIGO_ALMOXARIFADO, CODIGO_UNIDADE_MEDIDA, QTDE, "
                             "QTDE_ESTOQUE FROM ZELTA_PCP__TEMP_ITEM_CONSUMO_SEM_ESTOQUE ORDER BY 1, 3");
    while (q.next()) {
      QStringList cells;
      for (int i = 0; i < 6; ++i) cells << q.value(i).toString();
      rows << cells.join('|');
    }
    return rows;
  }
  // NVL gives "- -" for an unstamped row. The table and key names are spliced into the text, and
  // only the id is bound.
  QString stamps(const char* table, const char* key, qint64 id) {
    return scalar(db, QStringLiteral("SELECT NVL(DATA_FECHAMENTO, '-') || ' ' || NVL(USUARIO_FECHAMENTO, '-') FROM %1 "
                                     "WHERE %2 = ?")
                          .arg(QLatin1String(table), QLatin1String(key)),
                  {id})
        .toString();
  }

  PlantDb plant;
  QSqlDatabase db = plant.database();
};

// SAL in store 5 needs 8 + 4.5 = 12.5 against 10 in stock, so it is listed. SAL in store 6 (1
// against 1) and TRIPA (3 against 3) are covered, and the discarded CAIXA is not counted. The
// seeded 'OLD' row disappears, so closing rebuilds this order's list.
TEST_F(PackageTabelaPcp, ClosingListsWhatTheStockDoesNotCoverAndStampsTheOrder) {
  input("SAL", 5, 8);
  input("SAL", 5, 4.5);
  input("SAL", 6, 1);
  input("TRIPA", 5, 3);
  input("CAIXA", 5, 50, {}, 1);  // discarded
  runSql(db, "INSERT INTO ZELTA_MAT__SALDO_ESTOQUE VALUES (1, 'SAL', 5, 10), (1, 'SAL', 6, 1), (1, 'TRIPA', 5, 3)");
  runSql(db, "INSERT INTO ZELTA_PCP__TEMP_ITEM_CONSUMO_SEM_ESTOQUE (ID_TABELA_PCP, CODIGO_MATERIAL) VALUES (?, 'OLD')",
         {kOrder});
  EXPECT_EQ(call("FECHAR_ORDEM_PRODUCAO", {kOrder, 0}), QString());
  EXPECT_EQ(shortages(), QStringList{"SAL|Material SAL|5|KG|12.5|10"});
  EXPECT_EQ(stamps("ZELTA_PCP__TABELA_PCP", "ID_TABELA_PCP", kOrder), "2024-03-15 10:00:00 CUSTOS");

  // Closing an order that is already closed is refused with ORA-20014, and reopening one that is
  // not closed with ORA-20015.
  EXPECT_EQ(call("FECHAR_ORDEM_PRODUCAO", {kOrder, 0}).left(9), "ORA-20014");
  EXPECT_EQ(call("REABRIR_ORDEM_PRODUCAO", {kOrder, 0}), QString());
  EXPECT_EQ(stamps("ZELTA_PCP__TABELA_PCP", "ID_TABELA_PCP", kOrder), "- -");
  EXPECT_EQ(call("REABRIR_ORDEM_PRODUCAO", {kOrder, 0}).left(9), "ORA-20015");
}

// Closing 5 is type 'E' and closing 6 is type 'F'. Each closing counts only the inputs tied to it,
// and a material without a stock balance shows 0 in stock.
TEST_F(PackageTabelaPcp, APartialClosingIsStampedAndCountsOnlyItsOwnInputs) {
  runSql(db, "INSERT INTO ZELTA_PCP__TABELA_PCP_ENCERRAMENTO (ID_TABELA_PCP_ENCERRAMENTO, ID_TABELA_PCP, "
             "TIPO_ENCERRAMENTO) VALUES (5, ?, 'E'), (6, ?, 'F')",
         {kOrder, kOrder});
  input("SAL", 5, 8, 5);
  input("TRIPA", 5, 3, 6);
  EXPECT_EQ(call("FECHAR_ORDEM_PRODUCAO", {kOrder, 5}), QString());
  EXPECT_EQ(shortages(), QStringList{"SAL|Material SAL|5|KG|8|0"});
  EXPECT_EQ(stamps("ZELTA_PCP__TABELA_PCP_ENCERRAMENTO", "ID_TABELA_PCP_ENCERRAMENTO", 5), "2024-03-15 10:00:00 CUSTOS");
  // Closing 5 stamps only its own closing row, not the order.
  EXPECT_EQ(stamps("ZELTA_PCP__TABELA_PCP", "ID_TABELA_PCP", kOrder), "- -");
  // The final closing stamps the order too.
  EXPECT_EQ(call("FECHAR_ORDEM_PRODUCAO", {kOrder, 6}), QString());
  EXPECT_EQ(shortages(), QStringList{"TRIPA|Material TRIPA|5|KG|3|0"});
  EXPECT_EQ(stamps("ZELTA_PCP__TABELA_PCP", "ID_TABELA_PCP", kOrder), "2024-03-15 10:00:00 CUSTOS");
  EXPECT_EQ(call("REABRIR_ORDEM_PRODUCAO", {kOrder, 6}), QString());
  // Reopening the final closing clears the order's stamp but leaves closing 5 stamped.
  EXPECT_EQ(stamps("ZELTA_PCP__TABELA_PCP", "ID_TABELA_PCP", kOrder), "- -");
  EXPECT_EQ(stamps("ZELTA_PCP__TABELA_PCP_ENCERRAMENTO", "ID_TABELA_PCP_ENCERRAMENTO", 5), "2024-03-15 10:00:00 CUSTOS");
}

TEST_F(PackageTabelaPcp, RefusesAnUnknownOrderOrAnotherOrdersClosing) {
  insertPlantOrder(db, 78);
  runSql(db, "INSERT INTO ZELTA_PCP__TABELA_PCP_ENCERRAMENTO (ID_TABELA_PCP_ENCERRAMENTO, ID_TABELA_PCP, "
             "TIPO_ENCERRAMENTO) VALUES (9, 78, 'E')");
  // An unknown order gives ORA-20012. Closing 9 belongs to order 78, so both closing and reopening
  // it for order 77 give ORA-20013.
  EXPECT_EQ(call("FECHAR_ORDEM_PRODUCAO", {999, 0}).left(9), "ORA-20012");
  EXPECT_EQ(call("FECHAR_ORDEM_PRODUCAO", {kOrder, 9}).left(9), "ORA-20013");
  EXPECT_EQ(call("REABRIR_ORDEM_PRODUCAO", {kOrder, 9}).left(9), "ORA-20013");
}

// Adds technical sheet 1 and an order that makes 10 of product 300 and 4 of product 301, both on
// that sheet, on top of the base fixture.
class TechnicalSheetConsumption : public PackageTabelaPcp {
 protected:
  void SetUp() override {
    PackageTabelaPcp::SetUp();
    // Products 300 and 301 on sheet 1: 0.5 kg of salt and 2 casings per unit,
    // and a raw material ('M') that is no input.
    runSql(db, "INSERT INTO ZELTA_PCP__FICHA_TECNICA (ID_FICHA_TECNICA, TIPO) VALUES (1, 'P')");
    runSql(db, "INSERT INTO ZELTA_PCP__FICHA_TECNICA_ITEM (ID_FICHA_TECNICA_ITEM, ID_FICHA_TECNICA, ESPECIE, "
               "CODIGO_MATERIAL, QUANTIDADE, CODIGO_UNIDADE_MEDIDA) VALUES (1, 1, 'I', 'SAL', 0.5, 'KG'), "
               "(2, 1, 'E', 'TRIPA', 2, 'KG'), (3, 1, 'M', 'CAIXA', 1, 'KG')");
    for (int p : {300, 301}) {
      runSql(db, "INSERT INTO ZELTA_VEN__PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, ID_FICHA_TECNICA) "
                 "VALUES (?, ?, 'Linguiça', 1)",
             {p, QString::number(p)});
    }
    runSql(db, "INSERT INTO ZELTA_PCP__ITEM_TABELA_PCP (ID_TABELA_PCP, SEQUENCIAL_PRODUTO, QUANTIDADE_PRODUZIR) "
               "VALUES (?, 300, 10), (?, 301, 4)",
           {kOrder, kOrder});
  }
  // The generated rows: "product material previsto/teorico/real especie
  // requisicao descartar almoxarifado objeto closing".
  QStringList inputs() {
    QStringList rows;
    QSqlQuery q = runSql(db, "SELECT SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, CONSUMO_PREVISTO, CONSUMO_TEORICO, "
                             "NVL(CONSUMO_REAL, '-'), ESPECIE, REQUISICAO, DESCARTAR, CODIGO_ALMOXARIFADO, "
                             "CODIGO_OBJETO_CUSTO, NVL(ID_TABELA_PCP_ENCERRAMENTO, '-') "
                             "FROM ZELTA_PCP__ITEM_TABELA_PCP_INSUMO WHERE ORIGEM = 'A' "
                             "ORDER BY NVL(ID_TABELA_PCP_ENCERRAMENTO, 0), 1, 2");
    while (q.next()) {
      // The second arg call fills the two placeholders left, %10 and %11.
      rows << QStringLiteral("%1 %2 %3/%4/%5 %6 %7 %8 %9 %10 %11")
                  .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                       q.value(4).toString(), q.value(5).toString(), q.value(6).toString(), q.value(7).toString(),
                       q.value(8).toString())
                  .arg(q.value(9).toString(), q.value(10).toString());
    }
    return rows;
  }
  QString manualRow() {
    // Reads the single hand-typed row, to check that generation leaves it as it was.
    return scalar(db, "SELECT CODIGO_MATERIAL || ' ' || CONSUMO_REAL || ' ' || CODIGO_ALMOXARIFADO "
                      "FROM ZELTA_PCP__ITEM_TABELA_PCP_INSUMO WHERE ORIGEM = 'M'")
        .toString();
  }
};

// Each quantity is the product quantity times the sheet quantity: 300 makes 10, so SAL 10 × 0.5 =
// 5 and TRIPA 10 × 2 = 20; 301 makes 4, so 2 and 8. The planned and theoretical values are equal,
// the real one stays empty, and the 'M' sheet item makes no row.
TEST_F(TechnicalSheetConsumption, BringsTheGeneratedInputsInLineKeepingWhatThePersonSet) {
  input("CAIXA", 7, 1);  // typed by hand: never touched
  EXPECT_EQ(call("CALC_FICHA_TECNICA_CONSUMIDO", {kOrder, 0}), QString());
  EXPECT_EQ(inputs(), (QStringList{"300 SAL 5/5/- I 1 0 5 9 -", "300 TRIPA 20/20/- E 1 0 5 9 -",
                                   "301 SAL 2/2/- I 1 0 5 9 -", "301 TRIPA 8/8/- E 1 0 5 9 -"}));

  // The person discards the salt of 300 and takes it off the requisition;
  // the order now makes 20 of 300 and no 301; the casing of 300 has its real
  // consumption typed in.
  runSql(db, "UPDATE ZELTA_PCP__ITEM_TABELA_PCP_INSUMO SET DESCARTAR = 1, REQUISICAO = 0, ESPECIE = 'E' "
             "WHERE SEQUENCIAL_PRODUTO = 300 AND CODIGO_MATERIAL = 'SAL'");
  runSql(db, "UPDATE ZELTA_PCP__ITEM_TABELA_PCP_INSUMO SET CONSUMO_REAL = 33 "
             "WHERE SEQUENCIAL_PRODUTO = 300 AND CODIGO_MATERIAL = 'TRIPA'");
  runSql(db, "UPDATE ZELTA_PCP__ITEM_TABELA_PCP SET QUANTIDADE_PRODUZIR = 20 WHERE SEQUENCIAL_PRODUTO = 300");
  runSql(db, "DELETE FROM ZELTA_PCP__ITEM_TABELA_PCP WHERE SEQUENCIAL_PRODUTO = 301");
  // The one-argument call counts as closing: an empty real consumption takes the theoretical one.
  EXPECT_EQ(call("CALC_FICHA_TECNICA_CONSUMIDO", {kOrder}), QString());
  // 300 now makes 20, so SAL becomes 10 and TRIPA 40, while the discard, the requisition and the
  // typed real 33 set by the person are kept. Product 301 left the order, so its rows are gone.
  EXPECT_EQ(inputs(), (QStringList{"300 SAL 10/10/10 E 0 1 5 9 -", "300 TRIPA 40/40/33 E 1 0 5 9 -"}));
  EXPECT_EQ(manualRow(), "CAIXA 1.0 7");
}

TEST_F(TechnicalSheetConsumption, APartialClosingHasRowsOfItsOwn) {
  runSql(db, "INSERT INTO ZELTA_PCP__TABELA_PCP_ENCERRAMENTO (ID_TABELA_PCP_ENCERRAMENTO, ID_TABELA_PCP, "
             "TIPO_ENCERRAMENTO) VALUES (5, ?, 'E')",
         {kOrder});
  // Under joint production the rows carry no product (the empty first field) and sum over all
  // products: SAL (10 + 4) × 0.5 = 7 and TRIPA 14 × 2 = 28.
  runSql(db, "UPDATE ZELTA_PCP__TABELA_PCP SET PRODUCAO_CONJUNTA = 1");
  EXPECT_EQ(call("CALC_FICHA_TECNICA_CONSUMIDO", {kOrder, 0}), QString());
  // The partial call adds a second set of rows tied to closing 5, with the real consumption filled
  // from the theoretical one. The whole-order rows stay as they were.
  EXPECT_EQ(call("CALC_FICHA_TECNICA_CONSUM_PARC", {kOrder, 1, 5}), QString());
  // Joint production: one row per material.
  EXPECT_EQ(inputs(), (QStringList{" SAL 7/7/- I 1 0 5 9 -", " TRIPA 28/28/- E 1 0 5 9 -", " SAL 7/7/7 I 1 0 5 9 5",
                                   " TRIPA 28/28/28 E 1 0 5 9 5"}));
  // A partial calculation with closing 0 is refused with ORA-20016.
  EXPECT_EQ(call("CALC_FICHA_TECNICA_CONSUM_PARC", {kOrder, 1, 0}).left(9), "ORA-20016");
}

}  // namespace
}  // namespace pcp::test
