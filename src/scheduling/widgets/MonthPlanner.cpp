/*
 * Reads the mapped model rows into a cached list of items ordered by day and position, lays the
 * weeks out on a scroll area, and maps between dates, items and viewport points. Model signals
 * only mark the cache stale. Every public query and the paint call ensureLoaded first, so a burst
 * of changes leads to one read. reload fixes the positions, the line count and the slot height,
 * then relayout sets the scroll ranges from weekHeight. topWeek_ holds the week kept at the top,
 * and relayingOut_ stops scroll bar changes made by the code itself from overwriting it.
 */
#include "scheduling/widgets/MonthPlanner.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

namespace pcp::scheduling::widgets {

namespace {

constexpr int kMinDayWidth = 120;
constexpr int kMaxItemLines = 6;

// A negative or out-of-range column gives an invalid QVariant, which the callers treat as "not
// given".
QVariant read(const QAbstractItemModel& model, int row, const ModelField& field) {
  if (field.column < 0 || field.column >= model.columnCount()) return {};
  return model.index(row, field.column).data(field.role);
}

// A QDateTime is cut down to its date, so any time of day lands in the same day cell.
QDate dayOf(const QVariant& value) {
  if (value.metaType().id() == QMetaType::QDateTime) return value.toDateTime().date();
  return value.toDate();
}

}  // namespace

MonthPlanner::MonthPlanner(QWidget* parent) : QAbstractScrollArea(parent) {
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setFocusPolicy(Qt::StrongFocus);
  // The week at the top stays there when the weeks grow or shrink.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    // Integer division keeps the whole week that the scroll value falls in, and the max guards
    // against a zero height.
    if (!relayingOut_) topWeek_ = value / std::max(1, weekHeight());
  });
}

MonthPlanner::~MonthPlanner() = default;

void MonthPlanner::setModel(QAbstractItemModel* model, const MonthPlannerMapping& mapping) {
  // Drops every connection from the old model to this planner, so its signals no longer mark the
  // items stale.
  if (model_) model_->disconnect(this);
  model_ = model;
  mapping_ = mapping;
  if (model_) {
    // A burst of changes (a whole grid ticked) costs one read, not one each.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
      forgetSelection_ = true;
      reloadLater();
    });
    connect(model_, &QAbstractItemModel::layoutChanged, this, &MonthPlanner::reloadLater);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &MonthPlanner::reloadLater);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &MonthPlanner::reloadLater);
    connect(model_, &QAbstractItemModel::rowsMoved, this, &MonthPlanner::reloadLater);
    connect(model_, &QAbstractItemModel::dataChanged, this, &MonthPlanner::reloadLater);
  }
  // Reads at once, so the new model shows without waiting for one of its signals.
  reload();
}

void MonthPlanner::setPeriod(const QDate& from, int weeks) {
  from_ = from;
  weeks_ = std::max(1, weeks);
  // Steps back to the nearest week start at or before from. Example: from a Wednesday (3) with
  // weeks starting on Sunday (7), (3 - 7 + 7) % 7 = 3, so first_ is three days earlier, the
  // Sunday.
  first_ = from.isValid() ? from.addDays(-((from.dayOfWeek() - int(weekStart_) + 7) % 7)) : QDate();
  topWeek_ = 0;
  relayout();
}

void MonthPlanner::setWeekStart(Qt::DayOfWeek day) {
  weekStart_ = day;
  // Recomputes first_ from the stored from_, which also resets topWeek_ to 0.
  setPeriod(from_, weeks_);
}

void MonthPlanner::scrollToDate(const QDate& date) {
  ensureLoaded();
  const qint64 days = first_.daysTo(date);
  // A date outside the period leaves the scroll where it is.
  if (!first_.isValid() || !date.isValid() || days < 0 || days >= qint64(weeks_) * 7) return;
  // Kept even where the weeks shown now do not reach it: they may grow.
  topWeek_ = int(days / 7);
  // Stops the valueChanged handler from replacing topWeek_ with the value the scroll bar clamps to
  // its current range.
  relayingOut_ = true;
  verticalScrollBar()->setValue(topWeek_ * weekHeight());
  relayingOut_ = false;
}

