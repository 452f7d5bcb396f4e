// A planner's end of day through the real windows: tick an order on the
// processed-products tab, "Encerrar" it on the date the closing dialog
// proposes, see it "Concluída", then "&Fechar" its cost and "&Reabrir" it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QToolButton>

#include "ClosingFixture.h"
#include "db/DatasetModel.h"
#include "editors/ClosingDialogFactories.h"
#include "scheduling/SchedulingView.h"

namespace pcp::test {
namespace {

using scheduling::SchedulingCommand;

class ClosingEndToEnd : public ClosingFixture {
 public:
  ClosingEndToEnd() : ClosingFixture(PlantDb::Storage::TempFile) {}

  void showWindow() {
    QSqlDatabase db = plant.database();
    plantdb::setServerClock(db, QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
    auto owned = std::make_unique<scheduling::SchedulingScreen>(connection, person);
    scheduling::SchedulingForms plugged = forms.factories(person);
    editors::plugClosingDialogs(plugged);
    plugged.webhooks = [this](scheduling::SchedulingScreen&) {
      return std::unique_ptr<scheduling::WebhookPosting>(std::make_unique<StandInWebhooks>(webhooks));
    };
    owned->setForms(std::move(plugged));
    view = std::make_unique<scheduling::SchedulingView>(std::move(owned));
    view->resize(1280, 680);
    view->show();
    view->screen().selecionarLinha(kLinhaIndustrializados);
    view->showTab(scheduling::SchedulingTab::Industrializados);
    QApplication::processEvents();
  }
  // The grid's "Situação" and the order's own situation as the window shows them.
  QString situation(qlonglong id) {
    scheduling::SchedulingScreen& s = view->screen();
    // Rows are found by the key pair TABELA_MAE 0 and the order id.
    const int row = s.MainTable().findRow({"TABELA_MAE", "ID_TABELA_PCP"}, {0, id});
    const int column = view->mainTableModel().columnOf(QStringLiteral("SITUACAO_TABELA_PCP"));
    // Joins the grid cell and the description, for example "Encerrada / Concluída".
    return view->mainTableModel().index(row, column).data().toString() + " / " +
           s.MainTable().displayText(row, s.MainTable().fieldIndex(QStringLiteral("DESCRICAO_SITUACAO")));
  }
  // The same command is captioned "&Fechar" or "&Reabrir", depending on whether the ticked order
  // has a cost closing.
  QString fecharCaption() { return view->command(SchedulingCommand::Fechar)->text(); }
  // Ticks order 1 and presses "&Fechar" (or "&Reabrir"), answering Yes.
  void fechar() {
    scheduling::SchedulingScreen& s = view->screen();
    // ASSERT in a void helper returns only from the helper, so the test goes on and fails on its
    // own checks.
    ASSERT_TRUE(s.marcarLinha(s.MainTable().findRow({"TABELA_MAE", "ID_TABELA_PCP"}, {0, 1}), true));
    person.answerYesNo(true);
    view->command(SchedulingCommand::Fechar)->trigger();
    QApplication::processEvents();
  }

  std::unique_ptr<scheduling::SchedulingView> view;
};

// Production finished on 14 March at 16:00, and the clock says 15 March. The dialog proposes
// 14/03/2024, the day of the production. The first "&Fechar" sets the cost-closing date and turns
// the caption into "&Reabrir". The second press clears the date again.
TEST_F(ClosingEndToEnd, CloseThenCostCloseThenReopen) {
  addProcessedOrder(1);
  addProduction(1, QDateTime(QDate(2024, 3, 14), QTime(16, 0)));
  showWindow();
  ASSERT_TRUE(view->screen().marcarLinha(view->screen().MainTable().findRow({"TABELA_MAE", "ID_TABELA_PCP"}, {0, 1}), true));
  QAction* encerrar = view->command(SchedulingCommand::Encerrar);
  ASSERT_TRUE(encerrar->isEnabled());

  // Answers are used in order: Yes to the closing question, then the closing-date dialog.
  person.answerYesNo(true);
  QString shownDate;
  person.answerModal([&](ui::ModalForm& form) {
    // The person sees the real dialog and presses "&Ok" on the proposed date.
    const auto dialog = form.createDialog(nullptr);
    dialog->show();
    QApplication::processEvents();
    shownDate = dialog->findChild<QDateEdit*>(QStringLiteral("edtDataEncerramento"))->text();
    // The OK button is named B_Sair but captioned "&Ok".
    QToolButton* ok = dialog->findChild<QToolButton*>(QStringLiteral("B_Sair"));
    EXPECT_EQ(ok->text(), "&Ok");
    ok->click();
    return dialog->result() == QDialog::Accepted;
  });
  encerrar->trigger();
  QApplication::processEvents();
  EXPECT_EQ(shownDate, "14/03/2024");
  EXPECT_EQ(field(1, "SITUACAO").toString(), "C");
  EXPECT_EQ(situation(1), "Encerrada / Concluída");
  EXPECT_EQ(fecharCaption(), "&Fechar");

  fechar();
  EXPECT_FALSE(field(1, "DATA_FECHAMENTO").isNull());
  EXPECT_EQ(situation(1), "Fechada / Concluída");
  EXPECT_EQ(fecharCaption(), "&Reabrir");

  fechar();
  EXPECT_TRUE(field(1, "DATA_FECHAMENTO").isNull());
  EXPECT_EQ(fecharCaption(), "&Fechar");
  person.expectAllAnswersUsed();
  EXPECT_EQ(person.shownTexts(),
            (QStringList{"Deseja Encerrar a(s) Ordem(ns) de Produção? ",
                         "Deseja Fechar a(s) Ordem(ns) de Produção selecionada(s) ?",
                         "Deseja Reabrir a(s) Ordem(ns) de Produção selecionada(s) ?"}));
}

}  // namespace
}  // namespace pcp::test
