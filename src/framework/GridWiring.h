#pragma once
// The wiring every grid on a dataset needs: the row the person picks becomes
// the dataset's current row (and follows it back), a title click names the
// field under it, and errors of edits typed into the grid reach the command
// guard instead of vanishing in Qt's event loop.

#include <QString>

class QAbstractItemView;
class QTableView;

namespace pcp::db {
class DatasetModel;
}
namespace pcp::module {
class CommandGuard;
}

namespace pcp::framework {

void followDatasetRow(QTableView& grid, db::DatasetModel& model, module::CommandGuard& guard);

// The dataset field under a header section; empty when the grid's model
// does not tell.
QString headerFieldName(const QAbstractItemView& grid, int section);

}  // namespace pcp::framework
