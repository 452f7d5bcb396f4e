/*
 * Builds a two-level tree over a flat source model. rebuild walks every source row once and fills
 * two tables: entries_ and places_. entries_ holds the top-level rows in order of first
 * appearance, each group with its child source rows. places_ gives each source row its entry and
 * its child position. mapToSource and mapFromSource read these two tables. A proxy index stores 0
 * as its internal id at the top level, and its parent's row plus one below it. Each key, title or
 * source change, and each change in the source's shape, runs a full reset around rebuild.
 */
#include "scheduling/widgets/GroupingProxyModel.h"

#include <map>

namespace pcp::scheduling::widgets {

namespace {

// An invalid or null variant means the row has no key.
bool hasKey(const QVariant& key) { return key.isValid() && !key.isNull(); }

}  // namespace

GroupingProxyModel::GroupingProxyModel(QObject* parent) : QAbstractProxyModel(parent) {}

void GroupingProxyModel::setGroupColumn(int column, int role) {
  // The column is read from the same source row as the given index. The lambda runs only inside
  // rebuild, after a source is set.
  setGroupKey([this, column, role](const QModelIndex& row) {
    return sourceModel()->index(row.row(), column).data(role);
  });
}

void GroupingProxyModel::setGroupKey(RowKey groupOf) {
  beginResetModel();
  groupOf_ = std::move(groupOf);
  rebuild();
  endResetModel();
}

void GroupingProxyModel::setCaptionKey(RowKey captionOf) {
  beginResetModel();
  captionOf_ = std::move(captionOf);
  rebuild();
  endResetModel();
}

void GroupingProxyModel::setGroupTitle(const QString& title) {
  beginResetModel();
  title_ = title;
  rebuild();
  endResetModel();
}

void GroupingProxyModel::setSourceModel(QAbstractItemModel* source) {
  // Every connection from the old source to this proxy is dropped before the new source is wired.
  if (sourceModel()) sourceModel()->disconnect(this);
  beginResetModel();
  QAbstractProxyModel::setSourceModel(source);
  if (source) {
    // Any change of shape regroups everything: the tables this serves are
    // small enough, and a regroup cannot leave a stale row behind.
    const auto begin = [this] { beginResetModel(); };
    const auto end = [this] {
      rebuild();
      endResetModel();
    };
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, begin);
    connect(source, &QAbstractItemModel::modelReset, this, end);
    connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, begin);
    connect(source, &QAbstractItemModel::layoutChanged, this, end);
    connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this, begin);
    connect(source, &QAbstractItemModel::rowsInserted, this, end);
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, begin);
    connect(source, &QAbstractItemModel::rowsRemoved, this, end);
    connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, begin);
    connect(source, &QAbstractItemModel::rowsMoved, this, end);
    connect(source, &QAbstractItemModel::columnsAboutToBeInserted, this, begin);
    connect(source, &QAbstractItemModel::columnsInserted, this, end);
    connect(source, &QAbstractItemModel::columnsAboutToBeRemoved, this, begin);
    connect(source, &QAbstractItemModel::columnsRemoved, this, end);
    connect(source, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    // Data changes are forwarded in place without regrouping: a row whose key changes stays where
    // it is until the next reset or change of shape.
    connect(source, &QAbstractItemModel::dataChanged, this, &GroupingProxyModel::onDataChanged);
  }
  rebuild();
  endResetModel();
}

// Called inside a reset (or before any view looked): it only rebuilds the map.
void GroupingProxyModel::rebuild() {
  entries_.clear();
  places_.clear();
  const QAbstractItemModel* source = sourceModel();
  if (!source) return;
  const int rows = source->rowCount();
  places_.resize(size_t(rows));
  std::map<QString, int> groupByKey;
  const auto groupEntry = [&](const QVariant& key) {
    // Keys are compared by their string form, so an integer 12 and the text "12" share a group. A
    // group's entry sits where its key is first seen, whether that comes from a caption or from a
    // child.
    auto [it, added] = groupByKey.emplace(key.toString(), int(entries_.size()));
    if (added) entries_.push_back({-1, true, key, {}});
    return it->second;
  };
  for (int row = 0; row < rows; ++row) {
    const QModelIndex index = source->index(row, 0);
    const QVariant caption = captionOf_ ? captionOf_(index) : QVariant();
    if (hasKey(caption)) {
      const int entry = groupEntry(caption);
      // The first row naming a group as its caption becomes that group's row. A later row with the
      // same caption key falls through and becomes a child of the group.
      if (entries_[size_t(entry)].sourceRow < 0) {
        entries_[size_t(entry)].sourceRow = row;
        places_[size_t(row)] = {entry, -1};
        continue;
      }
    }
    // A caption key takes precedence over the group key.
    const QVariant key = hasKey(caption) ? caption : groupOf_ ? groupOf_(index) : QVariant();
    if (!hasKey(key)) {
      places_[size_t(row)] = {int(entries_.size()), -1};
      entries_.push_back({row, false, {}, {}});
      continue;
    }
    // Example: source row 0 has group key 7, row 1 is the caption of 7 and row 2 has no key. This
    // gives entries [group 7 with sourceRow 1 and children {0}, plain row 2] and places 0 → {0,
    // 0}, 1 → {0, -1}, 2 → {1, -1}.
    const int entry = groupEntry(key);
    auto& children = entries_[size_t(entry)].children;
    places_[size_t(row)] = {entry, int(children.size())};
    children.push_back(row);
  }
}

