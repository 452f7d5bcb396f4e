/*
 * Paints each cell of its column as a push button labelled with the cell's display text, and turns
 * a left-button release inside the cell into the clicked signal. Rows whose
 * GroupingProxyModel::GroupRowRole is true keep the ordinary painting and event handling. With
 * models that lack that role, every valid cell is a button.
 */
#include "scheduling/widgets/ButtonColumnDelegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "scheduling/widgets/GroupingProxyModel.h"

namespace pcp::scheduling::widgets {

ButtonColumnDelegate::ButtonColumnDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void ButtonColumnDelegate::setButtonsEnabled(bool enabled) { enabled_ = enabled; }

bool ButtonColumnDelegate::isButton(const QModelIndex& index) const {
  return index.isValid() && !index.data(GroupingProxyModel::GroupRowRole).toBool();
}

void ButtonColumnDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (!isButton(index)) return QStyledItemDelegate::paint(painter, option, index);
  QStyleOptionButton button;
  // The one-pixel inset keeps a gap between the buttons of neighbouring cells.
  button.rect = option.rect.adjusted(1, 1, -1, -1);
  button.text = index.data(Qt::DisplayRole).toString();
  button.state = QStyle::State_Raised | (enabled_ ? QStyle::State_Enabled : QStyle::State_None);
  button.fontMetrics = option.fontMetrics;
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
}

bool ButtonColumnDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) {
  if (!isButton(index) || event->type() != QEvent::MouseButtonRelease) {
    return QStyledItemDelegate::editorEvent(event, model, option, index);
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  // A left release inside the cell is consumed even while the buttons are disabled, so the default
  // handling never sees it. Other buttons, and releases outside the cell, return false.
  if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint())) return false;
  if (enabled_) Q_EMIT clicked(index);
  return true;
}

}  // namespace pcp::scheduling::widgets
