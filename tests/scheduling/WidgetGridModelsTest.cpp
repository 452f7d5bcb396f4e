// The grid pieces on plain item models: groups with caption rows, ticks that
// never write their source, footer sums and band captions.

#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <QTreeView>

#include "WidgetTestInput.h"
#include "scheduling/widgets/BandHeaderView.h"
#include "scheduling/widgets/FooterBar.h"
#include "scheduling/widgets/GroupingProxyModel.h"
#include "scheduling/widgets/TickProxyModel.h"

namespace pcp::test {
namespace {

using scheduling::widgets::GroupingProxyModel;
using scheduling::widgets::TickProxyModel;

// Columns: tick (0), order (1), mother order (2), quantity (3); a mother row
// has its own number in column 1 and "M" in column 4.
struct Row {
  int order;
  // Invalid when the order has no mother, which leaves column 2 empty and keeps the row out of
  // every group.
  QVariant mother;
  double quantity;
  // A mother row gets "M" in column 4, and isMother only checks that column 4 holds a value.
  bool isMother = false;
};

class GridModelsTest : public ::testing::Test {
 protected:
  GridModelsTest() {
    // Order 1 stands alone; 7 is a mother row whose children are 2 and 4; order 3 points at mother
    // 9, which has no row of its own.
    for (const Row& row : {Row{1, QVariant(), 10}, Row{7, QVariant(), 0, true}, Row{2, 7, 20}, Row{3, 9, 30},
                           Row{4, 7, 40}}) {
      QList<QStandardItem*> items;
      for (int column = 0; column < 5; ++column) items.append(new QStandardItem);
      // Source check states start unchecked; the tests below show the proxies never change them.
      items[0]->setCheckable(true);
      items[0]->setCheckState(Qt::Unchecked);
      items[1]->setData(row.order, Qt::EditRole);
      items[2]->setData(row.mother, Qt::EditRole);
      items[3]->setData(row.quantity, Qt::EditRole);
      if (row.isMother) items[4]->setData(QStringLiteral("M"), Qt::EditRole);
      source.appendRow(items);
    }
    ticks.setSourceModel(&source);
    ticks.setTickColumn(0);
    // Mother rows cannot be ticked; isMother reads the source at the same row number, so the index
    // passed in must share the source's row numbering.
    ticks.setTickable([this](const QModelIndex& row) { return !isMother(row); });
    groups.setGroupColumn(2);
    groups.setCaptionKey([this](const QModelIndex& row) {
      // A mother row's key is its own order number, so row 7 becomes the caption of group 7
      // instead of a generated one.
      return isMother(row) ? source.index(row.row(), 1).data(Qt::EditRole) : QVariant();
    });
    groups.setGroupTitle(QStringLiteral("OP Mãe"));
    // The chain is source, then ticks, then groups; shown() maps a source row through both proxies
    // in that order.
    groups.setSourceModel(&ticks);
  }

  bool isMother(const QModelIndex& row) const { return source.index(row.row(), 4).data(Qt::EditRole).isValid(); }
  int orderOf(const QModelIndex& index) const { return index.siblingAtColumn(1).data(Qt::EditRole).toInt(); }
  QModelIndex shown(int sourceRow, int column = 0) const {
    return groups.mapFromSource(ticks.mapFromSource(source.index(sourceRow, column)));
  }