void GroupingProxyModel::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                       const QVector<int>& roles) {
  // The signal is sent per row because neighbouring source rows may sit under different parents in
  // the proxy.
  for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
    const QModelIndex first = mapFromSource(sourceModel()->index(row, topLeft.column()));
    const QModelIndex last = mapFromSource(sourceModel()->index(row, bottomRight.column()));
    if (first.isValid()) Q_EMIT dataChanged(first, last, roles);
  }
}

bool GroupingProxyModel::isGroupRow(const QModelIndex& index) const {
  return index.isValid() && index.model() == this && index.internalId() == 0 &&
         entries_.at(size_t(index.row())).group;
}

int GroupingProxyModel::groupCount() const {
  int count = 0;
  for (const Entry& entry : entries_) count += entry.group ? 1 : 0;
  return count;
}

QModelIndex GroupingProxyModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || column < 0 || row >= rowCount(parent) || column >= columnCount(parent)) return {};
  // Example: row 2 under top-level row 4 gets internal id 5, and parent() subtracts one to get row
  // 4 back.
  return createIndex(row, column, parent.isValid() ? quintptr(parent.row() + 1) : quintptr(0));
}

QModelIndex GroupingProxyModel::parent(const QModelIndex& child) const {
  if (!child.isValid() || child.internalId() == 0) return {};
  return createIndex(int(child.internalId() - 1), 0, quintptr(0));
}

int GroupingProxyModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return int(entries_.size());
  // Only column 0 of a top-level row has children, so the tree never goes deeper than two levels.
  if (parent.internalId() != 0 || parent.column() != 0) return 0;
  return int(entries_.at(size_t(parent.row())).children.size());
}

int GroupingProxyModel::columnCount(const QModelIndex&) const {
  return sourceModel() ? sourceModel()->columnCount() : 0;
}

bool GroupingProxyModel::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

QModelIndex GroupingProxyModel::mapToSource(const QModelIndex& proxyIndex) const {
  if (!sourceModel() || !proxyIndex.isValid()) return {};
  if (proxyIndex.internalId() == 0) {
    const int row = entries_.at(size_t(proxyIndex.row())).sourceRow;
    // A generated caption has no source row and maps to an invalid index.
    return row < 0 ? QModelIndex() : sourceModel()->index(row, proxyIndex.column());
  }
  const Entry& entry = entries_.at(size_t(proxyIndex.internalId() - 1));
  return sourceModel()->index(entry.children.at(size_t(proxyIndex.row())), proxyIndex.column());
}

QModelIndex GroupingProxyModel::mapFromSource(const QModelIndex& sourceIndex) const {
  if (!sourceIndex.isValid() || sourceIndex.row() >= int(places_.size())) return {};
  const Place& place = places_[size_t(sourceIndex.row())];
  if (place.child < 0) return createIndex(place.entry, sourceIndex.column(), quintptr(0));
  return createIndex(place.child, sourceIndex.column(), quintptr(place.entry + 1));
}

QVariant GroupingProxyModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const bool group = isGroupRow(index);
  // Every row answers GroupRowRole; plain rows answer false.
  if (role == GroupRowRole) return group;
  if (!group) return QAbstractProxyModel::data(index, role);
  // Captions carry no tick box, even when a source row backs them.
  if (role == Qt::CheckStateRole) return {};
  const Entry& entry = entries_.at(size_t(index.row()));
  if (entry.sourceRow >= 0) return QAbstractProxyModel::data(index, role);
  // Example: title "OP Mãe" and key 12 give "OP Mãe: 12" in column 0. Other columns and roles are
  // empty.
  if (index.column() == 0 && role == Qt::DisplayRole) return title_ + QStringLiteral(": ") + entry.key.toString();
  return {};
}

QVariant GroupingProxyModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || !sourceModel()) return {};
  return sourceModel()->headerData(section, orientation, role);
}

bool GroupingProxyModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (isGroupRow(index) && role == Qt::CheckStateRole) return false;
  return QAbstractProxyModel::setData(index, value, role);
}

Qt::ItemFlags GroupingProxyModel::flags(const QModelIndex& index) const {
  if (!isGroupRow(index)) return QAbstractProxyModel::flags(index);
  const bool generated = entries_.at(size_t(index.row())).sourceRow < 0;
  // A generated caption can only be selected, not edited. A caption backed by a source row keeps
  // its source's flags.
  const Qt::ItemFlags flags = generated ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : QAbstractProxyModel::flags(index);
  // The tick flag is removed either way, in line with data and setData refusing CheckStateRole on
  // captions.
  return flags & ~Qt::ItemIsUserCheckable;
}

}  // namespace pcp::scheduling::widgets
