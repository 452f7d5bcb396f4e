/*
 * Walks a Qt item model depth-first into a GridTable: header texts from the top-level columns,
 * then each row followed at once by its children, recursively.
 */
#include "services/export/GridTable.h"

#include <QAbstractItemModel>

#include "services/ValueKinds.h"

namespace pcp::services::exportacao {

namespace {

Cell cellOf(const QAbstractItemModel& model, const QModelIndex& index) {
  const QVariant value = model.data(index, Qt::EditRole);
  // Integers become doubles; a bool edit value is not a number and falls through to its display
  // text.
  if (isNumber(value)) return value.toDouble();
  const QString text = model.data(index, Qt::DisplayRole).toString();
  if (text.isEmpty()) return std::monostate{};
  return text.left(kMaxCellText);
}

// Each level reads its own column count, so child rows may hold more or fewer cells than there are
// headers.
void readRows(const QAbstractItemModel& model, const QModelIndex& parent, GridTable& table) {
  const int columns = model.columnCount(parent);
  for (int row = 0; row < model.rowCount(parent); ++row) {
    QList<Cell> cells;
    cells.reserve(columns);
    for (int column = 0; column < columns; ++column) cells << cellOf(model, model.index(row, column, parent));
    table.rows << cells;
    const QModelIndex child = model.index(row, 0, parent);
    if (model.hasChildren(child)) readRows(model, child, table);
  }
}

}  // namespace

GridTable readGrid(const QAbstractItemModel& model) {
  GridTable table;
  for (int column = 0; column < model.columnCount(); ++column) {
    table.headers << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().left(kMaxCellText);
  }
  readRows(model, QModelIndex(), table);
  return table;
}

}  // namespace pcp::services::exportacao
