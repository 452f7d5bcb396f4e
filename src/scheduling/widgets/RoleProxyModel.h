#pragma once
// Adds roles to any model: each chosen role is answered by a function of the
// source cell, everything else passes through. Colours of a row by the
// owner's rules, a key or a day for a planner, without copying the rows.

#include <QIdentityProxyModel>
#include <QMap>
#include <functional>

namespace pcp::scheduling::widgets {

class RoleProxyModel : public QIdentityProxyModel {
  Q_OBJECT

 public:
  using ValueOf = std::function<QVariant(const QModelIndex& sourceIndex)>;

  explicit RoleProxyModel(QObject* parent = nullptr) : QIdentityProxyModel(parent) {}

  void setRole(int role, ValueOf valueOf) { roles_.insert(role, std::move(valueOf)); }

  // The functions of `roles` read something the source model does not
  // report: when that changes, the owner says so and every cell is read again.
  void announceRoles(const QList<int>& roles) {
    if (rowCount() > 0 && columnCount() > 0) {
      Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), roles);
    }
  }

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
    const auto found = roles_.constFind(role);
    if (found == roles_.constEnd() || !index.isValid()) return QIdentityProxyModel::data(index, role);
    return (*found)(mapToSource(index));
  }

 private:
  QMap<int, ValueOf> roles_;
};

}  // namespace pcp::scheduling::widgets
