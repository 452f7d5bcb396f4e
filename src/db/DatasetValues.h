#pragma once
// Value rules shared by the dataset's files: how a cell is typed when read,
// how a value set by code is brought to the declared type, and when two
// values count as the same.

#include <QDate>
#include <QString>
#include <QStringView>
#include <QVariant>

#include "db/FieldType.h"

namespace pcp::db {

// Null of the declared type, so views still know what a cell holds.
inline QVariant typedNull(FieldType type) { return fromDatabase(QVariant(), type); }

// fromDatabase, short-cut for the cells the driver already returns in the
// declared type (most of them), so opening large results stays near a raw
// read. A stored day ('YYYY-MM-DD 00:00:00') is read as a QDate directly: going
// through a local-time QDateTime costs some 30 microseconds a cell on Qt 6.4.
inline QVariant typedFromDatabase(const QVariant& raw, FieldType type) {
  if (!raw.isNull()) {
    const int id = raw.metaType().id();
    if ((type == FieldType::Number && id == QMetaType::Double) ||
        (type == FieldType::Integer && id == QMetaType::LongLong) ||
        (type == FieldType::Text && id == QMetaType::QString && !raw.toString().isEmpty())) {
      return raw;
    }
    if (type == FieldType::Date && id == QMetaType::QString) {
      const QString text = raw.toString();
      if (text.size() == 10 || (text.size() == 19 && text.at(10) == u' ')) {
        const QDate day = QDate::fromString(QStringView(text).left(10), Qt::ISODate);
        if (day.isValid()) return day;
      }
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
