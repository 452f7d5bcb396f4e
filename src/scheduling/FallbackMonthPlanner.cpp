/*
 * Draws the screen's orders on a grid of days by planner positions, starting at the first day of
 * the planner's start month. Drags and double-clicks are reported back as MainTable row indices.
 * Each item keeps its dataset row index, and a drop never moves the item itself. So reload must
 * run again whenever MainTable is read again, or the stored rows point at the wrong orders.
 */
#include "scheduling/FallbackMonthPlanner.h"

#include <QDropEvent>
#include <QHeaderView>

#include "scheduling/RowStyleDelegate.h"
#include "scheduling/SchedulingScreen.h"

namespace pcp::scheduling {

namespace {
// Item data role holding the MainTable row index that both signals carry back.
constexpr int kDatasetRowRole = Qt::UserRole + 1;
// Twelve weeks gives 84 day columns counted from first_.
constexpr int kWeeksShown = 12;
}  // namespace

FallbackMonthPlanner::FallbackMonthPlanner(SchedulingScreen& screen, QWidget* parent)
    : QTableWidget(parent), screen_(screen) {
  setObjectName(QStringLiteral("DBPlanner2"));
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::MoveAction);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(true);
  horizontalHeader()->setDefaultSectionSize(120);
  verticalHeader()->setDefaultSectionSize(54);
  connect(this, &QTableWidget::itemDoubleClicked, this, [this](QTableWidgetItem* item) {
    Q_EMIT itemDoubleClicked(item->data(kDatasetRowRole).toInt());
  });
}

void FallbackMonthPlanner::reload() {
  clear();
  const PlannerStart& start = screen_.plannerStart();
  first_ = QDate(start.year, start.month, 1);
  const int days = kWeeksShown * 7;
  const db::Dataset& orders = screen_.MainTable();
  const int dayField = orders.fieldIndex(QStringLiteral("DATA_PROGRAMACAO"));
  const int resourceField = orders.fieldIndex(QStringLiteral("CAMPO_RESOURCE"));
  const int textField = orders.fieldIndex(QStringLiteral("NUMERO_DESCRICAO_OP"));
  // There are at least four position rows. Positions are zero-based row indices, so a
  // CAMPO_RESOURCE of 6 raises the count to 7.
  int positions = 4;
  for (int row = 0; row < orders.recordCount(); ++row) {
    positions = std::max(positions, orders.value(row, resourceField).toInt() + 1);
  }
  setColumnCount(days);
  setRowCount(positions);
  const QStringList dayNames{tr("Domingo"), tr("Segunda"), tr("Terça"), tr("Quarta"),
                             tr("Quinta"),  tr("Sexta"),   tr("Sábado")};
  for (int column = 0; column < days; ++column) {
    const QDate date = dateOfColumn(column);
    setHorizontalHeaderItem(column, new QTableWidgetItem(date.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('\n') +
                                                         dayNames.at(date.dayOfWeek() % 7)));
  }
  // Without an active planner source only the day headers are shown, with no items.
  if (!screen_.plannerSourceActive()) return;
  for (int row = 0; row < orders.recordCount(); ++row) {
    const QDate date = orders.value(row, dayField).toDateTime().date();
    // With first_ on the 1st and a DATA_PROGRAMACAO on the 15th, the column is 14. Days before
    // first_, days past the 84th column and invalid dates are left out.
    const int column = int(first_.daysTo(date));
    if (!date.isValid() || column < 0 || column >= days) continue;
    auto* item = new QTableWidgetItem(orders.value(row, textField).toString());
    item->setData(kDatasetRowRole, row);
    QFont font = item->font();
    QPalette palette;
    QBrush background;
    // The row's look is turned into font, text colour and background. The background is applied
    // only when the style set a brush.
    applyItemStyle(plannerItemStyle(screen_.rowLook(row)), font, palette, background);
    item->setFont(font);
    item->setForeground(palette.color(QPalette::Text));
    if (background.style() != Qt::NoBrush) item->setBackground(background);
    // Mother orders cannot be moved.
    if (screen_.isMotherRow(row)) item->setFlags(item->flags() & ~Qt::ItemIsDragEnabled);
    // An order goes to the row given by its CAMPO_RESOURCE, which the sizing loop above made sure
    // exists.
    setItem(orders.value(row, resourceField).toInt(), column, item);
  }
  // The column of the screen's base date is scrolled into view only when that date falls within
  // the shown weeks.
  const int base = int(first_.daysTo(screen_.dataBase()));
  if (base >= 0 && base < days) scrollTo(model()->index(0, base), QAbstractItemView::PositionAtTop);
}

void FallbackMonthPlanner::dropEvent(QDropEvent* event) {
  // The drop position gives the target day, and the current item is taken as the one dragged.
  const QModelIndex target = indexAt(event->position().toPoint());
  QTableWidgetItem* dragged = currentItem();
  // The item goes back to its day at the next reload; the move itself is
  // the screen's to make or refuse.
  event->setDropAction(Qt::IgnoreAction);
  event->accept();
  if (!target.isValid() || !dragged) return;
  // Emits the dragged item's dataset row and the day of the target column.
  Q_EMIT itemMoved(dragged->data(kDatasetRowRole).toInt(), dateOfColumn(target.column()));
}

}  // namespace pcp::scheduling
