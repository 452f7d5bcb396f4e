/*
 * Connects a table grid to a dataset model both ways and routes the model's errors into the
 * command guard. The grid's current row sets the dataset's current row; a change of dataset row
 * moves the grid's current index back. Raised errors are rethrown inside guard.run, so the guard
 * handles them as it handles a failing command.
 */
#include "framework/GridWiring.h"

#include <QItemSelectionModel>
#include <QTableView>

#include "db/DatasetModel.h"
#include "module/CommandGuard.h"

namespace pcp::framework {

void followDatasetRow(QTableView& grid, db::DatasetModel& model, module::CommandGuard& guard) {
  grid.setModel(&model);
  grid.setSelectionBehavior(QAbstractItemView::SelectRows);
  QObject::connect(grid.selectionModel(), &QItemSelectionModel::currentRowChanged, &model,
                   [&model](const QModelIndex& current) {
                     if (current.isValid()) model.setCurrentRow(current.row());
                   });
  // Ignoring row -1 and the row already current stops the two connections from echoing each other.
  // The grid's column is kept, or column 0 when none is current.
  QObject::connect(&model, &db::DatasetModel::currentRowChanged, &grid, [&grid, &model](int row) {
    if (row < 0 || grid.currentIndex().row() == row) return;
    const int column = std::max(0, grid.currentIndex().column());
    grid.setCurrentIndex(model.index(row, column));
  });
  QObject::connect(&model, &db::DatasetModel::errorRaised, &grid, [&guard](std::exception_ptr error) {
    guard.run([error] { std::rethrow_exception(error); });
  });
}

QString headerFieldName(const QAbstractItemView& grid, int section) {
  if (!grid.model()) return {};
  return grid.model()->headerData(section, Qt::Horizontal, db::DatasetModel::FieldNameRole).toString();
}

}  // namespace pcp::framework
