// ZELTA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP: switching an order's production
// entry and exit keeps the hours history, the texts the screens derive the
// order's situation from, and the order's ATIVA_ENTRADA/ATIVA_SAIDA in step.

#include <gtest/gtest.h>

#include "plantdb/SessionSql.h"
#include "plantdb/server/ServerSide.h"
#include "support/PlantDbFixture.h"

namespace pcp::test {
namespace {

// Every helper and query in this file works on this one order, which SetUp inserts.
constexpr qint64 kOrder = 77;

class PackageHistory : public ::testing::Test {
 protected:
  // The user is logged in before any toggle, because the history rows record who opened and closed
  // each period (upper-cased, as the closed-period test shows).
  void SetUp() override {
    plantdb::createUser(db, QStringLiteral("supervisor"), QStringLiteral("senha-supervisor"), 3, {1, std::nullopt});
    plantdb::logIn(db, QStringLiteral("supervisor"), QStringLiteral("senha-supervisor"));
    insertPlantOrder(db, kOrder);
  }

  // The reason defaults to an invalid QVariant, bound as SQL NULL. The flow letter is the third
  // argument, and the function's return value is ignored.
  void toggle(const char* flow, const QVariant& reason = QVariant()) {
    scalar(db, QStringLiteral("SELECT ZELTA_PCP__PKG_HISTORICO_HORAS_TABELA_PCP__ATIVA_DESATIVA(?, ?, ?)"),
           {kOrder, reason, QString::fromLatin1(flow)});
  }

  // "situation text|history situation|entry|exit"
  QString state() {
    // NVL turns a missing history situation into "-", so an order that was never toggled reads
    // "Programada|-|0|0".
    QSqlQuery query = runSql(
        db,
        QStringLiteral("SELECT ZELTA_PCP__PKG_HISTORICO_HORAS_TABELA_PCP__SITUACAO_TABELA_PCP(ID_TABELA_PCP), "
                       "NVL(ZELTA_PCP__PKG_HISTORICO_HORAS_TABELA_PCP__SITUACAO_HISTORICO(ID_TABELA_PCP), '-'), "
                       "ATIVA_ENTRADA, ATIVA_SAIDA FROM ZELTA_PCP__TABELA_PCP WHERE ID_TABELA_PCP = ?"),
        {kOrder});
    query.next();
    return QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                       query.value(3).toString()}
        .join(QLatin1Char('|'));
  }

  // Stays null while a period is still open; it takes the period's DATA_FIM once the period is
  // closed.
  QVariant productionEnd() {
    return scalar(db, QStringLiteral("SELECT ZELTA_PCP__PKG_HISTORICO_HORAS_TABELA_PCP__TERMINO_PRODUCAO(?)"),
                  {kOrder});
  }

  PlantDb plant;
  QSqlDatabase db = plant.database();
};

// Situation text runs Programada before any toggle, Iniciada while any flow is on, and Finalizada
// once both are off after a start. The history letter also records which flows are on (E, S, A for
// both).
TEST_F(PackageHistory, TogglesWalkThroughEverySituation) {
  struct Step {
    const char* flow;
    const char* expected;
  };
  const Step steps[] = {
      {"E", "Iniciada|E|1|0"},    // entry on
      {"S", "Iniciada|A|1|1"},    // exit on too
      {"e", "Iniciada|S|0|1"},    // entry off: exit only
      {"S", "Finalizada|P|0|0"},  // all off
      {"S", "Iniciada|S|0|1"},    // started again
  };
  EXPECT_EQ(state(), QStringLiteral("Programada|-|0|0"));
  for (const Step& step : steps) {
    // Every toggle passes the same reason; the reason checks are in the closed-period test.
    toggle(step.flow, QStringLiteral("Parada de Controle"));
    EXPECT_EQ(state(), QString::fromLatin1(step.expected)) << "after toggling " << step.flow;
  }
}

// Toggling "E" twice opens and then closes a single period. The period keeps the reason given on
// the closing toggle (the opening one passed none), and DATA_FIM equals the production end.
TEST_F(PackageHistory, ClosedPeriodsKeepUserReasonAndEnd) {
  toggle("E");
  EXPECT_TRUE(productionEnd().isNull());
  toggle("E", QStringLiteral("Parada para Manutenção"));
  QSqlQuery period = runSql(db,
                            QStringLiteral("SELECT SITUACAO, USUARIO_INICIO, USUARIO_FIM, MOTIVO_PARADA, DATA_FIM "
                                           "FROM ZELTA_PCP__HISTORICO_HORAS_TABELA_PCP WHERE ID_TABELA_PCP = ?"),
                            {kOrder});
  ASSERT_TRUE(period.next());
  EXPECT_EQ(period.value(0).toString(), QStringLiteral("E"));
  EXPECT_EQ(period.value(1).toString(), QStringLiteral("SUPERVISOR"));
  EXPECT_EQ(period.value(2).toString(), QStringLiteral("SUPERVISOR"));
  EXPECT_EQ(period.value(3).toString(), QStringLiteral("Parada para Manutenção"));
  EXPECT_EQ(productionEnd().toString(), period.value(4).toString());
  // The open-and-close pair is one history row, not two.
  EXPECT_FALSE(period.next());
}

// The toggle does not commit on its own: rolling back the caller's transaction undoes the flags,
// the situation and every history row.
TEST_F(PackageHistory, RollbackOfTheCallerUndoesTheToggle) {
  ASSERT_TRUE(db.transaction());
  toggle("E");
  EXPECT_EQ(state(), QStringLiteral("Iniciada|E|1|0"));
  ASSERT_TRUE(db.rollback());
  EXPECT_EQ(state(), QStringLiteral("Programada|-|0|0"));
  EXPECT_EQ(scalar(db, QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP__HISTORICO_HORAS_TABELA_PCP")).toInt(), 0);
}

// An unknown flow letter is refused with ORA-20002, and an order that was never inserted with
// ORA-20003. Neither refusal changes the order's state.
TEST_F(PackageHistory, RefusesAnUnknownFlowOrOrder) {
  const QString call = QStringLiteral("SELECT ZELTA_PCP__PKG_HISTORICO_HORAS_TABELA_PCP__ATIVA_DESATIVA(?, NULL, ?)");
  EXPECT_TRUE(sqlError(db, call, {kOrder, QStringLiteral("X")}).contains(QLatin1String("ORA-20002")));
  EXPECT_TRUE(sqlError(db, call, {qint64(999), QStringLiteral("E")}).contains(QLatin1String("ORA-20003")));
  EXPECT_EQ(state(), QStringLiteral("Programada|-|0|0"));
}

}  // namespace
}  // namespace pcp::test
