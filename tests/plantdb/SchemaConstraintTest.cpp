/*
 * Tests that the plant schema refuses rows whose parent is missing, refuses deleting an order that
 * still has items, stamps the opening time of an order inserted without one, and allows only one
 * configuration row; the last test checks name flattening on its own. Every statement passes
 * through flattenQualifiedNames before it runs, so the tests write SCHEMA.TABLE while the database
 * holds SCHEMA__TABLE tables. SetUp inserts a company, a line and an order (ids 1, 10 and 100) in
 * that order, because each row references the one before it.
 */
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "plantdb/schema/Ddl.h"
#include "support/PlantDbFixture.h"

namespace {

using pcp::plantdb::schema::flattenQualifiedNames;

class SchemaConstraint : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* sql : {
             "INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Planta')",
             "INSERT INTO ZELTA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, DESCRICAO, CODIGO_EMPRESA, TIPO_PROCESSO) "
             "VALUES (10, 'Desossa', 1, 'D')",
             "INSERT INTO ZELTA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, "
             "DATA_ABERTURA) VALUES (100, 1, 10, '2025-01-02 08:00:00')",
         }) {
      // A fatal failure here stops SetUp, and gtest then skips the test body, so no test runs on a
      // partial set of parent rows.
      ASSERT_TRUE(run(sql)) << sql << ": " << error_.toStdString();
    }
  }

  // error_ is overwritten on every call, even when the statement succeeds, so it only ever
  // describes the latest statement run.
  bool run(const QString& sql) {
    QSqlQuery query(plant_.database());
    const bool ok = query.exec(flattenQualifiedNames(sql));
    error_ = query.lastError().text();
    return ok;
  }

  // Returns an invalid QVariant when the statement fails or gives no row, so a later toInt gives 0
  // and toString gives an empty string.
  QVariant value(const QString& sql) {
    QSqlQuery query(plant_.database());
    if (!query.exec(flattenQualifiedNames(sql)) || !query.next()) return {};
    return query.value(0);
  }

  // gtest builds a new fixture object for each test, so the SetUp rows are made afresh every time.
  pcp::test::PlantDb plant_;
  QString error_;
};

TEST_F(SchemaConstraint, RowsOfAMissingParentAreRefused) {
  const struct {
    const char* what;
    const char* sql;
  } cases[] = {
      {"item of a missing order",
       "INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP) VALUES (1, 999)"},
      {"raw material of a missing order",
       "INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP) VALUES (1, 999)"},
      {"input of a missing order",
       "INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP_INSUMO (ID_ITEM_TABELA_PCP_INSUMO, ID_TABELA_PCP) VALUES (1, 999)"},
      {"hours history of a missing order",
       "INSERT INTO ZELTA_PCP.HISTORICO_HORAS_TABELA_PCP (ID_HISTORICO_HORAS_TABELA_PCP, ID_TABELA_PCP) "
       "VALUES (1, 999)"},
      {"closing of a missing order",
       "INSERT INTO ZELTA_PCP.TABELA_PCP_ENCERRAMENTO (ID_TABELA_PCP_ENCERRAMENTO, ID_TABELA_PCP) VALUES (1, 999)"},
      {"entry lot of a missing order",
       "INSERT INTO ZELTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_TABELA_PCP) VALUES (1, 999)"},
      {"order of a missing line",
       "INSERT INTO ZELTA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO) VALUES (2, 1, 99)"},
      {"order of a missing mother order",
       "INSERT INTO ZELTA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, ID_TABELA_PCP_MAE) "
       "VALUES (2, 1, 10, 5)"},
      {"slaughter lot link of a missing raw material",
       "INSERT INTO ZELTA_PCP.ORDEM_PRODUCAO_LOTE (ID_ORDEM_PRODUCAO_LOTE, ID_ORDEM_PRODUCAO) VALUES (1, 999)"},
      {"unknown situation",
       "INSERT INTO ZELTA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO, SITUACAO) "
       "VALUES (2, 1, 10, 'Z')"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(run(QString::fromLatin1(c.sql))) << c.what;
  }
  // The same item insert against the existing order 100 must succeed, which shows the refusals
  // above come from the missing parent and not from a column the item table requires.
  EXPECT_TRUE(run("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP) VALUES (1, 100)"))
      << error_.toStdString();
}

TEST_F(SchemaConstraint, AnOrderWithItemsCannotBeDeletedUnderThem) {
  ASSERT_TRUE(run("INSERT INTO ZELTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP) VALUES (1, 100)"));
  // The delete must fail while an item points at order 100, and the count of 1 afterwards shows
  // the delete did not cascade to the item.
  EXPECT_FALSE(run("DELETE FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = 100"));
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZELTA_PCP.ITEM_TABELA_PCP").toInt(), 1);
}

TEST_F(SchemaConstraint, TheServerStampsTheOpeningTimeOfANewOrder) {
  // The clock is read before and after the insert, and the stamp must fall between the two
  // readings; the comparison is on text, so it orders correctly only because all three share the
  // 19-character form checked below.
  const QString before = value("SELECT ORA_SYSDATE()").toString();
  ASSERT_TRUE(run("INSERT INTO ZELTA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, ID_LINHA_PRODUCAO) "
                  "VALUES (101, 1, 10)"))
      << error_.toStdString();
  const QString after = value("SELECT ORA_SYSDATE()").toString();
  const QString opened = value("SELECT DATA_ABERTURA FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = 101").toString();
  ASSERT_EQ(opened.size(), 19) << opened.toStdString();
  EXPECT_LE(before, opened);
  EXPECT_LE(opened, after);
  // A value given on insert (data brought from elsewhere) is kept.
  EXPECT_EQ(value("SELECT DATA_ABERTURA FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = 100").toString(),
            QStringLiteral("2025-01-02 08:00:00"));
}

TEST_F(SchemaConstraint, ConfigurationHoldsOneRow) {
  EXPECT_TRUE(run("INSERT INTO ZELTA.CONFIG_ZELTA (ID_CONFIG_ZELTA) VALUES (1)"));
  // The second row has a different id and is still refused, so the limit is on the number of rows,
  // not on the key.
  EXPECT_FALSE(run("INSERT INTO ZELTA.CONFIG_ZELTA (ID_CONFIG_ZELTA) VALUES (2)"));
}

TEST(SchemaNames, QualifiedPlantNamesAreFlattenedAndOthersKept) {
  // Lower-case zelta.log_zelta comes out upper-cased and flattened, so the match ignores case; the
  // alias T.ID and NEW.X are left as they were written.
  EXPECT_EQ(flattenQualifiedNames("SELECT T.ID FROM ZELTA_PCP.TABELA_PCP T WHERE NEW.X = zelta.log_zelta.Y"),
            QStringLiteral("SELECT T.ID FROM ZELTA_PCP__TABELA_PCP T WHERE NEW.X = ZELTA__LOG_ZELTA.Y"));
}

}  // namespace
