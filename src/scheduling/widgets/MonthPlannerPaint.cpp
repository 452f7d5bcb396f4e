// How the planner draws its days, items and day names.

#include <QPainter>
#include <QScrollBar>

#include "scheduling/widgets/MonthPlanner.h"

namespace pcp::scheduling::widgets {

QString MonthPlanner::dayName(Qt::DayOfWeek day) const {
  const QStringList names{tr("Domingo"), tr("Segunda"), tr("Terça"), tr("Quarta"),
                          tr("Quinta"),  tr("Sexta"),   tr("Sábado")};
  // Qt numbers Monday 1 to Sunday 7, so % 7 puts Sunday at index 0, the first name in the list.
  return names.at(int(day) % 7);
}

void MonthPlanner::paintEvent(QPaintEvent*) {
  ensureLoaded();
  QPainter painter(viewport());
  const QPalette& pal = palette();
  painter.fillRect(viewport()->rect(), pal.base());
  const QColor grid = pal.color(QPalette::Mid);
  // Walks every day of the period and skips cells off screen. dayRect is in viewport coordinates,
  // so scrolled cells lie at negative positions or past the edge.
  for (qint64 d = 0; d < qint64(weeks_) * 7; ++d) {
    const QDate date = first_.addDays(d);
    const QRect cell = dayRect(date);
    if (!cell.intersects(viewport()->rect())) continue;
    if (date == dropTarget_) painter.fillRect(cell, pal.color(QPalette::Highlight).lighter(170));
    else if (date.month() % 2 == 0) painter.fillRect(cell, pal.color(QPalette::AlternateBase));
    painter.setPen(grid);
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    painter.setPen(pal.color(QPalette::Text));
    // The baseline is moved down by the ascent, so the top of the text sits 2 px below the top of
    // the cell.
    painter.drawText(cell.adjusted(4, 2, -4, 0).topLeft() + QPoint(0, fontMetrics().ascent()),
                     date.toString(QStringLiteral("dd/MM/yyyy")));
  }
  for (int i = 0; i < int(items_.size()); ++i) {
    const QRect rect = itemRectAt(i);
    // A null rect belongs to an item whose day is outside the period.
    if (rect.isNull() || !rect.intersects(viewport()->rect())) continue;
    const Item& item = items_[size_t(i)];
    const QBrush background = item.background.canConvert<QBrush>() ? item.background.value<QBrush>() : pal.button();
    painter.fillRect(rect, background);
    painter.setPen(item.selected ? QPen(pal.color(QPalette::Highlight), 2) : QPen(grid));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setFont(itemFont(item));
    painter.setPen(item.foreground.canConvert<QBrush>() ? item.foreground.value<QBrush>().color()
                                                         : pal.color(QPalette::ButtonText));
    painter.drawText(rect.adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, item.text);
    // Restores the widget font, so the header below is drawn in it.
    painter.setFont(font());
  }
  // Drawn last, so the header covers days and items scrolled up under it.
  const QRect header(0, 0, viewport()->width(), headerHeight());
  painter.fillRect(header, pal.button());
  painter.setPen(pal.color(QPalette::ButtonText));
  for (int column = 0; column < 7; ++column) {
    const QRect cell(column * dayWidth() - horizontalScrollBar()->value(), 0, dayWidth(), headerHeight());
    // Example: with weeks starting on Sunday (7), column 0 gives (6 + 0) % 7 + 1 = 7, Sunday, and
    // column 1 gives 1, Monday.
    painter.drawText(cell, Qt::AlignCenter, dayName(Qt::DayOfWeek((int(weekStart_) - 1 + column) % 7 + 1)));
    painter.setPen(grid);
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    painter.setPen(pal.color(QPalette::ButtonText));
  }
}

}  // namespace pcp::scheduling::widgets
