/*
 * Applies a form's recorded grid looks to one tree view: its edit triggers, which columns show,
 * which columns are locked and whether rows are grouped by a process field through a grouping
 * proxy. `applyGridLooks` reads each aspect through `lookSays`, falling back to the grid's current
 * setting when no rule recorded it. State is kept on the view itself: two dynamic properties
 * remember the original edit triggers and the applied grouping, and a single named child delegate
 * serves every locked column. `bindGridLooks` applies once, reapplies on each `controlsChanged`,
 * and after a model reset or a dataset row change expands the tree and selects the dataset's
 * current row, mapped through the proxy when the view shows it.
 */
#include "detail/GridLooksView.h"

#include <QStyledItemDelegate>
#include <QTreeView>

#include "db/DatasetModel.h"
#include "detail/ControlLooks.h"
#include "detail/OrderDetailForm.h"
#include "scheduling/widgets/GroupingProxyModel.h"

namespace pcp::detail {

namespace {

// Cells of a column the looks lock: painted by the grid's own delegate,
// never edited or ticked.
class LockedCellsDelegate : public QStyledItemDelegate {
 public:
  // Parenting to the view lets `lockedCells` find this delegate with `findChild`, and the view
  // deletes it.
  explicit LockedCellsDelegate(QAbstractItemView& view) : QStyledItemDelegate(&view), view_(view) {
    // The object name is how `lockedCells` reuses one instance per view instead of creating a new
    // delegate on every apply.
    setObjectName(QString::fromLatin1(kName));
  }
  static constexpr const char* kName = "pcpLockedCells";

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // `itemDelegate()` is the view-wide delegate, not the per-column one, so locked cells are
    // drawn exactly like unlocked ones and the call never comes back here.
    view_.itemDelegate()->paint(painter, option, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return view_.itemDelegate()->sizeHint(option, index);
  }
  // No editor is ever created, so editing stays off even when the view's triggers would start it.
  QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }

 protected:
  // Reporting every event as handled keeps mouse and key presses from toggling check states in the
  // model.
  bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) override {
    return true;  // swallowed: no tick
  }

 private:
  QAbstractItemView& view_;
};

constexpr const char* kGroupedProperty = "pcpAgrupadoPorProcesso";
constexpr const char* kOwnTriggersProperty = "pcpOwnEditTriggers";

// Every locked column of a view shares this one delegate; only direct children of the view are
// searched.
QStyledItemDelegate* lockedCells(QTreeView& view) {
  auto* delegate = view.findChild<QStyledItemDelegate*>(QString::fromLatin1(LockedCellsDelegate::kName),
                                                        Qt::FindDirectChildrenOnly);
  return delegate ? delegate : new LockedCellsDelegate(view);
}

// The grid's own edit triggers, as its page set them before any look.
QAbstractItemView::EditTriggers ownEditTriggers(QTreeView& view) {
  // The first call stores the page's triggers; later calls must not read the view, because an
  // earlier apply may have set NoEditTriggers and editing could then never come back.
  const QVariant own = view.property(kOwnTriggersProperty);
  if (own.isValid()) return QAbstractItemView::EditTriggers(own.toInt());
  view.setProperty(kOwnTriggersProperty, int(view.editTriggers()));
  return view.editTriggers();
}

bool isShiftColumn(const QString& field) {
  // Only TURNO1 to TURNO4 match: "TURNO3" is a shift column, while "TURNO5" and "TURNO10" are not.
  return field.size() == 6 && field.startsWith(QLatin1String("TURNO")) && field.at(5) >= QLatin1Char('1') &&
         field.at(5) <= QLatin1Char('4');
}

// What a recorded aspect says; `otherwise` when no rule recorded it.
bool lookSays(const ControlLooks& looks, const QString& name, bool visible, bool otherwise) {
  // `visible` chooses which recorded flag is read: visibility when true, enabled state when false.
  if (!looks.isRecorded(name)) return otherwise;
  return visible ? looks.isVisible(name) : looks.isEnabled(name);
}

