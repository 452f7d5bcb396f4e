#include "scheduling/widgets/RoleColourDelegate.h"

namespace pcp::scheduling::widgets {

void RoleColourDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  // The view paints the selection with the palette's highlight: a row's own
  // selected colours go there.
  const QVariant foreground = index.data(SelectedForegroundRole);
  const QVariant background = index.data(SelectedBackgroundRole);
  if (foreground.canConvert<QColor>()) option->palette.setColor(QPalette::HighlightedText, foreground.value<QColor>());
  if (background.canConvert<QColor>()) option->palette.setColor(QPalette::Highlight, background.value<QColor>());
}

}  // namespace pcp::scheduling::widgets
