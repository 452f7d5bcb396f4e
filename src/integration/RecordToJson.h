#pragma once
// Query rows as JSON, typed by the fields the document declares for its
// columns (never by what the database happens to return):
//   Text -> string (null ""), Integer/Flag -> whole number (null 0),
//   Number -> number (null stays null), Date -> "YYYY-MM-DD",
//   DateTime -> "yyyy-mm-dd hh:nn:ss" (null null).
// Members are the columns in lower case, in the query's column order. A
// column without a declared field stops the conversion with
// `Cannot find type for field "<name>"`.

#include <QList>

#include "db/DatasetTypes.h"
#include "db/Query.h"
#include "integration/OrderedJson.h"

namespace pcp::integration {

using DeclaredFields = QList<db::FieldDef>;

// The current row of an executed query.
OrderedJson rowToJson(const db::Query& query, const DeclaredFields& fields);

// Every remaining row of an executed query, as an array (empty when none).
OrderedJson rowsToJson(db::Query& query, const DeclaredFields& fields);

// One value by its declared type.
OrderedJson valueToJson(const QVariant& value, db::FieldType type);

}  // namespace pcp::integration
