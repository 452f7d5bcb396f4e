#pragma once
// The fields of Q_ItemTabelaPCP, the detail form's items to produce: the
// item's table columns, what the items query joins to them and what it
// computes. The items page declares its dataset from this list; the item
// editor binds its controls to these names.
//
// Two columns are not what their names suggest: ID_ORDEM_VENDA is the
// item's sales order or, without one, the order header's (saving writes it
// to the item), and QUANTIDADE_PRODUZIDA is the quantity produced so far,
// counted from the entry lots, not the table's manual closing figure of the
// same name, which the item's save never writes.

#include <QStringList>
#include <vector>

#include "db/DatasetTypes.h"

namespace pcp::detail {

// In grid order first: the grid shows the visible ones.
const std::vector<db::FieldDef>& itemFields();

// The columns of ZELTA_PCP.ITEM_TABELA_PCP the item's save writes (and
// compares with what was read, so a second planner's save is refused).
const QStringList& itemWrittenColumns();

}  // namespace pcp::detail
