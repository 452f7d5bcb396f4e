#pragma once
// A tick box column over any model, for selection only: ticking never writes
// the source. By default the proxy keeps the ticks itself (they follow their
// rows and are dropped when the source resets). With a tick reader the owner
// keeps them instead: the column shows what the reader says, and a tick the
// person makes only asks the owner through tickRequested, so the owner's own
// rule decides (and the source tells the views when the tick changed).

#include <QIdentityProxyModel>
#include <QList>
#include <QPersistentModelIndex>
#include <functional>

namespace pcp::scheduling::widgets {

class TickProxyModel : public QIdentityProxyModel {
  Q_OBJECT

 public:
  using RowTest = std::function<bool(const QModelIndex& sourceRow)>;

  explicit TickProxyModel(QObject* parent = nullptr);

  // The column (of the source's) that shows the tick box.
  void setTickColumn(int column);
  int tickColumn() const { return tickColumn_; }
  // Rows that may be ticked; every row when not set.
  void setTickable(RowTest tickable);
  // The owner keeps the ticks: the column shows tickedOf(row).
  void setTickReader(RowTest tickedOf);

  bool isTicked(int sourceRow) const;
  // The ticked source rows, in row order.
  QList<int> tickedRows() const;
  // Ticks or unticks every tickable row (ticks the proxy keeps only).
  void setAllTicked(bool ticked);

  void setSourceModel(QAbstractItemModel* source) override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // The tick column's title is blank: the boxes say what it is.
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 Q_SIGNALS:
  // The person ticked or unticked a row (sourceRow is its column 0 index).
  void tickRequested(const QModelIndex& sourceRow, bool ticked);

 private:
  bool isTickCell(const QModelIndex& index) const;
  bool mayTick(const QModelIndex& sourceRow) const;
  void setHeldTick(const QModelIndex& sourceRow, bool ticked);

  int tickColumn_ = 0;
  RowTest tickable_;
  RowTest tickedOf_;
  QList<QPersistentModelIndex> held_;
};

}  // namespace pcp::scheduling::widgets
