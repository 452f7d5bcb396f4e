// The month planner on a plain item model: where items land, what a drop,
// a double click and the selection report, and that it never writes the model.

#include <gtest/gtest.h>

#include <QMimeData>
#include <QStandardItemModel>
#include <memory>

#include "WidgetTestInput.h"
#include "scheduling/widgets/MonthPlanner.h"

namespace pcp::test {
namespace {

using scheduling::widgets::MonthPlanner;
using scheduling::widgets::MonthPlannerMapping;

// An item model whose rows can be read again, as a dataset's model is.
class ItemModel : public QStandardItemModel {
 public:
  void readAgain() {
    beginResetModel();
    endResetModel();
  }
};

struct PlannedItem {
  const char* key;
  QDate day;
  int position;
};

class MonthPlannerTest : public ::testing::Test {
 protected:
  MonthPlannerTest() {
    // 1 March 2024 is a Friday: a Sunday week starts on 25 February.
    for (const PlannedItem& item : {PlannedItem{"A", QDate(2024, 3, 5), 0}, PlannedItem{"B", QDate(2024, 3, 5), 1},
                                    PlannedItem{"C", QDate(2024, 3, 7), 0}, PlannedItem{"FORA", QDate(2024, 8, 1), 0},
                                    PlannedItem{"SEM_DIA", QDate(), 0}}) {
      add(QString::fromLatin1(item.key), item.day, item.position);
    }
    MonthPlannerMapping mapping;
    mapping.position = {2, Qt::EditRole};
    mapping.text = {3, Qt::DisplayRole};
    mapping.foreground = {3, Qt::ForegroundRole};
    mapping.background = {3, Qt::BackgroundRole};
    mapping.font = {3, Qt::FontRole};
    planner.setModel(&model, mapping);
    planner.setPeriod(QDate(2024, 3, 1), 12);
    planner.resize(980, 300);
    planner.show();
  }

  void add(const QString& key, const QDate& day, int position) {
    QList<QStandardItem*> row{new QStandardItem, new QStandardItem, new QStandardItem,
                              new QStandardItem(QStringLiteral("OP: ") + key)};
    row[0]->setData(key, Qt::EditRole);
    if (day.isValid()) row[1]->setData(QDateTime(day, QTime(0, 0)), Qt::EditRole);
    row[2]->setData(position, Qt::EditRole);
    model.appendRow(row);
  }

  QPoint centreOf(const char* key) const { return planner.itemRect(QString::fromLatin1(key)).center(); }

  // Qt delivers drops only inside a drag of its own: the drop handling is
  // called the way dropEvent calls it.
  void drop(const QVariant& key, const QPoint& at, QMimeData* mime = nullptr) {
    std::unique_ptr<QMimeData> data(mime ? mime : planner.mimeDataFor(key));
    planner.handleDrop(data.get(), at);
  }

