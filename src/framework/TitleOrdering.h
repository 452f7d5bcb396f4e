#pragma once
// Title-click ordering: a grid's dataset reordered by one of its own fields.
// The field name is checked against the dataset's fields and enters the SQL
// only as a quoted identifier after the ORDER BY marker, never as typed text.

#include <QString>

#include "db/Dataset.h"

namespace pcp::framework {

enum class SortOrder { Ascending, Descending };

// The dataset's SQL with its ordering tail replaced by an ORDER BY of field.
QString sqlOrderedBy(const QString& sql, const QString& quotedField, SortOrder order);

// Reorders dataset by field and reopens it. A name that is not a declared,
// non-calculated field of the dataset is refused (DatasetError). When the reopen fails, the previous SQL
// is put back and reopened before the error goes on, so the grid keeps its
// rows and its order.
void orderDatasetBy(db::Dataset& dataset, const QString& field, SortOrder order);

// A field name as an SQL identifier: in double quotes, inner quotes doubled.
QString quotedIdentifier(const QString& name);

}  // namespace pcp::framework