  QStandardItemModel source;
  TickProxyModel ticks;
  GroupingProxyModel groups;
};

TEST_F(GridModelsTest, GroupsRowsUnderTheirCaptions) {
  // Top level in order of first appearance: order 1 (no mother), mother 7
  // (its own row as caption), a generated caption for mother 9.
  ASSERT_EQ(groups.rowCount(), 3);
  // Two groups, 7 and 9; order 1 sits at top level without a group.
  EXPECT_EQ(groups.groupCount(), 2);
  const QModelIndex plain = groups.index(0, 0);
  const QModelIndex seven = groups.index(1, 0);
  const QModelIndex nine = groups.index(2, 0);
  EXPECT_FALSE(groups.isGroupRow(plain));
  EXPECT_EQ(orderOf(plain), 1);
  EXPECT_TRUE(seven.data(GroupingProxyModel::GroupRowRole).toBool());
  EXPECT_EQ(orderOf(seven), 7);
  ASSERT_EQ(groups.rowCount(seven), 2);
  EXPECT_EQ(orderOf(groups.index(0, 0, seven)), 2);
  EXPECT_EQ(orderOf(groups.index(1, 0, seven)), 4);
  EXPECT_EQ(nine.data().toString(), QStringLiteral("OP Mãe: 9"));
  // A generated caption such as "OP Mãe: 9" has no source row behind it.
  EXPECT_FALSE(groups.mapToSource(nine).isValid());
  ASSERT_EQ(groups.rowCount(nine), 1);
  EXPECT_EQ(groups.parent(groups.index(0, 1, nine)), nine);
  // Every source row maps there and back.
  for (int row = 0; row < source.rowCount(); ++row) {
    EXPECT_EQ(ticks.mapToSource(groups.mapToSource(shown(row, 3))), source.index(row, 3)) << row;
  }

  // A new row joins its group.
  source.appendRow({new QStandardItem, new QStandardItem(QStringLiteral("5")), new QStandardItem(QStringLiteral("9"))});
  // The appended row names mother 9 and joins the existing generated group, which grows from 1 to
  // 2 children.
  EXPECT_EQ(groups.rowCount(groups.index(2, 0)), 2);
}

TEST_F(GridModelsTest, CaptionRowsCannotBeTicked) {
  const QModelIndex mother = shown(1);
  // Caption rows, both the mother row and the generated one, are neither checkable nor able to
  // hold a check state.
  EXPECT_FALSE(groups.flags(mother).testFlag(Qt::ItemIsUserCheckable));
  EXPECT_FALSE(mother.data(Qt::CheckStateRole).isValid());
  EXPECT_FALSE(groups.setData(mother, Qt::Checked, Qt::CheckStateRole));
  EXPECT_FALSE(groups.setData(groups.index(2, 0), Qt::Checked, Qt::CheckStateRole));
  EXPECT_TRUE(ticks.tickedRows().isEmpty());
  EXPECT_TRUE(groups.flags(shown(2)).testFlag(Qt::ItemIsUserCheckable));
}

TEST_F(GridModelsTest, TickingNeverWritesTheSource) {
  Recorder sourceChanged;
  QObject::connect(&source, &QAbstractItemModel::dataChanged, sourceChanged.slot<QModelIndex, QModelIndex, QList<int>>());
  Recorder requested;
  QObject::connect(&ticks, &TickProxyModel::tickRequested, requested.slot<QModelIndex, bool>());
  // Source rows 2 and then 0 are ticked; tickedRows comes back in row order {0, 2}, and each tick
  // emits tickRequested, the first for row 2 with true.
  ASSERT_TRUE(groups.setData(shown(2), Qt::Checked, Qt::CheckStateRole));
  ASSERT_TRUE(groups.setData(shown(0), Qt::Checked, Qt::CheckStateRole));
  EXPECT_EQ(shown(2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(ticks.tickedRows(), (QList<int>{0, 2}));
  ASSERT_EQ(requested.calls.size(), 2);
  EXPECT_EQ(requested.calls.at(0).at(0).toModelIndex().row(), 2);
  EXPECT_TRUE(requested.calls.at(0).at(1).toBool());
  EXPECT_TRUE(sourceChanged.calls.isEmpty());
  EXPECT_EQ(source.item(2, 0)->checkState(), Qt::Unchecked);

  // Ticking all skips row 1 because the tickable predicate rejects the mother row.
  ticks.setAllTicked(true);
  EXPECT_EQ(ticks.tickedRows(), (QList<int>{0, 2, 3, 4}));  // never the mother row
  ticks.setAllTicked(false);
  EXPECT_TRUE(ticks.tickedRows().isEmpty());
  EXPECT_TRUE(sourceChanged.calls.isEmpty());
}

TEST_F(GridModelsTest, WithAReaderTheOwnerKeepsTheTicks) {
  QList<int> owned{3};
  // With a reader installed, the proxy shows the reader's answer, and setData only emits
  // tickRequested without ticking anything itself.
  ticks.setTickReader([&owned](const QModelIndex& row) { return owned.contains(row.row()); });
  Recorder requested;
  QObject::connect(&ticks, &TickProxyModel::tickRequested, requested.slot<QModelIndex, bool>());
  EXPECT_EQ(shown(3).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  ASSERT_TRUE(groups.setData(shown(2), Qt::Checked, Qt::CheckStateRole));
  ASSERT_EQ(requested.calls.size(), 1);
  // Only asked: the owner has not ticked it.
  EXPECT_EQ(shown(2).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
  EXPECT_EQ(ticks.tickedRows(), QList<int>{3});
}

TEST_F(GridModelsTest, FooterSumsTheRowsOfEveryGroupButNotTheCaptions) {
  QTreeView view;
  view.setModel(&groups);
  scheduling::widgets::FooterBar footer(view, *view.header());
  footer.setSummary(3, scheduling::widgets::Summary::Sum);
  footer.setSummary(1, scheduling::widgets::Summary::Count, Qt::EditRole,
                    [](double value) { return QStringLiteral("%1 O.P.").arg(value); });
  // Summing the check-state role counts one ticked row as 1.0, not as Qt::Checked's value of 2.
  footer.setSummary(0, scheduling::widgets::Summary::Sum, Qt::CheckStateRole);
  EXPECT_EQ(footer.value(3), 100.0);
  EXPECT_EQ(footer.text(1), QStringLiteral("4 O.P."));
  EXPECT_EQ(footer.value(0), 0.0);
  groups.setData(shown(3), Qt::Checked, Qt::CheckStateRole);
  EXPECT_EQ(footer.value(0), 1.0);
  // Changing order 1's quantity from 10 to 15.5 moves the sum from 100 to 105.5, so the footer
  // follows source changes.
  source.item(0, 3)->setData(15.5, Qt::EditRole);
  EXPECT_EQ(footer.value(3), 105.5);
}

TEST_F(GridModelsTest, BandsSpanTheirVisibleColumns) {
  QTreeView view;
  auto* header = new scheduling::widgets::BandHeaderView(&view);
  view.setHeader(header);
  view.setModel(&source);
  // Columns 0 and 1 share a band with no caption; columns 2 to 4 share the "Quantidades" band.
  header->setBands({{QString(), {0, 1}}, {QStringLiteral("Quantidades"), {2, 3, 4}}});
  view.resize(600, 200);
  view.show();
  EXPECT_EQ(header->bandCaption(3), QStringLiteral("Quantidades"));
  const QRect band = header->bandRect(3);
  // Any column of a band gives the same rectangle, spanning from the left edge of section 2 to the
  // right edge of section 4.
  EXPECT_EQ(band, header->bandRect(2));
  EXPECT_EQ(band.left(), header->sectionViewportPosition(2));
  EXPECT_EQ(band.right() + 1, header->sectionViewportPosition(4) + header->sectionSize(4));
  // Hiding column 4 makes the band end at column 3, and the hidden column has a null band
  // rectangle.
  view.setColumnHidden(4, true);
  EXPECT_EQ(header->bandRect(3).right() + 1, header->sectionViewportPosition(3) + header->sectionSize(3));
  EXPECT_TRUE(header->bandRect(4).isNull());
  EXPECT_GT(header->sizeHint().height(), 2 * header->fontMetrics().height());

  // A caption wider than its columns widens the band's last column.
  header->resizeSection(2, 5);
  header->resizeSection(3, 5);
  const int firstWidth = header->sectionSize(2);
  header->fitBandCaptions();
  EXPECT_GT(header->bandRect(3).width(), header->fontMetrics().horizontalAdvance(QStringLiteral("Quantidades")));
  EXPECT_EQ(header->sectionSize(2), firstWidth);
}

}  // namespace
}  // namespace pcp::test