void MonthPlanner::setZoom(int percent) {
  percent = std::clamp(percent, kMinZoom, kMaxZoom);
  if (percent == zoom_) return;
  zoom_ = percent;
  // A full read is needed because the slot height computed in reload scales with the zoom, and
  // reload ends with relayout.
  reload();
  Q_EMIT zoomChanged(zoom_);
}

QFont MonthPlanner::itemFont(const Item& item) const {
  QFont scaled = item.font.canConvert<QFont>() ? item.font.value<QFont>() : font();
  // A point-sized font scales by a fraction, while a pixel-sized font scales in whole pixels and
  // never goes below 1. Example: 12 px at 50% gives 6 px.
  if (scaled.pointSizeF() > 0) {
    scaled.setPointSizeF(scaled.pointSizeF() * zoom_ / 100.0);
  } else if (scaled.pixelSize() > 0) {
    scaled.setPixelSize(std::max(1, scaled.pixelSize() * zoom_ / 100));
  }
  return scaled;
}

QVariantList MonthPlanner::itemKeys() const {
  ensureLoaded();
  QVariantList keys;
  for (const Item& item : items_) keys.append(item.key);
  return keys;
}

QString MonthPlanner::toolTipAt(const QPoint& point) const {
  ensureLoaded();
  const int index = itemAt(point);
  return index < 0 ? QString() : items_[size_t(index)].toolTip;
}

void MonthPlanner::reloadLater() {
  stale_ = true;
  viewport()->update();
}

// The items are a cache of the model: reading them again changes nothing the
// owner can see but the selection of items that are gone.
void MonthPlanner::ensureLoaded() const {
  // The const_cast lets const queries refresh the cache before they answer.
  if (stale_) const_cast<MonthPlanner*>(this)->reload();
}

void MonthPlanner::reload() {
  stale_ = false;
  // Taken before the items are cleared, so kept items get back both their selection and its order,
  // and the end can tell whether anything changed.
  const QVariantList before = keysInSelectionOrder();
  // After a model reset the old selection is dropped, but before is still compared at the end, so
  // the clearing is signalled.
  const QVariantList selected = forgetSelection_ ? QVariantList() : before;
  forgetSelection_ = false;
  items_.clear();
  if (model_) {
    std::vector<std::pair<int, int>> order;  // (requested position, model row) of the shown items
    for (int row = 0; row < model_->rowCount(); ++row) {
      Item item;
      item.day = dayOf(read(*model_, row, mapping_.day));
      // Rows without a valid day are skipped and never become items.
      if (!item.day.isValid()) continue;
      item.key = read(*model_, row, mapping_.key);
      const QVariant position = read(*model_, row, mapping_.position);
      item.position = position.isValid() ? std::max(0, position.toInt()) : 0;
      item.text = read(*model_, row, mapping_.text).toString();
      item.foreground = read(*model_, row, mapping_.foreground);
      item.background = read(*model_, row, mapping_.background);
      item.font = read(*model_, row, mapping_.font);
      item.toolTip = read(*model_, row, mapping_.toolTip).toString();
      const QVariant movable = read(*model_, row, mapping_.movable);
      // A missing movable value means the item can be dragged.
      item.draggable = !movable.isValid() || movable.toBool();
      // The key's place in the old selection, plus one, restores the selection order. A key that
      // is not found gives 0, which means not selected.
      item.selectedAt = selected.indexOf(item.key) + 1;
      item.selected = item.selectedAt > 0;
      items_.push_back(item);
    }
    // The sort is stable, so items with the same day and position keep model order.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
      return a.day != b.day ? a.day < b.day : a.position < b.position;
    });
  }
  // Two items never share a place: a taken position moves the later item on.
  positions_ = 1;
  QDate day;
  int next = 0;
  for (Item& item : items_) {
    if (item.day != day) next = 0;
    day = item.day;
    item.position = std::max(item.position, next);
    next = item.position + 1;
    positions_ = std::max(positions_, next);
  }
  int lines = 1;
  int lineSpacing = fontMetrics().lineSpacing();
  for (const Item& item : items_) {
    // An item's line count is its newline count plus one, capped at kMaxItemLines. The tallest
    // item sets the line count for every slot.
    lines = std::max(lines, std::min<int>(kMaxItemLines, int(item.text.count(QLatin1Char('\n'))) + 1));
    if (item.font.canConvert<QFont>()) lineSpacing = std::max(lineSpacing, QFontMetrics(item.font.value<QFont>()).lineSpacing());
  }
  // The zoom scales the room of the text with the text.
  slotHeight_ = lines * lineSpacing * zoom_ / 100 + 6;
  // Restored selections hold ranks 1 to size, so the counter continues above them and later
  // selections rank after them.
  selectionCounter_ = selected.size();
  // The anchor is an index into items_, so it is dropped when it points past the end.
  if (anchor_ >= int(items_.size())) anchor_ = -1;
  pressed_ = -1;
  relayout();
  // Signals only when the selected keys, or their order, differ from before the read.
  if (keysInSelectionOrder() != before) Q_EMIT selectionChanged(keysInSelectionOrder());
}

