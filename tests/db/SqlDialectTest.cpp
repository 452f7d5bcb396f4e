// The Oracle -> SQLite dialect as a table of cases: each Oracle text, the
// SQLite it becomes, and that SQLite run on a real plant database.

#include <gtest/gtest.h>

#include <QStringList>

#include "DbTestSupport.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/SqlDialect.h"
#include "support/PlantDbFixture.h"

namespace {

using pcp::db::Connection;
using pcp::db::DbError;
using pcp::db::Query;
using pcp::db::TranslatedStatement;

// Holds one translation case: the Oracle text, the SQLite statements it becomes, and the parameter
// names of all statements in order.
struct TranslationCase {
  const char* oracle;
  QStringList sqlite;      // one per statement
  QStringList parameters;  // of all statements, in order
};

const TranslationCase kTranslations[] = {
    {"SELECT NOME FROM ZELTA_PCP.TESTE_DIALETO WHERE ID = :ID",
     {"SELECT NOME FROM ZELTA_PCP__TESTE_DIALETO WHERE ID = ?"},
     {"ID"}},
    {"select t.nome from zelta_pcp.teste_dialeto t where t.id = :id",
     {"select t.nome from ZELTA_PCP__TESTE_DIALETO t where t.id = ?"},
     {"ID"}},
    {"SELECT ZELTA_PCP.TESTE_DIALETO.NOME FROM ZELTA_PCP.TESTE_DIALETO",
     {"SELECT ZELTA_PCP__TESTE_DIALETO.NOME FROM ZELTA_PCP__TESTE_DIALETO"},
     {}},
    {"SELECT T.NOME, Z.ID FROM ZELTA_PCP.TESTE_DIALETO T JOIN Zelta_Pcp.Teste_Dialeto Z ON Z.ID = T.ID",
     {"SELECT T.NOME, Z.ID FROM ZELTA_PCP__TESTE_DIALETO T JOIN ZELTA_PCP__TESTE_DIALETO Z ON Z.ID = T.ID"},
     {}},
    // Strings and quoted names pass untouched; comments go.
    {"/*PRG# 7173*/ SELECT 'ZELTA.X :P it''s SYSDATE FROM DUAL' AS \"USER\" -- ZELTA.Y :Q SYSDATE\n"
     "FROM/**/ZELTA_PCP.TESTE_DIALETO",
     {"SELECT 'ZELTA.X :P it''s SYSDATE FROM DUAL' AS \"USER\" \nFROM ZELTA_PCP__TESTE_DIALETO"},
     {}},
    {"SELECT SYSDATE AS AGORA, user, UID, T.USER_ID FROM ZELTA_PCP.TESTE_DIALETO T",
     {"SELECT ORA_SYSDATE() AS AGORA, ORA_USER(), ORA_UID(), T.USER_ID FROM ZELTA_PCP__TESTE_DIALETO T"},
     {}},
    {"SELECT SYSDATE FROM DUAL", {"SELECT ORA_SYSDATE()"}, {}},
    {"SELECT 1 FROM DUAL WHERE EXISTS (SELECT 1 FROM ZELTA_PCP.TESTE_DIALETO WHERE ID = :ID)",
     {"SELECT 1 WHERE EXISTS (SELECT 1 FROM ZELTA_PCP__TESTE_DIALETO WHERE ID = ?)"},
     {"ID"}},
    {"SELECT 1 AS N FROM dual UNION ALL SELECT 2 FROM DUAL ORDER BY 1",
     {"SELECT 1 AS N UNION ALL SELECT 2 ORDER BY 1"},
     {}},
    {"SELECT (SELECT USER FROM DUAL) AS QUEM FROM ZELTA_PCP.TESTE_DIALETO",
     {"SELECT (SELECT ORA_USER()) AS QUEM FROM ZELTA_PCP__TESTE_DIALETO"},
     {}},
    {"SELECT ZELTA_PCP.SQ_TESTE_DIALETO.NEXTVAL SEQUENCIAL FROM DUAL",
     {"SELECT ORA_NEXTVAL('ZELTA_PCP__SQ_TESTE_DIALETO') SEQUENCIAL"},
     {}},
    {"SELECT zelta_pcp.sq_teste_dialeto.currval FROM DUAL",
     {"SELECT ORA_CURRVAL('ZELTA_PCP__SQ_TESTE_DIALETO')"},
     {}},
    {"SELECT sq_teste.NextVal FROM DUAL", {"SELECT ORA_NEXTVAL('SQ_TESTE')"}, {}},
    {"SELECT ZELTA_PCP.PKG_TESTE_DIALETO.DOBRO(:VALOR) AS D FROM DUAL",
     {"SELECT ZELTA_PCP__PKG_TESTE_DIALETO__DOBRO(?) AS D"},
     {"VALOR"}},
    {"SELECT ZELTA.PKG_TESTE_DIALETO.EMPRESA FROM DUAL", {"SELECT ZELTA__PKG_TESTE_DIALETO__EMPRESA()"}, {}},
    {"SELECT zelta.teste_funcao(NVL(:VALOR, 0)) FROM DUAL", {"SELECT ZELTA__TESTE_FUNCAO(NVL(?, 0))"}, {"VALOR"}},
    {"SELECT NVL(NOME, 'x') || '-' || USER AS N FROM ZELTA_PCP.TESTE_DIALETO",
     {"SELECT NVL(NOME, 'x') || '-' || ORA_USER() AS N FROM ZELTA_PCP__TESTE_DIALETO"},
     {}},
    // A name used twice is bound twice; any case, numbers, OLD_ names.
    {"UPDATE ZELTA_PCP.TESTE_DIALETO SET NOME = :nome, VALOR = :1 WHERE ID = :OLD_ID AND NOME <> :NOME",
     {"UPDATE ZELTA_PCP__TESTE_DIALETO SET NOME = ?, VALOR = ? WHERE ID = ? AND NOME <> ?"},
     {"NOME", "1", "OLD_ID", "NOME"}},
    {"INSERT INTO ZELTA_PCP.TESTE_DIALETO (ID, NOME, DATA) VALUES (:ID, :NOME, SYSDATE)",
     {"INSERT INTO ZELTA_PCP__TESTE_DIALETO (ID, NOME, DATA) VALUES (?, ?, ORA_SYSDATE())"},
     {"ID", "NOME"}},
    {"DELETE ZELTA_PCP.TESTE_DIALETO WHERE ID = :ID", {"DELETE FROM ZELTA_PCP__TESTE_DIALETO WHERE ID = ?"}, {"ID"}},
    {"delete from zelta_pcp.teste_dialeto where id = :id", {"delete from ZELTA_PCP__TESTE_DIALETO where id = ?"}, {"ID"}},
    {"SELECT 1 FROM DUAL;", {"SELECT 1"}, {}},
    {"SELECT ID FROM ZELTA_PCP.TESTE_DIALETO ORDER BY ID FETCH FIRST 1 ROWS ONLY",
     {"SELECT ID FROM ZELTA_PCP__TESTE_DIALETO ORDER BY ID LIMIT 1"},
     {}},
    {"SELECT ID FROM ZELTA_PCP.TESTE_DIALETO fetch next :N row only", {"SELECT ID FROM ZELTA_PCP__TESTE_DIALETO LIMIT ?"}, {"N"}},
    // Anonymous blocks: one SELECT per call, any case and layout.
    {"BEGIN ZELTA.PKG_TESTE_DIALETO.REGISTRA(:A); zelta.pkg_teste_dialeto.registra( :b ); END;",
     {"SELECT ZELTA__PKG_TESTE_DIALETO__REGISTRA(?)", "SELECT ZELTA__PKG_TESTE_DIALETO__REGISTRA( ? )"},
     {"A", "B"}},
    {"begin\n  ZELTA.TESTE_PROCEDIMENTO;\nend;\n/", {"SELECT ZELTA__TESTE_PROCEDIMENTO()"}, {}},
    {" BEGIN zelta.pkg_teste_dialeto.registra(ZELTA.TESTE_FUNCAO(SYSDATE)); END;",
     {"SELECT ZELTA__PKG_TESTE_DIALETO__REGISTRA(ZELTA__TESTE_FUNCAO(ORA_SYSDATE()))"},
     {}},
    {"BEGIN\n  ZELTA.TESTE_PROCEDIMENTO;\n  DELETE ZELTA_PCP.TESTE_DIALETO WHERE ID = :ID;\nEND;",
     {"SELECT ZELTA__TESTE_PROCEDIMENTO()", "DELETE FROM ZELTA_PCP__TESTE_DIALETO WHERE ID = ?"},
     {"ID"}},
};

struct UnsupportedCase {
  const char* oracle;
  const char* construct;  // the error text names it
};

// Each text must fail in translate with a DbError naming the construct. A lone FROM DUAL is
// dropped, but DUAL joined to another table is refused, and an unterminated quote is reported as
// "string".
const UnsupportedCase kUnsupported[] = {
    {"SELECT A.ID FROM ZELTA_PCP.TESTE_DIALETO A, ZELTA_PCP.TESTE_DIALETO B WHERE A.ID = B.ID (+)", "(+)"},
    {"SELECT ID FROM ZELTA_PCP.TESTE_DIALETO START WITH ID = 1 CONNECT BY PRIOR ID = VALOR", "CONNECT BY"},
    {"SELECT ID FROM ZELTA_PCP.TESTE_DIALETO WHERE rownum = 1", "ROWNUM"},
    {"SELECT ID FROM ZELTA_PCP.TESTE_DIALETO MINUS SELECT 1 FROM DUAL", "MINUS"},
    {"SELECT 1 FROM DUAL D, ZELTA_PCP.TESTE_DIALETO T", "DUAL"},
    {"BEGIN :X := ZELTA.PKG_TESTE_DIALETO.EMPRESA; END;", ":="},
    {"BEGIN IF :A = 1 THEN ZELTA.TESTE_PROCEDIMENTO; END IF; END;", "IF"},
    {"DECLARE V NUMBER; BEGIN ZELTA.TESTE_PROCEDIMENTO; END;", "DECLARE"},
    {"BEGIN DELETE ZELTA_PCP.TESTE_DIALETO; COMMIT; END;", "COMMIT"},
    {"BEGIN NULL; END;", "NULL"},
    {"BEGIN ZELTA.TESTE_FUNCAO(P_X => 1); END;", "=>"},
    {"SELECT 'unterminated FROM DUAL", "string"},
};

class SqlDialectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standIns_.install(plant_.database());
    pcp::test::createTestTables(plant_.database());
    connection_ = Connection::adopt(plant_.connectionName());
  }

  pcp::test::StandInFunctions standIns_;
  pcp::test::PlantDb plant_;
  Connection connection_;
};

