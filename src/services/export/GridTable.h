#pragma once
// A grid's contents flattened for export: the header row and every row of
// the model, child rows (groups) right after their parent, as the grid shows
// them fully expanded.

#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

class QAbstractItemModel;

namespace pcp::services::exportacao {

// An empty cell, a number, or a text.
using Cell = std::variant<std::monostate, double, QString>;

struct GridTable {
  QStringList headers;
  QList<QList<Cell>> rows;
};

// Numbers stay numbers (the edit role holds an integer or floating-point
// value); everything else is exported as the text the grid displays.
GridTable readGrid(const QAbstractItemModel& model);

// The longest text a spreadsheet cell holds; longer texts are cut.
inline constexpr qsizetype kMaxCellText = 32767;

}  // namespace pcp::services::exportacao
