// The order detail form's header saves (an order changed, a new order) run
// once per statement they send, with that statement failing: the plant is
// left as it was (sequence counters aside), the form stays in edit with the
// change pending, and the person hears of the error once.

#include <cstdio>

#include "DetailFixture.h"
#include "support/SweepSupport.h"

namespace pcp::test {
namespace {

class HeaderStatementSweep : public DetailFixture {
 protected:
  HeaderStatementSweep() { addOrder(OrderRow::of(1).comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0)))); }

  // Plays the person in the detail dialog: types, saves under the dialog's
  // guard, and after a failed save finds the form still in edit with what
  // was typed.
  void typeAndSave(const QString& description, qlonglong familyCode) {
    sweep.person().onModal = [this, description, familyCode](ui::ModalForm& modal) {
      auto& form = dynamic_cast<detail::OrderDetailForm&>(modal);
      db::Dataset& header = *form.MainTable();
      bool typed = false;
      sweep.guarded([&] {
        if (familyCode > 0) {
          header.setFieldValue(QStringLiteral("CODIGO_FAMILIA"), familyCode);
          form.runFieldExit(QStringLiteral("CODIGO_FAMILIA"));
        }
        header.setFieldValue(QStringLiteral("DESCRICAO"), description);
        typed = true;
      });
      if (!typed) return false;  // the failure came while typing: the person gives up
      bool savedOrder = false;
      sweep.guarded([&] { savedOrder = form.B_GravaClick(); });
      if (!savedOrder) {
        EXPECT_TRUE(header.isEditing()) << "the header is no longer in edit";
        EXPECT_EQ(header.text(QStringLiteral("DESCRICAO")), description);
      }
      return savedOrder;
    };
  }

  ScreenSweep sweep{plant.database(), kLinhaDesossa, QDateTime(QDate(2024, 3, 15), QTime(9, 30)),
                    [this](SweepPerson&) {
                      scheduling::SchedulingForms forms;
                      forms.orderDetail = [this](scheduling::SchedulingScreen& s) {
                        return std::make_unique<detail::OrderDetailForm>(s, nullptr, editors);
                      };
                      return forms;
                    }};
};

TEST_F(HeaderStatementSweep, AHeaderSaveFailingAtAnyStatementLeavesThePlantAsItWas) {
  const auto nothingPending = [&] { EXPECT_FALSE(sweep.screen().MainTable().updatesPending()); };
  int pairs = 0;
  pairs += sweep.sweep(
      "an order changed in the detail form",
      [&] {
        typeAndSave(QStringLiteral("Alterada no detalhe"), 0);
        sweep.guarded([&] {
          sweep.screen().MainTable().moveTo(sweep.rowOf(1));
          sweep.screen().B_AlteraClick();
        });
      },
      nothingPending);
  pairs += sweep.sweep(
      "a new order saved in the detail form",
      [&] {
        typeAndSave(QStringLiteral("Nova no detalhe"), 200);
        sweep.guarded([&] { sweep.screen().B_NovoClick(); });
      },
      nothingPending);
  std::printf("statement sweep of the detail form's header: %d (command, statement) pairs\n", pairs);
}

}  // namespace
}  // namespace pcp::test
