/*
 * Turns query rows into ordered JSON. rowsToJson walks the query row by row, rowToJson matches
 * each column to its declared field, and valueToJson converts each value according to that field's
 * type.
 */
#include "integration/RecordToJson.h"

#include "services/ServiceError.h"

namespace pcp::integration {

namespace {

// The name match ignores case, and the first declared field that matches wins. A column with no
// match throws, naming the column in lower case.
const db::FieldDef& declaredFieldOf(const DeclaredFields& fields, const QString& column) {
  for (const db::FieldDef& field : fields) {
    if (field.name.compare(column, Qt::CaseInsensitive) == 0) return field;
  }
  throw services::ServiceError(QStringLiteral("Cannot find type for field \"%1\"").arg(column.toLower()));
}

}  // namespace

OrderedJson valueToJson(const QVariant& value, db::FieldType type) {
  const QVariant typed = db::fromDatabase(value, type);
  const bool null = typed.isNull();
  switch (type) {
    case db::FieldType::Text: return OrderedJson::string(null ? QString() : typed.toString());
    case db::FieldType::Integer:
    // A null whole number or flag is written as 0, whereas a null Number, Date or DateTime is
    // written as JSON null.
    case db::FieldType::Flag: return OrderedJson::integer(null ? 0 : typed.toLongLong());
    case db::FieldType::Number: return null ? OrderedJson() : OrderedJson::number(typed.toDouble());
    case db::FieldType::Date:
      return null ? OrderedJson() : OrderedJson::string(typed.toDate().toString(QStringLiteral("yyyy-MM-dd")));
    case db::FieldType::DateTime:
      return null ? OrderedJson()
                  : OrderedJson::string(typed.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
  }
  return {};
}

OrderedJson rowToJson(const db::Query& query, const DeclaredFields& fields) {
  OrderedJson row = OrderedJson::object();
  const QStringList columns = query.columnNames();
  for (int i = 0; i < columns.size(); ++i) {
    const db::FieldDef& field = declaredFieldOf(fields, columns.at(i));
    // Two columns that differ only in case get the same lower-case name. add then keeps a single
    // member, at the earlier column's position but holding the later column's value.
    row.add(columns.at(i).toLower(), valueToJson(query.value(i), field.type));
  }
  return row;
}

OrderedJson rowsToJson(db::Query& query, const DeclaredFields& fields) {
  OrderedJson rows = OrderedJson::array();
  while (query.next()) rows.append(rowToJson(query, fields));
  return rows;
}

}  // namespace pcp::integration
