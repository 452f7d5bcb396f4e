// The scheduling window renders its screen: lines, tabs, captions; the
// planner's drops, double clicks and selection reach the screen; the
// processed-products grid groups by mother order and forwards its ticks.

#include <QAction>
#include <QComboBox>
#include <QMimeData>
#include <QTabWidget>
#include <QTreeView>

#include "SchedulingFixture.h"
#include "WidgetTestInput.h"
#include "db/DatasetModel.h"
#include "plantdb/server/ServerSide.h"
#include "scheduling/SchedulingLookNames.h"
#include "scheduling/SchedulingView.h"
#include "scheduling/widgets/FooterBar.h"
#include "scheduling/widgets/GroupingProxyModel.h"
#include "scheduling/widgets/MonthPlanner.h"
#include "scheduling/widgets/ProxyChain.h"

namespace pcp::test {
namespace {

using scheduling::SchedulingCommand;
using scheduling::SchedulingTab;

// These tests build a SchedulingView directly; the fixture's own screen member is not used, and
// the view owns its screen.
class SchedulingViewWiring : public SchedulingFixture {
 protected:
  // Sets the server clock to the exact moment given, not a fixed time of day, and shows the view
  // without selecting a line or a tab.
  std::unique_ptr<scheduling::SchedulingView> showView(const QDateTime& today) {
    QSqlDatabase db = plant.database();
    plantdb::setServerClock(db, today);
    auto view = std::make_unique<scheduling::SchedulingView>(std::make_unique<scheduling::SchedulingScreen>(connection, person));
    view->show();
    return view;
  }
  // The processed grid's index of a MainTable row.
  static QModelIndex shownRow(const scheduling::SchedulingView& view, int row, const QString& field) {
    db::DatasetModel& model = view.mainTableModel();
    // mapUpTo carries a MainTable index up through the grid's proxy models, so the result can be
    // used with the grid's own model.
    return scheduling::widgets::mapUpTo(model.index(row, model.columnOf(field)), view.processedGrid()->model());
  }
  // The planner keys its items with the same [mother flag, id] pair that rowIn uses.
  static QVariant plannerKey(bool mae, qlonglong id) { return QVariantList{mae ? 1LL : 0LL, id}; }
  // The MainTable row of an order (or mother order) of the view's screen.
  static int rowIn(const scheduling::SchedulingView& view, qlonglong id, bool mae = false) {
    return view.screen().MainTable().findRow({QStringLiteral("TABELA_MAE"), QStringLiteral("ID_TABELA_PCP")},
                                             {mae ? 1LL : 0LL, id});
  }
};

// Every name the screen's look table gives is a widget or an action of the
// real window: a rename or a typo in the table fails here.
TEST_F(SchedulingViewWiring, EveryLookNameIsAPartOfTheWindow) {
  const auto view = showView(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
  QStringList names;
  QStringList missing;
  // A name counts as found if it is the window's own objectName or the name of any child widget or
  // action.
  for (const char* name : scheduling::looks::all()) {
    const QString objectName = QLatin1String(name);
    names << objectName;
    const bool found = view->objectName() == objectName || view->findChild<QWidget*>(objectName) ||
                       view->findChild<QAction*>(objectName);
    if (!found) missing << objectName;
  }
  EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
  // removeDuplicates returns how many entries it dropped, so zero means each name appears once.
  EXPECT_EQ(names.removeDuplicates(), 0) << "a name given to two parts";
}

TEST_F(SchedulingViewWiring, RendersTheScreenAndForwardsTicks) {
  const QDateTime day(QDate(2024, 3, 15), QTime(0, 0));
  addOrder(OrderRow::of(1).comLinha(kLinhaIndustrializados).comOrigem(QStringLiteral("I")).comProgramacao(day).comLiberado(1));
  addMother(60, kLinhaIndustrializados, day);
  addOrder(OrderRow::of(2).comLinha(kLinhaIndustrializados).comOrigem(QStringLiteral("I")).comProgramacao(day).comMae(60));
  auto view = showView(day);
  auto& s = view->screen();
  // There are three entries because PLANEJADOR is linked to all three lines, including company 2's
  // line.
  EXPECT_EQ(view->lineSelector()->count(), 3);
  EXPECT_EQ(view->pages()->currentIndex(), int(SchedulingTab::Genericas));

  view->showTabOfFirstLine(SchedulingTab::Industrializados);
  EXPECT_EQ(s.selectedLine(), kLinhaIndustrializados);
  EXPECT_EQ(view->pages()->currentIndex(), int(SchedulingTab::Industrializados));
  // On the processed-products line, the Programadas tab is hidden and the release command is
  // shown.
  EXPECT_FALSE(view->pages()->isTabVisible(int(SchedulingTab::Programadas)));
  EXPECT_TRUE(view->command(SchedulingCommand::LiberarOP)->isVisible());

  // The mother order heads its orders and cannot be ticked.
  const QModelIndex mother = shownRow(*view, rowIn(*view, 60, true), QStringLiteral("SELECIONADO"));
  const QModelIndex child = shownRow(*view, rowIn(*view, 2), QStringLiteral("SELECIONADO"));
  EXPECT_TRUE(mother.data(scheduling::widgets::GroupingProxyModel::GroupRowRole).toBool());
  // Tree parents are column-0 indexes, so the child is compared with the mother's column 0, not
  // with its SELECIONADO cell.
  EXPECT_EQ(child.parent(), mother.siblingAtColumn(0));
  EXPECT_TRUE(view->processedGrid()->isExpanded(mother.siblingAtColumn(0)));
  QAbstractItemModel* grid = view->processedGrid()->model();
  // The group row refuses a check state, so a mother order cannot be ticked.
  EXPECT_FALSE(grid->setData(mother, Qt::Checked, Qt::CheckStateRole));

  // A tick made in the grid reaches the screen's selection. Because order 1 is released, the
  // release command's caption switches to undoing the release.
  ASSERT_TRUE(grid->setData(shownRow(*view, rowIn(*view, 1), QStringLiteral("SELECIONADO")), Qt::Checked, Qt::CheckStateRole));
  EXPECT_EQ(s.selecao().ListaOPSelecionadas(), QList<qlonglong>{1});
  EXPECT_EQ(shownRow(*view, rowIn(*view, 1), QStringLiteral("SELECIONADO")).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(view->command(SchedulingCommand::LiberarOP)->text(), QString::fromUtf8("&Desfazer Liberação"));
  const int tickColumn = view->mainTableModel().columnOf(QStringLiteral("SELECIONADO"));
  const int orderColumn = view->mainTableModel().columnOf(QStringLiteral("ID_TABELA_PCP"));
  // The tick column shows one ticked order. The order column shows 2 for orders 1 and 2, so the
  // mother row is not counted.
  EXPECT_EQ(view->processedFooter()->text(tickColumn), QStringLiteral("1"));
  EXPECT_EQ(view->processedFooter()->text(orderColumn), QStringLiteral("2"));
  // Nothing of a tick is ever saved.
  EXPECT_FALSE(s.MainTable().updatesPending());
  EXPECT_TRUE(person.shown().isEmpty()) << person.lastText().toStdString();
}

TEST_F(SchedulingViewWiring, PlannerDropsDoubleClicksAndSelectionReachTheScreen) {
  const QDateTime day(QDate(2024, 3, 15), QTime(0, 0));
  addOrder(OrderRow::of(1).comProgramacao(day));
  addOrder(OrderRow::of(2).comProgramacao(day).comPrioridade(2));
  addMother(50, kLinhaDesossa, day);
  auto view = showView(day);
  view->showTabOfFirstLine(SchedulingTab::Programadas);
  ASSERT_EQ(view->screen().selectedLine(), kLinhaDesossa);
  scheduling::widgets::MonthPlanner& planner = *view->planner();
  const QRect today = planner.dayRect(day.date());
  // It opens with the base date's week on top.
  EXPECT_FALSE(planner.dateAt(QPoint(2, planner.dayRect(QDate(2024, 3, 10)).top() - 1)).isValid());
  for (const QVariant& key : {plannerKey(false, 1), plannerKey(false, 2), plannerKey(true, 50)}) {
    // Orders 1 and 2 and mother 50 are all drawn inside the base day's rectangle.
    EXPECT_TRUE(today.contains(planner.itemRect(key))) << key.toList().at(1).toInt();
  }

  Recorder selection;
  QObject::connect(view.get(), &scheduling::SchedulingView::plannerSelectionChanged, selection.slot<QList<qlonglong>>());
  // The clicks go in the order 2, 50, 1; the selection keeps the click order and leaves out mother
  // 50, which gives {2, 1}.
  for (const QVariant& key : {plannerKey(false, 2), plannerKey(true, 50), plannerKey(false, 1)}) {
    click(planner.viewport(), planner.itemRect(key).center(), Qt::ControlModifier);
  }
  ASSERT_FALSE(selection.calls.isEmpty());
  EXPECT_EQ(selection.calls.last().at(0).value<QList<qlonglong>>(), (QList<qlonglong>{2, 1}));
  EXPECT_EQ(view->screen().plannerSelection(), (QList<qlonglong>{2, 1}));

  Recorder altera;
  QObject::connect(view->action(framework::BrowseCommand::Altera), &QAction::triggered, altera.slot<bool>());
  // A double click makes order 2 the current row and triggers Altera exactly once.
  doubleClick(planner.viewport(), planner.itemRect(plannerKey(false, 2)).center());
  EXPECT_EQ(view->screen().MainTable().currentRow(), rowIn(*view, 2));
  EXPECT_EQ(altera.calls.size(), 1);

  const QDate target(2024, 3, 18);
  const std::unique_ptr<QMimeData> dragged(planner.mimeDataFor(plannerKey(false, 1)));
  // A drop writes the new day into DATA_PROGRAMACAO and redraws the item in that day's rectangle.
  EXPECT_TRUE(planner.handleDrop(dragged.get(), planner.dayRect(target).center()));
  EXPECT_EQ(value(QStringLiteral("SELECT DATA_PROGRAMACAO FROM ZELTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = 1"))
                .toDateTime()
                .date(),
            target);
  EXPECT_TRUE(planner.dayRect(target).contains(planner.itemRect(plannerKey(false, 1))));
  EXPECT_TRUE(person.shown().isEmpty()) << person.lastText().toStdString();
}

}  // namespace
}  // namespace pcp::test
