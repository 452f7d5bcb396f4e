/*
 * Adds a checkbox column over any source model: the tick cell of each row reports
 * Qt::CheckStateRole and hides its own text. When tickedOf_ is set, a row's tick is read from it.
 * Otherwise ticks are held here as persistent column-0 indexes in held_. A check from a view goes
 * through setData, which updates the held tick when no reader is set and then emits tickRequested
 * for the owner. tickable_ decides which rows may be ticked, and with no test set every row may.
 */
#include "scheduling/widgets/TickProxyModel.h"

#include <algorithm>

namespace pcp::scheduling::widgets {

TickProxyModel::TickProxyModel(QObject* parent) : QIdentityProxyModel(parent) {}

void TickProxyModel::setTickColumn(int column) {
  beginResetModel();
  // A reset is needed because every row's tick cell moves to the new column.
  tickColumn_ = column;
  endResetModel();
}

void TickProxyModel::setTickable(RowTest tickable) { tickable_ = std::move(tickable); }

void TickProxyModel::setTickReader(RowTest tickedOf) {
  beginResetModel();
  tickedOf_ = std::move(tickedOf);
  // Held ticks are dropped. While a reader is set they are never consulted.
  held_.clear();
  endResetModel();
}

void TickProxyModel::setSourceModel(QAbstractItemModel* source) {
  if (sourceModel()) sourceModel()->disconnect(this);
  // Held ticks name rows of the old source, so they are cleared.
  held_.clear();
  QIdentityProxyModel::setSourceModel(source);
  // Rows read again are new rows: their ticks start empty.
  if (source) connect(source, &QAbstractItemModel::modelReset, this, [this] { held_.clear(); });
}

bool TickProxyModel::isTickCell(const QModelIndex& index) const {
  return index.isValid() && index.column() == tickColumn_;
}

bool TickProxyModel::mayTick(const QModelIndex& sourceRow) const { return !tickable_ || tickable_(sourceRow); }

bool TickProxyModel::isTicked(int sourceRow) const {
  if (!sourceModel()) return false;
  // Ticks are keyed by the row's column-0 index, whichever column was clicked.
  const QModelIndex row = sourceModel()->index(sourceRow, 0);
  if (tickedOf_) return tickedOf_(row);
  // Persistent indexes follow rows that move, so a held tick stays with its row.
  return std::any_of(held_.begin(), held_.end(), [&](const QPersistentModelIndex& held) { return held == row; });
}

QList<int> TickProxyModel::tickedRows() const {
  QList<int> rows;
  for (int row = 0; sourceModel() && row < sourceModel()->rowCount(); ++row) {
    if (isTicked(row)) rows.append(row);
  }
  return rows;
}

void TickProxyModel::setHeldTick(const QModelIndex& sourceRow, bool ticked) {
  // With a reader set, the owner's data decides the tick, so nothing is held. An unchanged state
  // emits nothing.
  if (tickedOf_ || isTicked(sourceRow.row()) == ticked) return;
  if (ticked) {
    held_.append(QPersistentModelIndex(sourceRow));
  } else {
    held_.removeIf([&](const QPersistentModelIndex& held) { return held == sourceRow; });
  }
  // Only the tick cell is announced as changed.
  const QModelIndex cell = mapFromSource(sourceRow.siblingAtColumn(tickColumn_));
  Q_EMIT dataChanged(cell, cell, {Qt::CheckStateRole});
}

void TickProxyModel::setAllTicked(bool ticked) {
  for (int row = 0; sourceModel() && row < sourceModel()->rowCount(); ++row) {
    const QModelIndex sourceRow = sourceModel()->index(row, 0);
    // Rows that may not be ticked keep their state.
    if (mayTick(sourceRow)) setHeldTick(sourceRow, ticked);
  }
}

QVariant TickProxyModel::data(const QModelIndex& index, int role) const {
  if (!isTickCell(index)) return QIdentityProxyModel::data(index, role);
  if (role == Qt::CheckStateRole) return isTicked(index.row()) ? Qt::Checked : Qt::Unchecked;
  // The tick cell shows only its checkbox.
  if (role == Qt::DisplayRole || role == Qt::EditRole) return {};
  return QIdentityProxyModel::data(index, role);
}

bool TickProxyModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!isTickCell(index)) return QIdentityProxyModel::setData(index, value, role);
  if (role != Qt::CheckStateRole) return false;
  const QModelIndex sourceRow = mapToSource(index).siblingAtColumn(0);
  if (!mayTick(sourceRow)) return false;
  // Every other value, Qt::PartiallyChecked included, counts as unticked.
  const bool ticked = value.toInt() == Qt::Checked;
  setHeldTick(sourceRow, ticked);
  // Emitted even when a reader is set and nothing is held, so the owner can change its own data.
  Q_EMIT tickRequested(sourceRow, ticked);
  return true;
}

QVariant TickProxyModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // The tick column's header shows no text.
  if (orientation == Qt::Horizontal && section == tickColumn_ && role == Qt::DisplayRole) return QString();
  return QIdentityProxyModel::headerData(section, orientation, role);
}

Qt::ItemFlags TickProxyModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QIdentityProxyModel::flags(index);
  if (!isTickCell(index)) return flags;
  // The tick cell never opens an editor, and rows that may not be ticked get no checkbox.
  flags &= ~Qt::ItemIsEditable;
  if (mayTick(mapToSource(index).siblingAtColumn(0))) return flags | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
  return flags & ~Qt::ItemIsUserCheckable;
}

}  // namespace pcp::scheduling::widgets
