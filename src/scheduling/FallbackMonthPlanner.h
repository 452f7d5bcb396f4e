#pragma once
// A plain month planner: one column per day, one row per planner position
// (CAMPO_RESOURCE), the orders as items that can be dragged to another day.
// It stands in for the month planner widget where that is not available.

#include <QDate>
#include <QTableWidget>

namespace pcp::scheduling {

class SchedulingScreen;

class FallbackMonthPlanner : public QTableWidget {
  Q_OBJECT

 public:
  explicit FallbackMonthPlanner(SchedulingScreen& screen, QWidget* parent = nullptr);

  // Rebuilds the days and items from the screen's orders.
  void reload();
  QDate dateOfColumn(int column) const { return first_.addDays(column); }

 Q_SIGNALS:
  // An order's item was dropped on another day.
  void itemMoved(int datasetRow, const QDate& day);
  void itemDoubleClicked(int datasetRow);

 protected:
  void dropEvent(QDropEvent* event) override;

 private:
  SchedulingScreen& screen_;
  QDate first_;
};

}  // namespace pcp::scheduling
