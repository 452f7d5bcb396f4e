// The order detail form's header saves (an order changed, a new order) run
// once per statement they send, with that statement failing: the plant is
// left as it was (sequence counters aside), the form stays in edit with the
// change pending, and the person hears of the error once.

#include <cstdio>
#include <memory>

#include "DetailFixture.h"
#include "module/CommandGuard.h"
#include "plantdb/server/ServerSide.h"
#include "support/StatementFaults.h"
#include "support/SweepSupport.h"

namespace pcp::test {
namespace {

class HeaderStatementSweep : public DetailFixture {
 protected:
  HeaderStatementSweep() {
    addOrder(OrderRow::of(1).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
    saved = std::make_unique<SavedPlant>(plant.database());
  }
  ~HeaderStatementSweep() override { sweepScreen.reset(); }

  // The plant as it was and a fresh screen with its detail form.
  void arrange() {
    sweepScreen.reset();
    saved->restore();
    sweeper = SweepPerson();
    QSqlDatabase db = plant.database();
    plantdb::setServerClock(db, QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
    sweepScreen = std::make_unique<scheduling::SchedulingScreen>(connection, sweeper);
    scheduling::SchedulingForms forms;
    forms.orderDetail = [this](scheduling::SchedulingScreen& s) {
      return std::make_unique<detail::OrderDetailForm>(s, nullptr, editors);
    };
    sweepScreen->setForms(std::move(forms));
    sweepScreen->FormShow();
    sweepScreen->selecionarLinha(kLinhaDesossa);
    sweepScreen->selecionarAba(scheduling::SchedulingTab::Programadas);
    before = snapshotDatabase(plant.database());
  }

  void guarded(const std::function<void()>& command) { module::CommandGuard(connection, sweeper).run(command); }

  // Plays the person in the detail dialog: types, saves under the dialog's
  // guard, and after a failed save finds the form still in edit with what
  // was typed.
  void typeAndSave(const QString& description, qlonglong familyCode) {
    sweeper.onModal = [this, description, familyCode](ui::ModalForm& modal) {
      auto& form = dynamic_cast<detail::OrderDetailForm&>(modal);
      db::Dataset& header = *form.MainTable();
      bool typed = false;
      guarded([&] {
        if (familyCode > 0) {
          header.setFieldValue(QStringLiteral("CODIGO_FAMILIA"), familyCode);
          form.runFieldExit(QStringLiteral("CODIGO_FAMILIA"));
        }
        header.setFieldValue(QStringLiteral("DESCRICAO"), description);
        typed = true;
      });
      if (!typed) return false;  // the failure came while typing: the person gives up
      bool savedOrder = false;
      guarded([&] { savedOrder = form.B_GravaClick(); });
      if (!savedOrder) {
        EXPECT_TRUE(header.isEditing()) << "the header is no longer in edit";
        EXPECT_EQ(header.text(QStringLiteral("DESCRICAO")), description);
      }
      return savedOrder;
    };
  }

  std::unique_ptr<SavedPlant> saved;
  SweepPerson sweeper;
  std::unique_ptr<scheduling::SchedulingScreen> sweepScreen;
  DatabaseSnapshot before;
};

TEST_F(HeaderStatementSweep, AHeaderSaveFailingAtAnyStatementLeavesThePlantAsItWas) {
  struct Swept {
    const char* name;
    std::function<void()> command;
  } const commands[] = {
      {"an order changed in the detail form",
       [&] {
         typeAndSave(QStringLiteral("Alterada no detalhe"), 0);
         guarded([&] {
           db::Dataset& orders = sweepScreen->MainTable();
           orders.moveTo(orders.findRow({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0LL, 1LL}));
           sweepScreen->B_AlteraClick();
         });
       }},
      {"a new order saved in the detail form",
       [&] {
         typeAndSave(QStringLiteral("Nova no detalhe"), 200);
         guarded([&] { sweepScreen->B_NovoClick(); });
       }},
  };
  int pairs = 0;
  for (const Swept& swept : commands) {
    const int statements = sweepStatementFaults(
        connection, [&] { arrange(); }, swept.command, [&](int n, const QString& failedSql) {
          SCOPED_TRACE(QStringLiteral("%1, statement %2: %3").arg(QLatin1String(swept.name)).arg(n).arg(failedSql).toStdString());
          const DatabaseSnapshot after = snapshotDatabase(plant.database());
          EXPECT_TRUE(after == before) << describeDifference(before, after).toStdString();
          EXPECT_FALSE(connection.inTransaction());
          EXPECT_EQ(sweeper.errors.size(), 1) << sweeper.errors.join(QStringLiteral(" | ")).toStdString();
          EXPECT_FALSE(sweepScreen->MainTable().updatesPending());
        });
    EXPECT_GT(statements, 1) << swept.name;
    std::printf("statement sweep: %s, %d statements\n", swept.name, statements);
    pairs += statements;
  }
  std::printf("statement sweep of the detail form's header: %d (command, statement) pairs\n", pairs);
}

}  // namespace
}  // namespace pcp::test
