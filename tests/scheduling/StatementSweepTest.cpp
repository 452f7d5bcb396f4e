// Every write command of the scheduling screen run once per statement it
// sends, with that statement failing: the plant is left exactly as before
// (sequence counters aside: a number drawn stays drawn), the screen shows
// what the database has, and the person hears of the error once.

#include <cstdio>

#include "OrderFixture.h"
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
  }

  StandInForms sweepForms;
  ScreenSweep sweep{plant.database(), kLinhaDesossa, QDateTime(QDate(2024, 3, 15), QTime(9, 30)),
                    [this](SweepPerson& person) { return sweepForms.factories(person); }};
};

TEST_F(ScreenStatementSweep, EveryWriteCommandFailingAtAnyStatementLeavesThePlantAsItWas) {
  const auto listed = [&](qlonglong id, bool mother = false) {
    EXPECT_GE(sweep.rowOf(id, mother), 0) << "order " << id << " is no longer listed";
  };
  int pairs = 0;
  pairs += sweep.sweep(
      "save from the grid",
      [&] {
        sweep.guarded([&] {
          db::Dataset& orders = sweep.screen().MainTable();
          orders.moveTo(sweep.rowOf(1));
          orders.edit();
          orders.setFieldValue(QStringLiteral("DESCRICAO"), QStringLiteral("Alterada na grade"));
          orders.post();
        });
      },
      [&] {
        // A check that failed before the post keeps the typed text in edit;
        // a failed write gives the change up and shows the stored row.
        db::Dataset& rows = sweep.screen().MainTable();
        EXPECT_FALSE(rows.updatesPending());
        EXPECT_EQ(rows.text(QStringLiteral("DESCRICAO")),
                  rows.isEditing() ? QStringLiteral("Alterada na grade") : QStringLiteral("Ordem 1"));
      });
  pairs += sweep.sweep(
      "drag on the planner", [&] { sweep.guarded([&] { sweep.screen().moverOrdem(sweep.rowOf(1), dia(20)); }); },
      [&] {
        db::Dataset& rows = sweep.screen().MainTable();
        rows.moveTo(sweep.rowOf(1));
        EXPECT_FALSE(rows.updatesPending());
        EXPECT_EQ(rows.fieldValue(QStringLiteral("DATA_PROGRAMACAO")).toDateTime(), dia(15));
      });
  pairs += sweep.sweep(
      "delete",
      [&] {
        sweep.guarded([&] {
          sweep.screen().MainTable().moveTo(sweep.rowOf(2));
          sweep.screen().B_ExcluiClick();
        });
      },
      [&] { listed(2); });
  pairs += sweep.sweep(
      "mother delete",
      [&] {
        sweep.guarded([&] {
          sweep.screen().MainTable().moveTo(sweep.rowOf(50, true));
          sweep.screen().B_ExcluiClick();
        });
      },
      [&] {
        listed(50, true);
        listed(3);
      });
  pairs += sweep.sweep(
      "create",
      [&] {
        sweep.person().onModal = [&](ui::ModalForm& modal) {
          auto& form = dynamic_cast<framework::DetailForm&>(modal);
          bool savedOrder = false;
          // The dialog's save button runs under its own guard; a failed
          // save leaves the dialog open on the row.
          sweep.guarded([&] {
            form.MainTable()->setFieldValue(QStringLiteral("CODIGO_FAMILIA"), 100);
            savedOrder = form.B_GravaClick();
          });
          if (!savedOrder) {
            EXPECT_TRUE(form.MainTable()->isEditing()) << "the new order is no longer in edit";
            EXPECT_EQ(form.MainTable()->fieldValue(QStringLiteral("CODIGO_FAMILIA")).toInt(), 100);
          }
          return savedOrder;
        };
        sweep.guarded([&] { sweep.screen().B_NovoClick(); });
      },
      [&] {
        // The dialog closed without a save: the new row is gone from the screen.
        EXPECT_FALSE(sweep.screen().MainTable().updatesPending());
        EXPECT_LT(sweep.screen().MainTable().findRow({QStringLiteral("ID_TABELA_PCP")}, {1001LL}), 0);
      });
  std::printf("statement sweep of the scheduling screen: %d (command, statement) pairs\n", pairs);
}

}  // namespace
}  // namespace pcp::test
