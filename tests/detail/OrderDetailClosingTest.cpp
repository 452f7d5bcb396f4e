// The detail form's "Fechar" runs the scheduling screen's cost closing on
// the order it shows, and follows the order's new state.

#include "DetailFixture.h"
#include "detail/OrderDetailFactory.h"

namespace pcp::test {
namespace {

// Order 1 is on the Industrializados line, in situation C, with DATA_ENCERRAMENTO already set. The
// form comes from createOrderDetail, so B_Fechar reaches the screen's real closing. One yes answer
// is queued per click. The first click fills DATA_FECHAMENTO and relabels the button "&Reabrir";
// the second clears it and gives back "&Fechar".
TEST_F(DetailFixture, FecharCostClosesTheShownOrderAndThenOffersToReopenIt) {
  addOrder(OrderRow::of(1).comLinha(kLinhaIndustrializados).comOrigem("I").comSituacao("C")
               .comProgramacao(QDateTime(QDate(2024, 3, 15), QTime(0, 0))));
  run("UPDATE ZELTA_PCP.TABELA_PCP SET DATA_ENCERRAMENTO = '2024-03-15 00:00:00'");
  openLine(kLinhaIndustrializados);
  scheduling::SchedulingForms forms;
  forms.orderDetail = [this](scheduling::SchedulingScreen& s) { return detail::createOrderDetail(s, editors); };
  screen->setForms(std::move(forms));
  // The cast assumes orderDetail() returns the form the factory just installed.
  form = static_cast<detail::OrderDetailForm*>(screen->orderDetail());
  person.answerYesNo(true);
  person.answerYesNo(true);
  editOrder(1, [&](detail::OrderDetailForm& f) {
    EXPECT_EQ(f.controls()["B_Fechar"].caption, "&Fechar");
    f.B_FecharClick();
    EXPECT_FALSE(column(1, "DATA_FECHAMENTO").isNull());
    EXPECT_EQ(f.controls()["B_Fechar"].caption, "&Reabrir");
    f.B_FecharClick();
    EXPECT_TRUE(column(1, "DATA_FECHAMENTO").isNull());
    EXPECT_EQ(f.controls()["B_Fechar"].caption, "&Fechar");
  });
  EXPECT_EQ(person.shownTexts(),
            (QStringList{"Deseja Fechar a Ordem de Produção 1 ?", "Deseja Reabrir a Ordem de Produção 1 ?"}));
}

}  // namespace
}  // namespace pcp::test
