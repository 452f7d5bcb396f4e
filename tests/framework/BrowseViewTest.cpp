// The browse window renders the form's enabling and forwards its actions,
// header clicks and double clicks to the form's commands.

#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>

#include "BrowseFixture.h"
#include "db/DatasetModel.h"
#include "framework/browse/BrowseView.h"
#include "support/ScriptedInteraction.h"

namespace pcp::framework {
namespace {

// Counts each call of the two overridden hooks, so the test can see that an action trigger or a
// grid double click reached the form and did not only change the view.
class CountingBrowse : public BrowseForm {
 public:
  using BrowseForm::BrowseForm;
  int novo = 0, altera = 0;

 protected:
  void onNovo() override { ++novo; }
  void onAltera() override { ++altera; }
};

TEST(BrowseView, RendersEnablingAndRunsTheFormsCommands) {
  test::FormsDb db;
  db.addRow(1, QStringLiteral("Beta"));
  db.addRow(2, QStringLiteral("Alfa"));
  // With this permission setting the checks below expect Exclui disabled while Novo and Altera
  // stay enabled.
  db.setPermissions(0, 0, 1);
  test::ScriptedInteraction person;
  CountingBrowse form(db.connection(), person);
  db.declareFormDataset(form.MainTable());
  BrowseView view(form);
  auto* grid = new QTableView(&view);
  view.setCentralWidget(grid);
  // The grid is created without a model, so the model read through grid->model() below is one the
  // view set. The grid's header clicks, double clicks and current row reach the form only after
  // this call.
  view.setGrid(grid);
  view.show();  // FormShow: permissions and MainTable

  EXPECT_TRUE(view.action(BrowseCommand::Novo)->isEnabled());
  EXPECT_TRUE(view.action(BrowseCommand::Altera)->isEnabled());
  EXPECT_FALSE(view.action(BrowseCommand::Exclui)->isEnabled());
  EXPECT_EQ(view.action(BrowseCommand::Novo)->shortcut(), QKeySequence(Qt::Key_Insert));
  EXPECT_EQ(view.action(BrowseCommand::Exclui)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
  EXPECT_TRUE(view.popupMenu()->actions().contains(view.action(BrowseCommand::Novo)));
  EXPECT_FALSE(view.popupMenu()->actions().contains(view.action(BrowseCommand::Localiza)));

  view.action(BrowseCommand::Novo)->trigger();
  // A double click on a row runs Altera, so after the Novo trigger above each counter stands at 1.
  Q_EMIT grid->doubleClicked(grid->model()->index(0, 0));
  EXPECT_EQ(form.novo, 1);
  EXPECT_EQ(form.altera, 1);

  const int nome = view.mainTableModel().columnOf(QStringLiteral("NOME"));
  // Clicking NOME's header makes the form order by that field, so row 0 now reads "Alfa" although
  // it was added second.
  Q_EMIT grid->horizontalHeader()->sectionClicked(nome);
  EXPECT_EQ(form.orderField(), QStringLiteral("NOME"));
  EXPECT_EQ(grid->model()->index(0, nome).data().toString(), QStringLiteral("Alfa"));

  // A row picked in the grid is the dataset's current row.
  grid->setCurrentIndex(grid->model()->index(1, 0));
  EXPECT_EQ(form.MainTable().currentRow(), 1);

  // Hiding a command on the form reaches the view's action without any further call.
  form.setCommandVisible(BrowseCommand::Print, false);
  EXPECT_FALSE(view.action(BrowseCommand::Print)->isVisible());
  // Sair closes the window itself.
  view.action(BrowseCommand::Sair)->trigger();
  EXPECT_FALSE(view.isVisible());
}

}  // namespace
}  // namespace pcp::framework