TEST_F(SqlDialectTest, TranslatesEachConstructAndSqliteRunsTheResult) {
  for (const TranslationCase& c : kTranslations) {
    SCOPED_TRACE(c.oracle);
    const QList<TranslatedStatement> statements = connection_.dialect().translate(QString::fromUtf8(c.oracle));
    QStringList sqlite;
    QStringList parameters;
    for (const TranslatedStatement& statement : statements) {
      sqlite << statement.sql;
      parameters << statement.parameterNames;
    }
    EXPECT_EQ(sqlite.join(u'\n').toStdString(), c.sqlite.join(u'\n').toStdString());
    EXPECT_EQ(parameters.join(u',').toStdString(), c.parameters.join(u',').toStdString());

    Query query(connection_, QString::fromUtf8(c.oracle));
    // A name that appears twice is simply bound again with the same value.
    for (const QString& name : parameters) query.bind(name, 1);
    EXPECT_NO_THROW(query.exec());
  }
}

TEST_F(SqlDialectTest, UnsupportedConstructIsAnErrorNamingIt) {
  for (const UnsupportedCase& c : kUnsupported) {
    SCOPED_TRACE(c.oracle);
    try {
      connection_.dialect().translate(QString::fromUtf8(c.oracle));
      ADD_FAILURE() << "translated";
    } catch (const DbError& error) {
      EXPECT_TRUE(error.databaseText().contains(QString::fromUtf8(c.construct))) << error.what();
      // sql() holds the untranslated Oracle text, not a partial translation.
      EXPECT_EQ(error.sql(), QString::fromUtf8(c.oracle));
    }
  }
}