int MonthPlanner::headerHeight() const { return fontMetrics().height() + 8; }
int MonthPlanner::dayLineHeight() const { return fontMetrics().height() + 4; }
// Days share the viewport width but never shrink below the zoomed minimum. A narrower viewport
// scrolls sideways.
int MonthPlanner::dayWidth() const { return std::max(kMinDayWidth * zoom_ / 100, viewport()->width() / 7); }
int MonthPlanner::weekHeight() const {
  // Every week has the same height: the date line, one slot for each position of the fullest day,
  // and a 4-pixel margin.
  return dayLineHeight() + positions_ * std::max(slotHeight_, fontMetrics().lineSpacing() + 6) + 4;
}

void MonthPlanner::relayout() {
  relayingOut_ = true;
  const int contentWidth = 7 * dayWidth();
  const int contentHeight = weeks_ * weekHeight();
  horizontalScrollBar()->setRange(0, std::max(0, contentWidth - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  const int visibleHeight = std::max(0, viewport()->height() - headerHeight());
  // Scrolled to the end, the top week is still whole: a sliver of a week
  // above the one asked for reads as an empty, squashed row.
  const int excess = std::max(0, contentHeight - visibleHeight);
  // Rounds the excess up to whole weeks and caps it at weeks_ - 1. Example: a week height of 100
  // with 12 weeks gives 1200. With 350 visible, the excess of 850 becomes 9 weeks and the range
  // 900, so the end shows weeks 9 to 11 whole.
  const int wholeWeeks = std::min(weeks_ - 1, (excess + weekHeight() - 1) / std::max(1, weekHeight()));
  verticalScrollBar()->setRange(0, wholeWeeks * weekHeight());
  verticalScrollBar()->setPageStep(visibleHeight);
  verticalScrollBar()->setSingleStep(std::max(1, weekHeight() / 4));
  // Puts back the kept top week under the new week height. relayingOut_ is still set, so the clamp
  // leaves topWeek_ alone.
  verticalScrollBar()->setValue(topWeek_ * weekHeight());
  relayingOut_ = false;
  viewport()->update();
}

QPoint MonthPlanner::contentOffset() const {
  // Subtracting the header height makes content y 0 appear just below the header row.
  return {horizontalScrollBar()->value(), verticalScrollBar()->value() - headerHeight()};
}

QRect MonthPlanner::dayRect(const QDate& date) const {
  ensureLoaded();
  const qint64 days = first_.daysTo(date);
  if (!first_.isValid() || !date.isValid() || days < 0 || days >= qint64(weeks_) * 7) return {};
  const int width = dayWidth();
  const int height = weekHeight();
  // The column is the day index mod 7 and the row is the day index / 7, then both move into
  // viewport coordinates. Example: day 9 is column 2 of week 1.
  return QRect(int(days % 7) * width, int(days / 7) * height, width, height).translated(-contentOffset());
}

QRect MonthPlanner::itemRectAt(int index) const {
  const Item& item = items_.at(size_t(index));
  const QRect day = dayRect(item.day);
  if (day.isNull()) return {};
  // This equals the per-position slot height in weekHeight, because a day rect is a full week
  // high.
  const int slot = (day.height() - dayLineHeight() - 4) / positions_;
  return QRect(day.left() + 2, day.top() + dayLineHeight() + item.position * slot, day.width() - 4, slot - 2);
}

QRect MonthPlanner::itemRect(const QVariant& key) const {
  ensureLoaded();
  const int index = indexOfKey(key);
  return index < 0 ? QRect() : itemRectAt(index);
}

int MonthPlanner::indexOfKey(const QVariant& key) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].key == key) return int(i);
  }
  return -1;
}

