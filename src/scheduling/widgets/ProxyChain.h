#pragma once
// Walking an index through a stack of proxy models: down to the model the
// rows really live in, and back up to the model a view shows.

#include <QAbstractProxyModel>

namespace pcp::scheduling::widgets {

// The index of `target` under a view's index; invalid when the chain does
// not reach `target` or the row has no source there (a generated caption).
inline QModelIndex mapDownTo(QModelIndex index, const QAbstractItemModel* target) {
  while (index.isValid() && index.model() != target) {
    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(index.model());
    if (!proxy) return {};
    index = proxy->mapToSource(index);
  }
  return index;
}

// The index of the view's model `top` over an index of a model below it.
inline QModelIndex mapUpTo(const QModelIndex& source, const QAbstractItemModel* top) {
  const auto* proxy = qobject_cast<const QAbstractProxyModel*>(top);
  if (!source.isValid() || top == source.model()) return source;
  if (!proxy) return {};
  return proxy->mapFromSource(mapUpTo(source, proxy->sourceModel()));
}

}  // namespace pcp::scheduling::widgets
