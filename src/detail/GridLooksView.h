#pragma once
// Renders the grid looks a form records (the "<grid>.<aspect>" vocabulary of
// ControlLooks.h) on one page grid: its editing, shift columns, shown
// columns and grouping by process. Only recorded aspects are applied; the
// grid keeps its own settings for the others. A page view binds each of its
// grids once; the looks follow every change the form announces, and after
// a reopen the grid stays expanded on the dataset's row.

#include <QString>

class QTreeView;
class QWidget;

namespace pcp::db {
class DatasetModel;
}
namespace pcp::scheduling::widgets {
class GroupingProxyModel;
}

namespace pcp::detail {

class ControlLooks;
class OrderDetailForm;

struct GridLookParts {
  QString name;                                             // the grid's look name (grids::k...)
  QTreeView* view = nullptr;                                // shows `grouping` (or `model`)
  db::DatasetModel* model = nullptr;                        // the dataset's model
  scheduling::widgets::GroupingProxyModel* grouping = nullptr;  // null: the grid is never grouped
  QWidget* groupByBox = nullptr;                            // the group-by box, if any
  QString processField = QStringLiteral("DESCRICAO_PROCESSO");
};

void applyGridLooks(const ControlLooks& looks, const GridLookParts& grid);
// Applies now and whenever the form's looks change, for the view's life.
void bindGridLooks(OrderDetailForm& form, const GridLookParts& grid);

}  // namespace pcp::detail
