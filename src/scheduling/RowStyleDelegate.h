#pragma once
// Draws a grid's cells in the colours the screen's rules give each row.

#include <QStyledItemDelegate>
#include <functional>

#include "scheduling/PlannerLayout.h"

namespace pcp::scheduling {

class RowStyleDelegate : public QStyledItemDelegate {
 public:
  using StyleOf = std::function<ItemStyle(int row, bool selected)>;
  RowStyleDelegate(StyleOf styleOf, QObject* parent) : QStyledItemDelegate(parent), styleOf_(std::move(styleOf)) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  StyleOf styleOf_;
};

// Applies a style to a font, text and background of a view item.
void applyItemStyle(const ItemStyle& style, QFont& font, QPalette& palette, QBrush& background);

}  // namespace pcp::scheduling
