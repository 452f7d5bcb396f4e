#pragma once
// Draws cells in the colours their model gives by role: the usual
// ForegroundRole, BackgroundRole and FontRole, and for selected cells
// SelectedForegroundRole and SelectedBackgroundRole (the highlight otherwise).

#include <QStyledItemDelegate>

namespace pcp::scheduling::widgets {

inline constexpr int SelectedForegroundRole = Qt::UserRole + 0x310;
inline constexpr int SelectedBackgroundRole = Qt::UserRole + 0x311;

class RoleColourDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace pcp::scheduling::widgets
