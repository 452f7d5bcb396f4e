/*
 * Checks the audit-log writer against the services test database: when it adds a row to the log
 * table, what that row holds, and how it behaves inside a caller's transaction. SetUp inserts the
 * single configuration row with auditing on. TearDown turns the session's audit switch off, so one
 * test's switch state does not carry into the next.
 */
#include <gtest/gtest.h>

#include "db/TransactionScope.h"
#include "services/AuditLog.h"
#include "ServicesDb.h"

namespace pcp::services {
namespace {

class AuditLog : public test::ServicesDb {
 protected:
  void SetUp() override { run("INSERT INTO ZELTA.CONFIG_ZELTA (ID_CONFIG_ZELTA, ATIVA_LOG_AUDITORIA) VALUES (1, 1)"); }
  void TearDown() override { setAuditSwitch(false); }

  int logRows() { return value("SELECT COUNT(*) FROM ZELTA.LOG_ZELTA").toInt(); }
};

TEST_F(AuditLog, WritesOnlyWhenConfiguredForAnotherUserWithTheSwitchOn) {
  // The three nested loops cover all eight combinations, and only configured 1, a user other than
  // ZELTA and the switch on must add a row: (1, "PLANEJADOR", true) adds one, while (1, "ZELTA",
  // true) adds none.
  for (int configured : {0, 1}) {
    for (const char* user : {"ZELTA", "PLANEJADOR"}) {
      for (bool switchOn : {false, true}) {
        run("UPDATE ZELTA.CONFIG_ZELTA SET ATIVA_LOG_AUDITORIA = :ATIVA", {{"ATIVA", configured}});
        logInAs(user);
        setAuditSwitch(switchOn);
        // Counting before and after each call, rather than expecting a fixed total, lets rows from
        // earlier combinations stay in the table.
        const int before = logRows();
        GravaLogAuditoria(connection, "(Fechamento) - Ordem de Produção: 7", "UPDATE", "F_ProgramacaoOrdemProducao");
        const bool expected = configured == 1 && QLatin1String(user) != QLatin1String("ZELTA") && switchOn;
        EXPECT_EQ(logRows() - before, expected ? 1 : 0) << configured << " " << user << " " << switchOn;
      }
    }
  }
}

TEST_F(AuditLog, TheRowCarriesUserTimeFormActionAndText) {
  setAuditSwitch(true);
  GravaLogAuditoria(connection, "(Reabertura) - Ordem de Produção: 9", "UPDATE", "F_ProgramacaoOrdemProducao");
  db::Query row(connection, "SELECT USUARIO, DATA, FORM, ACTION, OBSERVACAO FROM ZELTA.LOG_ZELTA");
  row.exec();
  ASSERT_TRUE(row.next());
  // No logInAs call is made here, and the row is expected to carry PLANEJADOR as its user.
  EXPECT_EQ(row.text("USUARIO"), "PLANEJADOR");
  EXPECT_TRUE(row.dateTime("DATA").isValid());
  EXPECT_EQ(row.text("FORM"), "F_ProgramacaoOrdemProducao");
  EXPECT_EQ(row.text("ACTION"), "UPDATE");
  EXPECT_EQ(row.text("OBSERVACAO"), "(Reabertura) - Ordem de Produção: 9");
}

TEST_F(AuditLog, TheRowSurvivesTheCommandsRollbackWithoutCommittingItsWork) {
  setAuditSwitch(true);
  {
    db::TransactionScope command(connection);
    run("INSERT INTO ZELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (5, 'Trabalho do comando')");
    GravaLogAuditoria(connection, "(Fechamento) - Ordem de Produção: 3", "UPDATE", "F_ProgramacaoOrdemProducao");
    EXPECT_TRUE(connection.inTransaction()) << "the audit row must not end the caller's transaction";
    command.rollback();
  }
  // The company row inserted inside the scope must be gone after the rollback, while the log row
  // written in the same scope must remain.
  EXPECT_EQ(value("SELECT COUNT(*) FROM ZELTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 5").toInt(), 0)
      << "the caller's work was not committed by the audit row";
  EXPECT_EQ(logRows(), 1);
}

}  // namespace
}  // namespace pcp::services
