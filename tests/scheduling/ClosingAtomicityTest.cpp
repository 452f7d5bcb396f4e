// Each order's closing, reactivation, cost closing and reopening is whole or
// leaves the database as it was: every statement the routine sends is made
// to fail in turn.

#include "ClosingFixture.h"

namespace pcp::test {
namespace {

using scheduling::CaptionSink;

class ClosingAtomicity : public ClosingFixture {
 public:
  // Runs `routine` on order 1 once per statement with that statement failing;
  // `prepare` puts the order back as the routine expects it.
  void sweep(const std::function<void()>& prepare, const std::function<void()>& routine) {
    // Every run writes the same times, so a run that failed only after its
    // COMMIT equals the fault-free one.
    const auto stopClock = [this] {
      QSqlDatabase db = plant.database();
      plantdb::fixServerClock(db, QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
    };
    const auto arrange = [&] {
      stopClock();
      run("DELETE FROM ZELTA_PCP.PRE_ETIQUETA");
      run("DELETE FROM ZELTA_PCP.ITEM_TABELA_PCP");
      run("DELETE FROM ZELTA_PCP.HISTORICO_HORAS_TABELA_PCP");
      run("DELETE FROM ZELTA_PCP.TABELA_PCP");
      addProcessedOrder(1);
      addPeriod(1, "A", true);
      run("UPDATE ZELTA_PCP.TABELA_PCP SET ATIVA_ENTRADA = 1, ATIVA_SAIDA = 1");
      prepare();
      showClosing();
      stopClock();
      select(1);
      webhooks.posts.clear();
      person.clear();
      before = snapshotDatabase(plant.database(), leftOut);
    };
    arrange();
    routine();
    const DatabaseSnapshot done = snapshotDatabase(plant.database(), leftOut);
    ASSERT_NE(describeDifference(before, done), QString()) << "the routine changed nothing";
    int failures = 0;
    const int statements = sweepStatementFaults(connection, arrange, routine, [&](int n, const QString& failed) {
      SCOPED_TRACE(QStringLiteral("statement %1: %2").arg(n).arg(failed).toStdString());
      const DatabaseSnapshot after = snapshotDatabase(plant.database(), leftOut);
      if (after == done) return;  // what failed came after the COMMIT (the audit log's own write)
      ++failures;
      EXPECT_EQ(describeDifference(before, after).toStdString(), "") << describeDifference(done, after).toStdString();
      // The grid shows the database.
      const int row = rowOf(1);
      ASSERT_GE(row, 0);
      EXPECT_EQ(screen->MainTable().value(row, "SITUACAO").toString(), field(1, "SITUACAO").toString());
      EXPECT_EQ(screen->MainTable().value(row, "DT_ENC_EXIBICAO").isNull(), field(1, "DATA_ENCERRAMENTO").isNull());
      // A document the service accepted went again the other way.
      if (!webhooks.posts.isEmpty()) {
        const QString sent = webhooks.posts.first();
        const QString undo = sent.endsWith(" I") ? sent.chopped(1) + "D" : sent.chopped(1) + "I";
        EXPECT_EQ(webhooks.posts, (QStringList{sent, undo}));
      }
    });
    EXPECT_GT(statements, 5);
    EXPECT_GT(failures, 3);
  }

  QString caption = QStringLiteral("&Fechar");
  CaptionSink button{[this] { return caption; }, [this](const QString& c) { caption = c; }};
  DatabaseSnapshot before;
  const QStringList leftOut = defaultLeftOutTables() << QStringLiteral("PLANTDB_CLOCK");
};

TEST_F(ClosingAtomicity, ClosingProduction) {
  sweep([] {}, [&] { screen->closing().EncerrarReabrirOP(1, QDate(2024, 3, 15)); });
}

TEST_F(ClosingAtomicity, Reactivating) {
  sweep([&] { closeInDatabase(1); }, [&] { screen->closing().encerrarReatiavarOP(QLatin1Char('R'), button); });
}

TEST_F(ClosingAtomicity, CostClosing) {
  activateWebhook("OrdemProducao");
  sweep([&] { closeInDatabase(1); }, [&] { screen->closing().FecharReabrirOP(QLatin1Char('F'), button); });
}

TEST_F(ClosingAtomicity, Reopening) {
  activateWebhook("OrdemProducao");
  sweep(
      [&] {
        closeInDatabase(1);
        costCloseInDatabase(1, dia(15));
      },
      [&] { screen->closing().FecharReabrirOP(QLatin1Char('R'), button); });
}

// Closing production samples the pre-labels first: every sampling write is
// part of the closing's transaction.
TEST_F(ClosingAtomicity, ClosingWithSamplingWrites) {
  sweep(
      [&] {
        for (const char* table : {"ZELTA_PCP.PRE_ETIQUETA", "ZELTA_PCP.LOTE_SEPARACAO", "ZELTA_VEN.PRODUTO",
                                  "ZELTA_VEN.ORDEM_VENDA", "ZELTA_PEC.DESTINO_ABATE"}) {
          run(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        }
        addSamplingDestination();
        run("INSERT INTO ZELTA_PCP.LOTE_SEPARACAO (ID_LOTE_SEPARACAO, SITUACAO, PESO_LIMITE_LOTE) VALUES (1, 'A', 100)");
        run("INSERT INTO ZELTA_PCP.PRE_ETIQUETA (ID_PRE_ETIQUETA, ID_TABELA_PCP, SEQUENCIAL_PRODUTO, "
            "ID_LOTE_SEPARACAO, PESO_LIQUIDO, AMOSTRA, SEQUENCIA_ETIQUETA, DATA_COLETA_AMOSTRA, ULTIMA_ETIQUETA_LOTE) "
            "VALUES (1, 1, 300, 1, 20, 'S', 1, '2024-03-15 08:00:00', 3), (2, 1, 300, 1, 20, 'N', 2, NULL, 3), "
            "(3, 1, 300, 1, 20, 'N', 3, NULL, 3)");
      },
      [&] { screen->closing().EncerrarReabrirOP(1, QDate(2024, 3, 15)); });
}

}  // namespace
}  // namespace pcp::test
