#pragma once
// Turns a flat table into a two-level tree: the rows that share a group key
// hang under one caption row per group. A source row can itself be the
// caption of a group (a mother order above its orders); a group without such
// a row gets a caption of its own, "<title>: <key>". Rows without a key stay
// at the top level. Top-level entries keep the order in which the source
// first shows them; rows keep their source order within a group.
//
// Caption rows answer GroupRowRole with true, cannot be ticked and carry no
// tick box. Everything else is the source's: the proxy writes only what the
// view writes through it, and ticks on caption rows are refused.

#include <QAbstractProxyModel>
#include <QVariant>
#include <functional>
#include <vector>

namespace pcp::scheduling::widgets {

class GroupingProxyModel : public QAbstractProxyModel {
  Q_OBJECT

 public:
  static constexpr int GroupRowRole = Qt::UserRole + 0x300;

  // The group key of a source row (a null QVariant: no group).
  using RowKey = std::function<QVariant(const QModelIndex& sourceRow)>;

  explicit GroupingProxyModel(QObject* parent = nullptr);

  // Groups by the value of a source column read with `role`.
  void setGroupColumn(int column, int role = Qt::EditRole);
  // Groups by any rule over the source row (its column 0 index is given).
  void setGroupKey(RowKey groupOf);
  // The key of the group a source row is the caption of; null for plain rows.
  void setCaptionKey(RowKey captionOf);
  // The title of generated captions ("OP Mãe" gives "OP Mãe: 12").
  void setGroupTitle(const QString& title);

  bool isGroupRow(const QModelIndex& index) const;
  int groupCount() const;

  void setSourceModel(QAbstractItemModel* source) override;
  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
  QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  struct Entry {
    int sourceRow = -1;  // the caption or plain row; -1 for a generated caption
    bool group = false;
    QVariant key;
    std::vector<int> children;  // source rows
  };
  struct Place {
    int entry = -1;
    int child = -1;  // -1: the row is the entry itself
  };

  void rebuild();
  void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);

  RowKey groupOf_;
  RowKey captionOf_;
  QString title_;
  std::vector<Entry> entries_;
  std::vector<Place> places_;  // by source row
};

}  // namespace pcp::scheduling::widgets
