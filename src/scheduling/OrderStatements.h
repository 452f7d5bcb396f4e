#pragma once
// What writes the screen's orders and mother orders: the update object of
// MainTable (UPD_MainTable), the mother-order query (Q_TabelaMae) with its
// update object, and the statement that detaches the orders of a mother.

#include <QString>

#include "db/DatasetTypes.h"

namespace pcp::scheduling {

// The order columns a save writes. The modify and the delete find the row by
// its number and by the values these columns had when it was read, so a row
// another planner changed since is never overwritten or deleted: the
// statement touches no row and the dataset raises its stale-row error.
// Release, entry/exit, sales order, mother order and the closing columns
// other than DATA_ENCERRAMENTO are never written here.
db::UpdateObject orderUpdates();

// The mother order whose number is :ID_TABELA_PCP_MAE, with the line's
// description, process type and stages flag and the family's code and name.
QString tabelaMaeSql();
db::UpdateObject tabelaMaeUpdates();

// Sets ID_TABELA_PCP_MAE to null in every order of the mother
// :ID_TABELA_PCP_MAE.
QString desvinculaOrdensDaMaeSql();

}  // namespace pcp::scheduling
