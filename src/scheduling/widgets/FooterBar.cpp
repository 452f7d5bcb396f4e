/*
 * Paints one summary per chosen column in a strip under a grid, at the x that column's header
 * section has in the view's viewport. Summaries are kept in a map by logical column. They are
 * computed afresh on every paint and tooltip by walking the model recursively, so the header,
 * scroll bar and model signals only need to request repaints. The model is the view's current one,
 * read again by watchModel on construction and on each setSummary.
 */
#include "scheduling/widgets/FooterBar.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QHeaderView>
#include <QPainter>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

#include "scheduling/widgets/GroupingProxyModel.h"

namespace pcp::scheduling::widgets {

FooterBar::FooterBar(QAbstractItemView& view, QHeaderView& header, QWidget* parent)
    : QWidget(parent), view_(view), header_(header) {
  const auto repaint = [this] { update(); };
  connect(&header_, &QHeaderView::sectionResized, this, repaint);
  connect(&header_, &QHeaderView::sectionMoved, this, repaint);
  connect(&header_, &QHeaderView::geometriesChanged, this, repaint);
  connect(view_.horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
  watchModel();
}

// The footer reads the model the view shows; a view given another model
// later is followed at the next summary change.
void FooterBar::watchModel() {
  // The early return keeps the same model's signals from being connected twice. disconnect(this)
  // drops every link from the old model to this footer.
  if (model_ == view_.model()) return;
  if (model_) model_->disconnect(this);
  model_ = view_.model();
  if (!model_) return;
  const auto repaint = [this] { update(); };
  connect(model_, &QAbstractItemModel::dataChanged, this, repaint);
  connect(model_, &QAbstractItemModel::modelReset, this, repaint);
  connect(model_, &QAbstractItemModel::layoutChanged, this, repaint);
  connect(model_, &QAbstractItemModel::rowsInserted, this, repaint);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, repaint);
}

void FooterBar::setSummary(int column, Summary summary, int role, Format format, QString caption) {
  // A second call for the same column replaces its earlier summary.
  columns_[column] = {summary, role, std::move(format), std::move(caption)};
  watchModel();
  update();
}

void FooterBar::clearSummaries() {
  columns_.clear();
  update();
}

double FooterBar::summarise(const QModelIndex& parent, int column, const Column& how) const {
  double total = 0;
  bool any = false;
  const auto take = [&](double value) {
    // Max takes the first value as it is, so a column of negative numbers gives its true maximum.
    // Sum and Count add. A model without rows gives 0.
    total = how.summary == Summary::Max ? (any ? std::max(total, value) : value) : total + value;
    any = true;
  };
  for (int row = 0; row < model_->rowCount(parent); ++row) {
    const QModelIndex index = model_->index(row, column, parent);
    // A group's subtotal is taken like a single value: its sum, its row count or its maximum.
    // Example: a group with rows 2 and 3, plus a plain row 5, sums to 5 + 5 = 10 and counts to 2 +
    // 1 = 3.
    if (model_->hasChildren(index.siblingAtColumn(0))) take(summarise(index.siblingAtColumn(0), column, how));
    // Caption rows are skipped only after their children were taken, so a caption that is itself a
    // source row never counts.
    if (index.data(GroupingProxyModel::GroupRowRole).toBool()) continue;
    const QVariant value = index.data(how.role);
    if (how.summary == Summary::Count) {
      take(1);
    } else if (how.role == Qt::CheckStateRole) {
      take(value.toInt() == Qt::Checked ? 1 : 0);
    } else {
      // Values that do not convert to a number count as 0.
      take(value.toDouble());
    }
  }
  return total;
}

double FooterBar::value(int column) const {
  const auto found = columns_.find(column);
  if (found == columns_.end() || !model_) return 0;
  return summarise({}, column, found->second);
}

QString FooterBar::text(int column) const {
  const auto found = columns_.find(column);
  if (found == columns_.end()) return {};
  const double total = value(column);
  // Without a format, QString::number prints up to six significant digits, so 1234567 shows as
  // 1.23457e+06.
  return found->second.format ? found->second.format(total) : QString::number(total);
}

QString FooterBar::caption(int column) const {
  const auto found = columns_.find(column);
  return found == columns_.end() ? QString() : found->second.caption;
}

QString FooterBar::shownText(int column) const {
  const QString number = text(column);
  const QString what = caption(column);
  return what.isEmpty() ? number : what + QLatin1Char(' ') + number;
}

// The 8 pixels match the 4-pixel inset on each side that paintEvent uses.
int FooterBar::widthNeeded(int column) const { return fontMetrics().horizontalAdvance(shownText(column)) + 8; }

int FooterBar::columnAt(int x) const {
  // This inverts paintEvent's placement: subtracting the viewport's offset gives the header's
  // viewport coordinate. Outside every section logicalIndexAt gives -1, which never has a summary.
  const int offset = view_.viewport()->mapTo(&view_, QPoint(0, 0)).x();
  return header_.logicalIndexAt(x - offset);
}

bool FooterBar::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int column = columnAt(help->pos().x());
    if (columns_.count(column) != 0) {
      QToolTip::showText(help->globalPos(), shownText(column), this);
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QWidget::event(event);
}

QSize FooterBar::sizeHint() const { return {header_.length(), fontMetrics().height() + 8}; }

void FooterBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().button());
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawLine(rect().topLeft(), rect().topRight());
  painter.setPen(palette().color(QPalette::ButtonText));
  // Sections are placed relative to the view's viewport, which starts after
  // the view's frame.
  const int offset = view_.viewport()->mapTo(&view_, QPoint(0, 0)).x();
  for (const auto& [column, how] : columns_) {
    // Summaries for columns the header lacks or hides are not drawn.
    if (column >= header_.count() || header_.isSectionHidden(column)) continue;
    const QRect cell(offset + header_.sectionViewportPosition(column), 0, header_.sectionSize(column), height());
    painter.drawText(cell.adjusted(4, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, shownText(column));
  }
}

}  // namespace pcp::scheduling::widgets