TEST_F(SqlDialectTest, BlockRunsItsCallsInOrderWithTheirBinds) {
  Query(connection_, QStringLiteral("BEGIN ZELTA.PKG_TESTE_DIALETO.REGISTRA(:A);\n"
                                    "  zelta.pkg_teste_dialeto.registra(:B); ZELTA.PKG_TESTE_DIALETO.REGISTRA(:a); END;"))
      .bind(QStringLiteral("a"), QStringLiteral("primeiro"))
      .bind(QStringLiteral(":B"), QStringLiteral("segundo"))
      .exec();
  EXPECT_EQ(standIns_.calls, (QStringList{"primeiro", "segundo", "primeiro"}));
}

// Each test gets a fresh StandInFunctions, so the sequence starts at 0. Two NEXTVALs give 1 then
// 2, and CURRVAL reads 2 without advancing.
TEST_F(SqlDialectTest, SequenceValuesComeFromTheServerFunction) {
  EXPECT_EQ(Query::scalar(connection_, QStringLiteral("SELECT ZELTA_PCP.SQ_TESTE.NEXTVAL FROM DUAL")).toLongLong(), 1);
  EXPECT_EQ(Query::scalar(connection_, QStringLiteral("SELECT ZELTA_PCP.SQ_TESTE.NEXTVAL FROM DUAL")).toLongLong(), 2);
  EXPECT_EQ(Query::scalar(connection_, QStringLiteral("SELECT ZELTA_PCP.SQ_TESTE.CURRVAL FROM DUAL")).toLongLong(), 2);
}

// Uses the dialect for the QOCI driver alone, with no database. It keeps the Oracle text and only
// turns each :name into ? with the name in upper case. The block keeps its own "END;" and loses
// the trailing /, while the SELECT loses its final ;. ':X' inside quotes is left as it is.
TEST(OracleDialectTest, KeepsTheTextAndMakesParametersPositional) {
  const auto dialect = pcp::db::dialectForDriver(QStringLiteral("QOCI"));
  const auto block = dialect->translate(QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa, :EMPRESA); END;\n/"));
  ASSERT_EQ(block.size(), 1);
  EXPECT_EQ(block.at(0).sql, QStringLiteral("BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(?, ?); END;"));
  EXPECT_EQ(block.at(0).parameterNames, (QStringList{"EMPRESA", "EMPRESA"}));
  const auto select = dialect->translate(QStringLiteral("SELECT SYSDATE, ':X' FROM DUAL WHERE 1 = :X;"));
  ASSERT_EQ(select.size(), 1);
  EXPECT_EQ(select.at(0).sql, QStringLiteral("SELECT SYSDATE, ':X' FROM DUAL WHERE 1 = ?"));
}

}  // namespace