  ItemModel model;
  MonthPlanner planner;
};

TEST_F(MonthPlannerTest, LaysItemsOutOnTheirDaysInTheirPositions) {
  EXPECT_EQ(planner.firstDate(), QDate(2024, 2, 25));
  const QRect a = planner.itemRect(QStringLiteral("A"));
  const QRect b = planner.itemRect(QStringLiteral("B"));
  EXPECT_TRUE(planner.dayRect(QDate(2024, 3, 5)).contains(a));
  EXPECT_TRUE(planner.dayRect(QDate(2024, 3, 5)).contains(b));
  EXPECT_EQ(a.left(), b.left());
  EXPECT_LT(a.bottom(), b.top());
  EXPECT_EQ(planner.dateAt(centreOf("C")), QDate(2024, 3, 7));
  EXPECT_EQ(planner.keyAt(centreOf("C")), QVariant(QStringLiteral("C")));
  // Position 0 is at the same height on every day.
  EXPECT_EQ(planner.itemRect(QStringLiteral("C")).top(), a.top());
  EXPECT_TRUE(planner.itemRect(QStringLiteral("FORA")).isNull());
  EXPECT_TRUE(planner.itemRect(QStringLiteral("SEM_DIA")).isNull());

  planner.setWeekStart(Qt::Monday);
  EXPECT_EQ(planner.firstDate(), QDate(2024, 2, 26));
  EXPECT_EQ(planner.dayRect(QDate(2024, 3, 4)).left(), planner.dayRect(QDate(2024, 2, 26)).left());
}

TEST_F(MonthPlannerTest, TwoItemsOnOnePositionTakeTwoPlaces) {
  add(QStringLiteral("D"), QDate(2024, 3, 7), 0);
  const QRect c = planner.itemRect(QStringLiteral("C"));
  const QRect d = planner.itemRect(QStringLiteral("D"));
  EXPECT_TRUE(planner.dayRect(QDate(2024, 3, 7)).contains(d));
  EXPECT_FALSE(c.intersects(d));
}

TEST_F(MonthPlannerTest, DropReportsTheNewDayAndLeavesTheModelAlone) {
  Recorder dropped;
  QObject::connect(&planner, &MonthPlanner::itemDropped, dropped.slot<QVariant, QDate>());
  const QVariant a(QStringLiteral("A"));
  drop(a, planner.dayRect(QDate(2024, 3, 12)).center());
  ASSERT_EQ(dropped.calls.size(), 1);
  EXPECT_EQ(dropped.calls.at(0).at(0), a);
  EXPECT_EQ(dropped.calls.at(0).at(1).toDate(), QDate(2024, 3, 12));
  EXPECT_EQ(model.item(0, 1)->data(Qt::EditRole).toDateTime().date(), QDate(2024, 3, 5));
  EXPECT_TRUE(planner.dayRect(QDate(2024, 3, 5)).contains(planner.itemRect(a)));

  // Its own day, outside the days, or an item of another planner: nothing.
  drop(a, planner.dayRect(QDate(2024, 3, 5)).center());
  drop(a, QPoint(planner.viewport()->width() / 2, 2));
  MonthPlanner other;
  drop(a, planner.dayRect(QDate(2024, 3, 12)).center(), other.mimeDataFor(a));
  EXPECT_EQ(dropped.calls.size(), 1);
}

TEST_F(MonthPlannerTest, DoubleClickActivatesTheItemUnderIt) {
  Recorder activated;
  QObject::connect(&planner, &MonthPlanner::itemActivated, activated.slot<QVariant>());
  doubleClick(planner.viewport(), centreOf("B"));
  ASSERT_EQ(activated.calls.size(), 1);
  EXPECT_EQ(activated.calls.at(0).at(0), QVariant(QStringLiteral("B")));
  doubleClick(planner.viewport(), planner.dayRect(QDate(2024, 3, 20)).center());
  EXPECT_EQ(activated.calls.size(), 1);
}

TEST_F(MonthPlannerTest, ClicksSelectOneSeveralOrARange) {
  Recorder changed;
  QObject::connect(&planner, &MonthPlanner::selectionChanged, changed.slot<QVariantList>());
  const auto keys = [](std::initializer_list<const char*> names) {
    QVariantList list;
    for (const char* name : names) list.append(QString::fromLatin1(name));
    return list;
  };
  click(planner.viewport(), centreOf("A"));
  EXPECT_EQ(planner.selectedKeys(), keys({"A"}));
  click(planner.viewport(), centreOf("C"), Qt::ControlModifier);
  EXPECT_EQ(planner.selectedKeys(), keys({"A", "C"}));
  click(planner.viewport(), centreOf("A"), Qt::ControlModifier);
  EXPECT_EQ(planner.selectedKeys(), keys({"C"}));
  click(planner.viewport(), centreOf("B"), Qt::ControlModifier);
  EXPECT_EQ(planner.selectedKeys(), keys({"C", "B"}));  // in the order they were picked
  click(planner.viewport(), centreOf("A"));
  click(planner.viewport(), centreOf("C"), Qt::ShiftModifier);
  EXPECT_EQ(planner.selectedKeys(), keys({"A", "B", "C"}));
  ASSERT_FALSE(changed.calls.isEmpty());
  EXPECT_EQ(changed.calls.last().at(0).toList(), keys({"A", "B", "C"}));
  click(planner.viewport(), planner.dayRect(QDate(2024, 3, 20)).center());
  EXPECT_TRUE(planner.selectedKeys().isEmpty());

  // An item that leaves the model leaves the selection.
  click(planner.viewport(), centreOf("B"));
  model.removeRow(1);
  EXPECT_TRUE(planner.selectedKeys().isEmpty());
  EXPECT_TRUE(changed.calls.last().at(0).toList().isEmpty());

  // Rows read again are new rows: nothing stays selected.
  click(planner.viewport(), centreOf("A"));
  model.readAgain();
  EXPECT_TRUE(planner.selectedKeys().isEmpty());
}

TEST_F(MonthPlannerTest, ScrollsTheWeekOfADateToTheTop) {
  const QDate date(2024, 4, 10);  // a Wednesday; its week starts on Sunday 7 April
  const int top = planner.dayRect(date).top();
  EXPECT_TRUE(planner.dateAt(QPoint(5, top - 1)).isValid());
  planner.scrollToDate(date);
  const QRect week = planner.dayRect(QDate(2024, 4, 7));
  EXPECT_LT(week.top(), top);
  EXPECT_FALSE(planner.dateAt(QPoint(5, week.top() - 1)).isValid());  // the day names above
  EXPECT_EQ(planner.dateAt(QPoint(5, week.top() + 1)), QDate(2024, 4, 7));

  // Taller weeks (more positions on a day) keep the same week on top.
  add(QStringLiteral("E"), QDate(2024, 3, 6), 4);
  EXPECT_GT(planner.dayRect(QDate(2024, 4, 7)).height(), week.height());
  EXPECT_EQ(planner.dayRect(QDate(2024, 4, 7)).top(), week.top());
}

}  // namespace
}  // namespace pcp::test
