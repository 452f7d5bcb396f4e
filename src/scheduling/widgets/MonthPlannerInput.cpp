// The person's mouse on the planner: selecting, double-clicking and dragging
// items to another day.

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QIODevice>
#include <QMimeData>
#include <QMouseEvent>

#include "scheduling/widgets/MonthPlanner.h"

namespace pcp::scheduling::widgets {

namespace {
const QString kMimeType = QStringLiteral("application/x-pcp-month-planner-item");
}  // namespace

// Builds the whole new selection in items_ order and passes it to setSelection, which signals only
// on a change. A plain click selects just that item and clears the rest. A plain click on empty
// space (index -1) clears everything.
void MonthPlanner::clickItem(int index, Qt::KeyboardModifiers modifiers) {
  std::vector<bool> selected(items_.size(), false);
  if (modifiers.testFlag(Qt::ControlModifier)) {
    for (size_t i = 0; i < items_.size(); ++i) selected[i] = items_[i].selected;
    // Ctrl toggles only the clicked item. Ctrl on empty space leaves the selection as it was.
    if (index >= 0) selected[size_t(index)] = !selected[size_t(index)];
  } else if (modifiers.testFlag(Qt::ShiftModifier) && anchor_ >= 0 && index >= 0) {
    // Indexes follow day and position order, so the range covers every item between the two in
    // that order and replaces the previous selection.
    for (int i = std::min(anchor_, index); i <= std::max(anchor_, index); ++i) selected[size_t(i)] = true;
    setSelection(selected);
    return;  // the anchor stays where the range began
  } else if (index >= 0) {
    selected[size_t(index)] = true;
  }
  // The anchor moves to any clicked item, and a click on empty space keeps it.
  if (index >= 0) anchor_ = index;
  setSelection(selected);
}

void MonthPlanner::mousePressEvent(QMouseEvent* event) {
  ensureLoaded();
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
  const int index = itemAt(event->position().toPoint());
  // Kept for mouseMoveEvent, which drags this item. -1 means the press hit no item.
  pressed_ = index;
  pressPoint_ = event->position().toPoint();
  clickItem(index, event->modifiers());
}

void MonthPlanner::mouseMoveEvent(QMouseEvent* event) {
  if (pressed_ < 0 || !event->buttons().testFlag(Qt::LeftButton)) return;
  // Movement shorter than the platform drag distance stays a click.
  if ((event->position().toPoint() - pressPoint_).manhattanLength() < QApplication::startDragDistance()) return;
  const Item& item = items_.at(size_t(pressed_));
  // Cleared before the drag, so one press starts at most one drag.
  pressed_ = -1;
  if (!item.draggable) return;
  auto* drag = new QDrag(this);
  drag->setMimeData(mimeDataFor(item.key));
  // exec runs until the drop ends. Its result is not used, because a move is reported through
  // itemDropped.
  drag->exec(Qt::MoveAction);
}

void MonthPlanner::mouseDoubleClickEvent(QMouseEvent* event) {
  ensureLoaded();
  const int index = itemAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && index >= 0) Q_EMIT itemActivated(items_[size_t(index)].key);
}

QMimeData* MonthPlanner::mimeDataFor(const QVariant& key) const {
  ensureLoaded();
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // The planner's own address goes first, so droppedItem can tell its own drags from those of
  // other planners.
  out << quintptr(this) << key;
  auto* mime = new QMimeData;
  mime->setData(kMimeType, bytes);
  return mime;
}

// Only this planner's own items are taken.
int MonthPlanner::droppedItem(const QMimeData* mime) const {
  if (!mime || !mime->hasFormat(kMimeType)) return -1;
  QDataStream in(mime->data(kMimeType));
  quintptr owner = 0;
  QVariant key;
  in >> owner >> key;
  // A key no longer in items_ gives -1, so drops of items that have left the model are refused.
  return owner == quintptr(this) ? indexOfKey(key) : -1;
}

void MonthPlanner::dragEnterEvent(QDragEnterEvent* event) {
  if (droppedItem(event->mimeData()) >= 0) event->acceptProposedAction();
}

void MonthPlanner::dragMoveEvent(QDragMoveEvent* event) {
  const QDate date = dateAt(event->position().toPoint());
  // Refuses drags of foreign items, and hovers over the header or outside the period.
  if (droppedItem(event->mimeData()) < 0 || !date.isValid()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  // Repaints only when the hovered day changes.
  if (date != dropTarget_) {
    dropTarget_ = date;
    viewport()->update();
  }
}

void MonthPlanner::dragLeaveEvent(QDragLeaveEvent*) {
  dropTarget_ = QDate();
  viewport()->update();
}

// The planner keeps the item where it is: the owner moves it (or not) and
// the model tells.
void MonthPlanner::dropEvent(QDropEvent* event) {
  dropTarget_ = QDate();
  viewport()->update();
  if (handleDrop(event->mimeData(), event->position().toPoint())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

bool MonthPlanner::handleDrop(const QMimeData* mime, const QPoint& point) {
  ensureLoaded();
  const int index = droppedItem(mime);
  const QDate date = dateAt(point);
  if (index < 0 || !date.isValid()) return false;
  const Item& item = items_[size_t(index)];
  // A drop on the item's own day is accepted but reports nothing.
  if (date != item.day) Q_EMIT itemDropped(item.key, date);
  return true;
}

}  // namespace pcp::scheduling::widgets