int MonthPlanner::itemAt(const QPoint& point) const {
  // Points on the header row hit nothing, even where an item has scrolled beneath it.
  if (point.y() < headerHeight()) return -1;
  for (size_t i = 0; i < items_.size(); ++i) {
    // A linear scan. Items outside the period get a null rect, which contains no point.
    if (itemRectAt(int(i)).contains(point)) return int(i);
  }
  return -1;
}

QVariant MonthPlanner::keyAt(const QPoint& point) const {
  ensureLoaded();
  const int index = itemAt(point);
  return index < 0 ? QVariant() : items_[size_t(index)].key;
}

QDate MonthPlanner::dateAt(const QPoint& point) const {
  ensureLoaded();
  if (!first_.isValid() || point.y() < headerHeight()) return {};
  const QPoint content = point + contentOffset();
  // Rejects points that fall before the first day in content coordinates.
  if (content.x() < 0 || content.y() < 0) return {};
  const int column = content.x() / dayWidth();
  const int week = content.y() / weekHeight();
  if (column >= 7 || week >= weeks_) return {};
  return first_.addDays(qint64(week) * 7 + column);
}

QVariantList MonthPlanner::selectedKeys() const {
  ensureLoaded();
  return keysInSelectionOrder();
}

QVariantList MonthPlanner::keysInSelectionOrder() const {
  std::vector<const Item*> selected;
  for (const Item& item : items_) {
    if (item.selected) selected.push_back(&item);
  }
  std::stable_sort(selected.begin(), selected.end(),
                   [](const Item* a, const Item* b) { return a->selectedAt < b->selectedAt; });
  QVariantList keys;
  for (const Item* item : selected) keys.append(item->key);
  return keys;
}

void MonthPlanner::setSelectedKeys(const QVariantList& keys) {
  ensureLoaded();
  std::vector<bool> selected;
  // Keys that match no shown item are ignored.
  for (const Item& item : items_) selected.push_back(keys.contains(item.key));
  setSelection(selected);
}

void MonthPlanner::setSelection(const std::vector<bool>& selected) {
  bool changed = false;
  for (size_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    // selected must hold one entry for each item, in items_ order.
    if (item.selected == selected[i]) continue;
    changed = true;
    item.selected = selected[i];
    // Each newly selected item takes the next rank, and a deselected item loses its rank.
    item.selectedAt = item.selected ? ++selectionCounter_ : 0;
  }
  if (!changed) return;
  viewport()->update();
  Q_EMIT selectionChanged(selectedKeys());
}

void MonthPlanner::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // Day width depends on the viewport width, so the layout and scroll ranges are computed again.
  relayout();
}

void MonthPlanner::wheelEvent(QWheelEvent* event) {
  if (!event->modifiers().testFlag(Qt::ControlModifier)) return QAbstractScrollArea::wheelEvent(event);
  // One 120-unit notch is one 10-percent zoom step. The division truncates partial deltas.
  const int steps = event->angleDelta().y() / 120;
  if (steps != 0) setZoom(zoom_ + steps * 10);
  event->accept();
}

bool MonthPlanner::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QString tip = toolTipAt(help->pos());
    if (tip.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      // A non-empty tip means an item lies under the point, so itemRectAt gets a valid index.
      // Leaving that rect hides the tip.
      QToolTip::showText(help->globalPos(), tip, viewport(), itemRectAt(itemAt(help->pos())));
    }
    // Returns handled in both cases, so the event goes no further into the base class.
    return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

void MonthPlanner::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  // Heights come from fontMetrics and day names go through tr, so either change needs a fresh read
  // and layout.
  if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) reload();
}

}  // namespace pcp::scheduling::widgets
