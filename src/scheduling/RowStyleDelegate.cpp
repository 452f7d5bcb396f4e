/*
 * Lets a grid ask a per-row rule (styleOf_) for its colours and apply them to the view item's
 * font, palette and background.
 */
#include "scheduling/RowStyleDelegate.h"

namespace pcp::scheduling {

void applyItemStyle(const ItemStyle& style, QFont& font, QPalette& palette, QBrush& background) {
  if (style.font.isValid()) {
    palette.setColor(QPalette::Text, style.font);
    // Setting HighlightedText too keeps the rule's text colour when the row is selected.
    palette.setColor(QPalette::HighlightedText, style.font);
  }
  if (style.background.isValid()) background = style.background;
  if (style.pointSize > 0) font.setPointSize(style.pointSize);
  font.setBold(style.bold);
}

void RowStyleDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  // The base class fills the option from the model first; the row style then overrides it.
  QStyledItemDelegate::initStyleOption(option, index);
  const bool selected = option->state.testFlag(QStyle::State_Selected);
  const ItemStyle style = styleOf_(index.row(), selected);
  applyItemStyle(style, option->font, option->palette, option->backgroundBrush);
  if (selected && style.background.isValid()) {
    // A style with its own background also paints the selection highlight, so selected rows show
    // that colour.
    option->palette.setColor(QPalette::Highlight, style.background);
  }
}

}  // namespace pcp::scheduling
