// Every write command of the scheduling screen run once per statement it
// sends, with that statement failing: the plant is left exactly as before
// (sequence counters aside: a number drawn stays drawn), the screen shows
// what the database has, and the person hears of the error once.

#include <cstdio>
#include <memory>

#include "OrderFixture.h"
#include "module/CommandGuard.h"
#include "support/StatementFaults.h"
#include "support/SweepSupport.h"

namespace pcp::test {
namespace {

class ScreenStatementSweep : public OrderFixture {
 protected:
  ScreenStatementSweep() {
    addOrder(OrderRow::of(1).comProgramacao(dia(15)));
    addOrder(OrderRow::of(2).comProgramacao(dia(15)));
    addMother(50, kLinhaDesossa, dia(15));
    addOrder(OrderRow::of(3).comProgramacao(dia(15)).comMae(50));
    saved = std::make_unique<SavedPlant>(plant.database());
  }
  ~ScreenStatementSweep() override { sweepScreen.reset(); }

  // The plant as it was and a fresh screen on the deboning line.
  void arrange() {
    sweepScreen.reset();
    saved->restore();
    sweeper = SweepPerson();
    QSqlDatabase db = plant.database();
    plantdb::setServerClock(db, QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
    sweepScreen = std::make_unique<scheduling::SchedulingScreen>(connection, sweeper);
    sweepScreen->setForms(sweepForms.factories(sweeper));
    sweepScreen->FormShow();
    sweepScreen->selecionarLinha(kLinhaDesossa);
    sweepScreen->selecionarAba(scheduling::SchedulingTab::Programadas);
    before = snapshotDatabase(plant.database());
  }

  int rowOfOrder(qlonglong id, bool mae = false) {
    return sweepScreen->MainTable().findRow({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")},
                                            {mae ? 1LL : 0LL, id});
  }

  // The command as a button runs it.
  void guarded(const std::function<void()>& command) { module::CommandGuard(connection, sweeper).run(command); }

  struct SweptCommand {
    const char* name;
    std::function<void()> command;
    std::function<void()> screenAfterFailure;  // what the screen shows after a failed run
  };

  int sweep(const SweptCommand& swept) {
    return sweepStatementFaults(
        connection, [&] { arrange(); }, swept.command,
        [&](int n, const QString& failedSql) {
          SCOPED_TRACE(QStringLiteral("%1, statement %2: %3").arg(QLatin1String(swept.name)).arg(n).arg(failedSql).toStdString());
          const DatabaseSnapshot after = snapshotDatabase(plant.database());
          EXPECT_TRUE(after == before) << describeDifference(before, after).toStdString();
          EXPECT_FALSE(connection.inTransaction());
          EXPECT_EQ(sweeper.errors.size(), 1) << sweeper.errors.join(QStringLiteral(" | ")).toStdString();
          swept.screenAfterFailure();
        });
  }

  std::unique_ptr<SavedPlant> saved;
  SweepPerson sweeper;
  StandInForms sweepForms;
  std::unique_ptr<scheduling::SchedulingScreen> sweepScreen;
  DatabaseSnapshot before;
};

TEST_F(ScreenStatementSweep, EveryWriteCommandFailingAtAnyStatementLeavesThePlantAsItWas) {
  db::Dataset* orders = nullptr;
  const auto listed = [&](qlonglong id, bool mae = false) {
    EXPECT_GE(rowOfOrder(id, mae), 0) << "order " << id << " is no longer listed";
  };
  const SweptCommand commands[] = {
      {"save from the grid",
       [&] {
         guarded([&] {
           orders = &sweepScreen->MainTable();
           orders->moveTo(rowOfOrder(1));
           orders->edit();
           orders->setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("Alterada na grade"));
           orders->post();
         });
       },
       [&] {
         // A check that failed before the post keeps the typed text in edit;
         // a failed write gives the change up and shows the stored row.
         db::Dataset& rows = sweepScreen->MainTable();
         EXPECT_FALSE(rows.updatesPending());
         EXPECT_EQ(rows.text(QStringLiteral("DESCRICAO")),
                   rows.isEditing() ? QStringLiteral("Alterada na grade") : QStringLiteral("Ordem 1"));
       }},
      {"drag on the planner",
       [&] { guarded([&] { sweepScreen->moverOrdem(rowOfOrder(1), dia(20)); }); },
       [&] {
         db::Dataset& rows = sweepScreen->MainTable();
         rows.moveTo(rowOfOrder(1));
         EXPECT_FALSE(rows.updatesPending());
         EXPECT_EQ(rows.fieldValue(QStringLiteral("DATA_PROGRAMACAO")).toDateTime(), dia(15));
       }},
      {"delete",
       [&] {
         guarded([&] {
           sweepScreen->MainTable().moveTo(rowOfOrder(2));
           sweepScreen->B_ExcluiClick();
         });
       },
       [&] { listed(2); }},
      {"mother delete",
       [&] {
         guarded([&] {
           sweepScreen->MainTable().moveTo(rowOfOrder(50, true));
           sweepScreen->B_ExcluiClick();
         });
       },
       [&] {
         listed(50, true);
         listed(3);
       }},
      {"create",
       [&] {
         sweeper.onModal = [&](ui::ModalForm& modal) {
           auto& form = dynamic_cast<framework::DetailForm&>(modal);
           bool savedOrder = false;
           // The dialog's save button runs under its own guard; a failed
           // save leaves the dialog open on the row.
           guarded([&] {
             form.MainTable()->setFieldValue(QStringLiteral("CODIGO_FAMILIA"), 100);
             savedOrder = form.B_GravaClick();
           });
           if (!savedOrder) {
             EXPECT_TRUE(form.MainTable()->isEditing()) << "the new order is no longer in edit";
             EXPECT_EQ(form.MainTable()->fieldValue(QStringLiteral("CODIGO_FAMILIA")).toInt(), 100);
           }
           return savedOrder;
         };
         guarded([&] { sweepScreen->B_NovoClick(); });
       },
       [&] {
         // The dialog closed without a save: the new row is gone from the screen.
         EXPECT_FALSE(sweepScreen->MainTable().updatesPending());
         EXPECT_LT(sweepScreen->MainTable().findRow({QStringLiteral("ID_TABELA_PCP")}, {1001LL}), 0);
       }},
  };
  int pairs = 0;
  for (const SweptCommand& swept : commands) {
    const int statements = sweep(swept);
    EXPECT_GT(statements, 1) << swept.name;
    std::printf("statement sweep: %s, %d statements\n", swept.name, statements);
    pairs += statements;
  }
  std::printf("statement sweep of the scheduling screen: %d (command, statement) pairs\n", pairs);
}

}  // namespace
}  // namespace pcp::test
