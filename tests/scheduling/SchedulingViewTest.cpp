// The scheduling window renders its screen: lines, tabs, captions, and a
// tick in the processed-products grid reaching the screen.

#include <QComboBox>
#include <QTabWidget>
#include <QTableView>

#include "SchedulingFixture.h"
#include "db/DatasetModel.h"
#include "plantdb/server/ServerSide.h"
#include "scheduling/SchedulingView.h"

namespace pcp::test {
namespace {

using scheduling::SchedulingCommand;
using scheduling::SchedulingTab;

class SchedulingViewWiring : public SchedulingFixture {};

TEST_F(SchedulingViewWiring, RendersTheScreenAndForwardsTicks) {
  QDateTime day(QDate(2024, 3, 15), QTime(0, 0));
  addOrder(OrderRow::of(1).comLinha(kLinhaIndustrializados).comOrigem(QStringLiteral("I")).comProgramacao(day).comLiberado(1));
  QSqlDatabase db = plant.database();
  plantdb::setServerClock(db, day);
  scheduling::SchedulingView view(std::make_unique<scheduling::SchedulingScreen>(connection, person));
  view.show();
  auto& s = view.screen();
  EXPECT_EQ(view.lineSelector()->count(), 3);
  EXPECT_EQ(view.pages()->currentIndex(), int(SchedulingTab::Genericas));

  view.showTabOfFirstLine(SchedulingTab::Industrializados);
  EXPECT_EQ(s.selectedLine(), kLinhaIndustrializados);
  EXPECT_EQ(view.pages()->currentIndex(), int(SchedulingTab::Industrializados));
  EXPECT_FALSE(view.pages()->isTabVisible(int(SchedulingTab::Programadas)));
  EXPECT_TRUE(view.command(SchedulingCommand::LiberarOP)->isVisible());

  QTableView* grid = view.processedGrid();
  const int tick = view.mainTableModel().columnOf(QStringLiteral("SELECIONADO"));
  const int row = s.MainTable().findRow({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")}, {0LL, 1LL});
  ASSERT_GE(row, 0);
  Q_EMIT grid->clicked(grid->model()->index(row, tick));
  EXPECT_EQ(s.selecao().ListaOPSelecionadas(), QList<qlonglong>{1});
  EXPECT_EQ(view.command(SchedulingCommand::LiberarOP)->text(), QString::fromUtf8("&Desfazer Liberação"));
  EXPECT_TRUE(person.shown().isEmpty()) << person.lastText().toStdString();
}

}  // namespace
}  // namespace pcp::test
