#pragma once
// Declared field types. Values are read and bound by these types, never by
// guessing from what the database happens to return.

#include <QDate>
#include <QString>
#include <QVariant>

namespace pcp::db {

enum class FieldType {
  Text,      // QString; Oracle's '' is Null
  Number,    // double (the plant's numbers are read as floating point)
  Integer,   // qlonglong (keys, sequences)
  Date,      // QDate; stored 'YYYY-MM-DD 00:00:00'
  DateTime,  // QDateTime; stored 'YYYY-MM-DD HH:MM:SS'
  Flag,      // 0/1 number shown as a tick box; read as int
};

// Converts what the driver returned into the declared type. Null stays Null.
QVariant fromDatabase(const QVariant& raw, FieldType type);
// The day of a stored date's text ('YYYY-MM-DD', 'YYYY-MM-DD HH:MM:SS'); an
// invalid QDate when the text is in another form.
QDate storedDay(QLatin1StringView text);
// A stored date as the text "dd/MM/yyyy hh:mm:ss" (midnight for a day
// alone); Null stays a Null text. Throws DbError for what is no date.
QVariant dateTimeTextFromDatabase(const QVariant& raw);
// Converts a value for binding: dates become ISO text, an empty text becomes
// Null (Oracle semantics), bool becomes 0/1.
QVariant toDatabase(const QVariant& value);

}  // namespace pcp::db
