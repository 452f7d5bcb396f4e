#pragma once
// Value rules shared by the dataset's files: how a cell is typed when read,
// how a value set by code is brought to the declared type, and when two
// values count as the same.

#include <QString>
#include <QVariant>

#include "db/FieldType.h"

namespace pcp::db {

// Null of the declared type, so views still know what a cell holds.
inline QVariant typedNull(FieldType type) { return fromDatabase(QVariant(), type); }

// fromDatabase, short-cut for the cells the driver already returns in the
// declared type (most of them), so opening large results stays near a raw
// read. Dates go to fromDatabase, which reads a stored day straight into a
// QDate.
inline QVariant typedFromDatabase(QVariant raw, FieldType type) {
  if (!raw.isNull()) {
    const int id = raw.metaType().id();
    switch (type) {
      case FieldType::Number:
        if (id == QMetaType::Double) return raw;
        break;
      case FieldType::Integer:
        if (id == QMetaType::LongLong) return raw;
        break;
      case FieldType::Flag:
        if (id == QMetaType::LongLong) return QVariant(int(raw.toLongLong()));
        break;
      case FieldType::Text:
        if (id == QMetaType::QString && !static_cast<const QString*>(raw.constData())->isEmpty()) return raw;
        break;
      case FieldType::Date:
      case FieldType::DateTime:
        break;
    }
  }
  return fromDatabase(raw, type);
}

// A value set by code, in the declared type; an empty text is Null.
inline QVariant normalizedValue(const QVariant& value, FieldType type) { return fromDatabase(value, type); }

// Null equals only Null (a typed Null double is not 0.0).
inline bool sameValue(const QVariant& a, const QVariant& b, bool caseInsensitive = false) {
  if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
  if (caseInsensitive && a.metaType().id() == QMetaType::QString && b.metaType().id() == QMetaType::QString) {
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
  }
  return a == b;
}

}  // namespace pcp::db