void applyGrouping(const GridLookParts& grid, bool grouped) {
  // A grid without a proxy is never touched here, not even its group-by box.
  if (!grid.grouping) return;
  if (grid.groupByBox) grid.groupByBox->setVisible(grouped);
  // The property holds the last applied state, so repeated applies do not reset the key or
  // re-expand the tree; unset, it reads false.
  if (grid.view->property(kGroupedProperty).toBool() == grouped) return;
  grid.view->setProperty(kGroupedProperty, grouped);
  if (!grouped) {
    // Clearing the key ungroups the proxy.
    grid.grouping->setGroupKey({});
    return;
  }
  db::DatasetModel* model = grid.model;
  const QString field = grid.processField;
  // The lambda captures the model pointer and a copy of the field, not `grid`, and reads the
  // dataset when called; with no dataset or no such field the key is an invalid QVariant.
  grid.grouping->setGroupKey([model, field](const QModelIndex& row) {
    const db::Dataset* dataset = model->dataset();
    return dataset && dataset->hasField(field) ? dataset->value(row.row(), field) : QVariant();
  });
  grid.view->expandAll();
}

}  // namespace

void applyGridLooks(const ControlLooks& looks, const GridLookParts& grid) {
  // Editing and shift editing are read as enabled aspects and default to true; shift editing
  // counts only when the grid is editable at all.
  const bool editavel = lookSays(looks, grids::editavel(grid.name), false, true);
  const bool turnosEditaveis = editavel && lookSays(looks, grids::turnosEditaveis(grid.name), false, true);
  const bool banda = lookSays(looks, grids::bandaTurnos(grid.name), true, true);
  const QAbstractItemView::EditTriggers own = ownEditTriggers(*grid.view);
  // Restores the stored page triggers rather than the view's current ones.
  grid.view->setEditTriggers(editavel ? own : QAbstractItemView::NoEditTriggers);
  for (int column = 0; column < grid.model->columnCount(); ++column) {
    const QString field = grid.model->fieldName(column);
    const bool shift = isShiftColumn(field);
    // An unrecorded column keeps its current hidden state.
    bool shown = lookSays(looks, grids::column(grid.name, field), true, !grid.view->isColumnHidden(column));
    // Shift columns also need the shift band shown: a shift column recorded as visible stays
    // hidden when the band aspect is false.
    if (shift) shown = shown && banda;
    grid.view->setColumnHidden(column, !shown);
    // With editable true and shift editing false, TURNO1 to TURNO4 are locked and every other
    // column gets a null delegate, which means the view's default delegate.
    const bool locked = !editavel || (shift && !turnosEditaveis);
    grid.view->setItemDelegateForColumn(column, locked ? lockedCells(*grid.view) : nullptr);
  }
  // Grouping by process is a visibility aspect that defaults to off.
  applyGrouping(grid, lookSays(looks, grids::agrupadoPorProcesso(grid.name), true, false));
}

void bindGridLooks(OrderDetailForm& form, const GridLookParts& grid) {
  applyGridLooks(form.controls(), grid);
  // Using the view as context ends the connection when the view is destroyed; the lambda holds
  // `form` by reference, so the form must outlive the view.
  QObject::connect(&form, &OrderDetailForm::controlsChanged, grid.view,
                   [&form, grid] { applyGridLooks(form.controls(), grid); });
  // A reopen (a rule's or a hook's) resets the model and then finds the row
  // again by its key: the grid stays expanded and follows the dataset's row.
  const auto showRow = [grid](int row) {
    // -1 (no dataset) leaves the current index as it is.
    if (row < 0) return;
    QModelIndex index = grid.model->index(row, 0);
    // Proxy mapping only happens when the view actually shows the proxy; otherwise the source
    // index is used directly.
    if (grid.grouping && grid.view->model() == grid.grouping) index = grid.grouping->mapFromSource(index);
    grid.view->setCurrentIndex(index);
  };
  // Connects to the model the view shows at bind time, which is either the proxy or the dataset
  // model.
  QObject::connect(grid.view->model(), &QAbstractItemModel::modelReset, grid.view, [grid, showRow] {
    grid.view->expandAll();
    const db::Dataset* dataset = grid.model->dataset();
    showRow(dataset ? dataset->currentRow() : -1);
  });
  // The dataset model's row signal feeds `showRow` directly, so moving in the dataset moves the
  // grid.
  QObject::connect(grid.model, &db::DatasetModel::currentRowChanged, grid.view, showRow);
}

}  // namespace pcp::detail
